// The main window's commands: graph modes, S options, units, help pages,
// the Box Calculator and the About window, and keeping designs in files.
#include <string>

#include "engine/messages.h"
#include "ui/about_dlg.h"
#include "ui/design_opening.h"
#include "ui/enclosure_dlg.h"
#include "ui/platform/platform_services.h"
#include "ui/web_addresses.h"

namespace resonara {
namespace {

constexpr unsigned kHelpBoxFlags = MB_OKCANCEL | MB_ICONINFORMATION;

// What the save dialog suggests before a design file has been opened or saved.
constexpr const char* kFirstDesignFileName = "design.json";

const std::string kOnlineHelpCaption = "Online Help";
const std::string kOnlineHelpText =
    std::string("Click OK to go to Online help.  If you cannot access online help from this box goto:\n ") + kHomePage;
const std::string kWebsiteCaption = std::string("Website: ") + kMakerAddress;
const std::string kWebsiteText =
    std::string("Click OK to go to ") + kMakerAddress + ".  If you cannot access from this box goto:\n " + kHomePage;

}  // namespace

const CommandRow<CEnclosureDlg> CEnclosureDlg::kCommands[] = {
    {kCalculateButton, &CEnclosureDlg::OnCalculate},
    {kOutputResponseCheck, &CEnclosureDlg::OnOutputResponse},
    {kPowerResponseCheck, &CEnclosureDlg::OnPowerResponse},
    {kS05Check, &CEnclosureDlg::OnS05},
    {kS06Check, &CEnclosureDlg::OnS06},
    {kS07Check, &CEnclosureDlg::OnS07},
    {kWebsiteButton, &CEnclosureDlg::OnWebsite},
    {kAudioBooksButton, &CEnclosureDlg::OnAudioBooks},
    {kFileExitCommand, &CEnclosureDlg::OnFileExit},
    {kBoxCalculatorCommand, &CEnclosureDlg::OnBoxCalculator},
    {kOnlineHelpCommand, &CEnclosureDlg::OnOnlineHelp},
    {kAboutCommand, &CEnclosureDlg::OnAbout},
    {kUnitsEnglishCommand, &CEnclosureDlg::OnUnitsEnglish},
    {kUnitsMetricCommand, &CEnclosureDlg::OnUnitsMetric},
    {kSaveDesignCommand, &CEnclosureDlg::OnSaveDesign},
    {kOpenDesignCommand, &CEnclosureDlg::OnOpenDesign},
};

// Keys of the desktop's own file commands; the menus stay as they are.
const Accelerator CEnclosureDlg::kAccelerators[2] = {
    {"Ctrl+S", kSaveDesignCommand},
    {"Ctrl+O", kOpenDesignCommand},
};

bool CEnclosureDlg::OnCommand(int id) { return RunCommand(*this, kCommands, id); }

// The check box has already toggled itself; setting the pair again keeps the
// clicked one checked. Before the first calculation there is nothing to redraw.
void CEnclosureDlg::SelectGraphMode(GraphMode mode) {
    UpdateData(true);
    design_.SelectGraphMode(mode);
    UpdateData(false);
    if (design_.calculated == 1) OnCalculate();
}

void CEnclosureDlg::OnOutputResponse() { SelectGraphMode(GraphMode::Output); }

void CEnclosureDlg::OnPowerResponse() { SelectGraphMode(GraphMode::Power); }

// An S option always calculates, also before the first "Calculate".
void CEnclosureDlg::SelectS(int BoxDesign::*selected) {
    UpdateData(true);
    design_.s05 = 0;
    design_.s06 = 0;
    design_.s07 = 0;
    design_.*selected = 1;
    UpdateData(false);
    OnCalculate();
}

void CEnclosureDlg::OnS05() { SelectS(&BoxDesign::s05); }

void CEnclosureDlg::OnS06() { SelectS(&BoxDesign::s06); }

void CEnclosureDlg::OnS07() { SelectS(&BoxDesign::s07); }

void CEnclosureDlg::OnFileExit() { OnOK(); }

// Converts what the fields show, and only when the system changes; the chart
// carries no units, so nothing is recalculated or repainted.
void CEnclosureDlg::SwitchUnits(UnitSystem system) {
    UpdateData(true);
    design_.SetUnitLabels(system);
    const bool toEnglish = system == UnitSystem::English;
    if (toEnglish && !design_.english) design_.ConvertToEnglish();
    if (!toEnglish && !design_.metric) design_.ConvertToMetric();
    design_.english = toEnglish;
    design_.metric = !toEnglish;
    UpdateData(false);
}

void CEnclosureDlg::OnUnitsEnglish() { SwitchUnits(UnitSystem::English); }

void CEnclosureDlg::OnUnitsMetric() { SwitchUnits(UnitSystem::Metric); }

// The record as it stands, without reading the fields first.
void CEnclosureDlg::OnBoxCalculator() {
    boxCalc_.CopyDesign(design_);
    boxCalc_.DoModal();
}

void CEnclosureDlg::OnOnlineHelp() {
    if (MessageBox(kOnlineHelpText, kOnlineHelpCaption, kHelpBoxFlags) == IDOK) Services().ShellOpen(kSpeakerPage);
}

void CEnclosureDlg::OfferWebsite(const char* page) {
    if (MessageBox(kWebsiteText, kWebsiteCaption, kHelpBoxFlags) == IDOK) Services().ShellOpen(page);
}

void CEnclosureDlg::OnWebsite() { OfferWebsite(kSpeakerPage); }

void CEnclosureDlg::OnAudioBooks() { OfferWebsite(kBooksPage); }

void CEnclosureDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}

// The design as the fields show it: a field that does not parse has the
// platform's box say so, and nothing is saved.
void CEnclosureDlg::OnSaveDesign() {
    if (!UpdateData(true)) return;
    const std::optional<std::string> path =
        Services().AskFileName(this, FileDialogKind::Save, designPath_.value_or(kFirstDesignFileName));
    if (!path) return;
    if (const std::string problem = SaveDesignFile(design_, *path, designName_); !problem.empty()) {
        ShowError(problem, kWarningCaption);
        return;
    }
    designPath_ = *path;
}

void CEnclosureDlg::OnOpenDesign() {
    const std::optional<std::string> path =
        Services().AskFileName(this, FileDialogKind::Open, designPath_.value_or(std::string()));
    if (path) OpenDesign(*path);
}

// Several files dropped at once: the first is opened, as a single window can hold one design.
void CEnclosureDlg::OnDropFiles(const std::vector<std::string>& paths) {
    if (!paths.empty()) OpenDesign(paths.front());
}

void CEnclosureDlg::OpenDesign(const std::string& path) {
    const OpenedDesign opened = ReopenDesignFile(design_, path);
    if (!opened.problem.empty()) {
        ShowError(opened.problem, kWarningCaption);
        return;
    }
    designPath_ = path;
    designName_ = opened.name;
    UpdateData(false);
    if (design_.calculated == 1) OnCalculate();
}

}  // namespace resonara
