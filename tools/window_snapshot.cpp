// Renders the main window after a calculation of the start-up design to a PNG,
// headless: resonara-snapshot OUTPUT.png [output|power|box]. "box" renders the
// Box Calculator as "Box Calculator" opens it after that calculation.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/box_calc_dlg.h"
#include "ui/enclosure_dlg.h"
#include "ui/platform/application.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: resonara-snapshot OUTPUT.png [output|power|box]\n");
        return 2;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    resonara::ConfigureApplication(app);

    resonara::CEnclosureDlg dialog;
    dialog.Create();
    dialog.ShowWindow();
    const std::string_view mode = argc > 2 ? argv[2] : "output";
    const bool power = mode == "power";
    dialog.SendCommand(power ? resonara::kPowerResponseCheck : resonara::kCalculateButton);
    if (power) dialog.SendCommand(resonara::kCalculateButton);
    QApplication::processEvents();

    // The Box Calculator runs modally from its command; shown modeless here
    // with the same copy of the design, it paints the same window.
    resonara::CDialog* shown = &dialog;
    if (mode == "box") {
        resonara::CBoxCalcDlg& box = dialog.BoxCalculator();
        box.CopyDesign(dialog.Design());
        box.Create();
        box.ShowWindow();
        QApplication::processEvents();
        shown = &box;
    }

    if (!shown->Window()->grab().save(argv[1])) {
        std::fprintf(stderr, "resonara-snapshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
