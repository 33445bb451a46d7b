#include "ui/enclosure_dlg.h"

#include <utility>

#include <QRect>

#include "chart/chart_description.h"
#include "chart/chart_labels.h"
#include "chart/chart_region.h"
#include "chart_qt/qt_surface.h"
#include "engine/messages.h"
#include "ui/design_opening.h"
#include "ui/platform/program_icon.h"
#include "ui/platform/system_menu.h"
#include "ui/run_announcement.h"

namespace resonara {
namespace {

// String 101: the system menu's About entry.
constexpr const char* kAboutMenuText = "&About Resonara...";

QRect ToQRect(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

}  // namespace

// The record starts all zeros; the initialisation gives it the start-up values.
CEnclosureDlg::CEnclosureDlg() : CDialog(kEnclosureTemplate), boxCalc_(this), icon_(LoadIcon(kProgramIconId)) {}

bool CEnclosureDlg::OnInitDialog() {
    chart_ = std::make_unique<DescribedPicture>(*ClientArea(), ToQRect(ChartRegion()));
    CDialog::OnInitDialog();

    if (SystemMenu* menu = GetSystemMenu(); menu != nullptr && *kAboutMenuText != '\0') {
        menu->AppendSeparator();
        menu->AppendItem(kSystemAboutCommand, kAboutMenuText);
    }
    SetIcon(icon_, true);
    SetIcon(icon_, false);

    design_.ApplyStartupValues();
    if (designPath_) {
        const OpenedDesign opened = OpenDesignFile(design_, *designPath_);
        if (opened.problem.empty()) {
            designName_ = opened.name;
        } else {
            ShowError(opened.problem, kWarningCaption);
        }
    }
    UpdateData(false);
    LoadAccelerators(kAccelerators);
    DragAcceptFiles();
    return true;  // the focus goes to the first field, Qts
}

// The chart's words follow the record as the fields do: every command that
// changes what the chart shows ends with an exchange out.
void CEnclosureDlg::DoDataExchange(DataExchange& dx) {
    dx.Exchange(design_, kEnclosureExchange);
    if (!dx.SaveAndValidate()) UpdateChartDescription();
}

void CEnclosureDlg::UpdateChartDescription() {
    if (chart_ != nullptr) chart_->Describe(ChartTitle(design_.outputResponse == 1), DescribeChart(design_));
}

// Snapshot, exchange in, the run, its box, exchange out, repaint: the port
// warning's box is shown before the fields are filled, so the chart repainted
// behind it already shows the new curves while the fields show the old values.
// The run changes the result fields, not the focus: a screen reader hears the
// outcome as the window's description.
void CEnclosureDlg::OnCalculate() {
    runMessages_.clear();
    const CalculationSnapshot snapshot(design_);
    UpdateData(true);  // a field that does not parse leaves it and the fields after it as they were
    const CalculationOutcome outcome = Calculate(design_);
    if (outcome.Refused()) {
        ShowError(std::string(outcome.message), kWarningCaption);
        snapshot.PutBack(design_);
        UpdateData(false);
    } else {
        if (outcome.Warned()) ShowError(std::string(outcome.message), kWarningCaption);
        UpdateData(false);
        Invalidate();
    }
    Announce(RunAnnouncement(design_, runMessages_));
}

// The window ends only when every field parses; the default close handling
// that follows sends Cancel, whose control is disabled.
void CEnclosureDlg::OnClose() {
    OnOK();
    CDialog::OnClose();
}

void CEnclosureDlg::OnSysCommand(unsigned id) {
    if ((id & kSystemCommandMask) == kSystemAboutCommand) {
        OnAbout();
        return;
    }
    CDialog::OnSysCommand(id);
}

void CEnclosureDlg::OnPaint(QtSurface& surface) { PaintMainWindow(*this, surface, design_); }

void CEnclosureDlg::ShowError(const std::string& text, const std::string& caption) {
    runMessages_.push_back(text);
    MessageBox(text, caption, MB_OK | MB_ICONERROR);
}

bool CEnclosureDlg::IsMinimised() const { return IsIconic(); }

// The surface OnPaint() hands on is always the Qt one.
void CEnclosureDlg::EraseIconBackground(Surface& surface) { EraseBackground(static_cast<QtSurface&>(surface)); }

Point CEnclosureDlg::IconSize() const { return {kIconSize_px, kIconSize_px}; }

void CEnclosureDlg::DrawIcon(Surface& surface, Point topLeft) {
    static_cast<QtSurface&>(surface).DrawIcon(topLeft, icon_, kIconSize_px);
}

}  // namespace resonara
