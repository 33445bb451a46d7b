#pragma once

#include <QIcon>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "chart/main_window_paint.h"
#include "engine/box_design.h"
#include "engine/calculation_run.h"
#include "ui/box_calc_dlg.h"
#include "ui/platform/described_picture.h"
#include "ui/platform/dialog.h"

namespace resonara {

// Controls and commands of the main window, dialog 102 with menu 129.
enum EnclosureControl : int {
    kQtsEdit = 1001,
    kVasEdit = 1002,
    kFsEdit = 1003,
    kVfEdit = 1004,
    kFbEdit = 1005,
    kFlEdit = 1006,
    kVrEdit = 1007,
    kQesEdit = 1008,
    kPmaxEdit = 1009,
    kDiameterEdit = 1010,
    kXmaxEdit = 1011,
    kCalculateButton = 1012,
    kOutputResponseCheck = 1013,
    kPowerResponseCheck = 1014,
    kDpEdit = 1015,
    kPortsEdit = 1017,
    kFhEdit = 1018,
    kLpEdit = 1019,
    kS05Check = 1020,
    kS06Check = 1021,
    kS07Check = 1022,
    kGainEdit = 1023,
    kVasUnit = 1024,
    kDiameterUnit = 1025,
    kXmaxUnit = 1026,
    kDpUnit = 1027,
    kVfUnit = 1028,
    kVrUnit = 1029,
    kLpUnit = 1030,
    kWebsiteButton = 1037,
    kAudioBooksButton = 1043,
};

enum EnclosureCommand : int {
    kFileExitCommand = 32771,
    kBoxCalculatorCommand = 32772,
    kOnlineHelpCommand = 32773,
    kAboutCommand = 32774,
    kUnitsEnglishCommand = 32775,
    kUnitsMetricCommand = 32776,
    // Keys only, no menu items: Ctrl+S and Ctrl+O.
    kSaveDesignCommand = 32777,
    kOpenDesignCommand = 32778,
};

// The About entry appended to the system menu.
inline constexpr unsigned kSystemAboutCommand = 16;

// The main window: the design record, its fields and the response chart.
// Every command moves the fields into the record and back through the one
// exchange table; the engine and the chart work on the record alone.
class CEnclosureDlg final : public CDialog, private PaintedWindow {
public:
    CEnclosureDlg();

    const BoxDesign& Design() const { return design_; }
    CBoxCalcDlg& BoxCalculator() { return boxCalc_; }

    // The calculation run behind "Calculate", the S options and the graph modes.
    void OnCalculate();

    // The initialisation takes the design file at `path` over the start-up
    // values; called before the window is created.
    void OpenOnStart(std::string path) { designPath_ = std::move(path); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool ShowsEnglishUnits() const override { return design_.english; }
    void OnClose() override;
    void OnSysCommand(unsigned id) override;
    void OnPaint(QtSurface& surface) override;
    void OnDropFiles(const std::vector<std::string>& paths) override;
    bool OnCommand(int id) override;

private:
    // Commands.
    void OnOutputResponse();
    void OnPowerResponse();
    void OnS05();
    void OnS06();
    void OnS07();
    void OnFileExit();
    void OnUnitsEnglish();
    void OnUnitsMetric();
    void OnBoxCalculator();
    void OnOnlineHelp();
    void OnWebsite();
    void OnAudioBooks();
    void OnAbout();
    void OnSaveDesign();
    void OnOpenDesign();

    // Ctrl+O and a dropped file: the design file at `path` in place of the
    // inputs, recalculated when a calculation has run, as a graph mode is.
    void OpenDesign(const std::string& path);
    // What the chart shows, in words, for screen readers; after every exchange out.
    void UpdateChartDescription();

    void SelectGraphMode(GraphMode mode);
    void SelectS(int BoxDesign::*selected);
    void SwitchUnits(UnitSystem system);
    // The website box; opens `page` on OK.
    void OfferWebsite(const char* page);

    // A modal box with the error icon and OK.
    void ShowError(const std::string& text, const std::string& caption);

    // PaintedWindow
    bool IsMinimised() const override;
    void EraseIconBackground(Surface& surface) override;
    Point IconSize() const override;
    void DrawIcon(Surface& surface, Point topLeft) override;

    static const CommandRow<CEnclosureDlg> kCommands[];
    static const Accelerator kAccelerators[2];

    BoxDesign design_;
    // The design file opened or saved last: Ctrl+S suggests it.
    std::optional<std::string> designPath_;
    std::optional<std::string> designName_;
    CBoxCalcDlg boxCalc_;
    QIcon icon_;
    std::unique_ptr<DescribedPicture> chart_;
    std::vector<std::string> runMessages_;  // what the calculation run under way has shown
};

// Dialog 102 with menu 129, and its exchange table, from the rows of
// enclosure_fields.cpp. The exchange goes in table order: a field that does
// not parse stops it there, so the order decides what is taken.
extern const DialogTemplate kEnclosureTemplate;
extern const std::span<const ExchangeRow<BoxDesign>> kEnclosureExchange;

}  // namespace resonara
