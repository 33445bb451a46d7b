/*
 * Runs the Box Calculator window over fields_, a copy of design values made by CopyDesign. Opening
 * computes the box, and Calculate reads the fields, recomputes the depths and writes them back.
 * Each exchange out also refreshes the spoken description of the drawing.
 */
#include "ui/box_calc_dlg.h"

#include <QRect>

#include "chart/box_diagram.h"
#include "chart/chart_description.h"
#include "chart_qt/qt_surface.h"

namespace resonara {
namespace {

constexpr const char* kDiagramName = "Box drawing";

}  // namespace

const CommandRow<CBoxCalcDlg> CBoxCalcDlg::kCommands[] = {
    {kBoxCalculateButton, &CBoxCalcDlg::OnCalculate},
};

CBoxCalcDlg::CBoxCalcDlg(CDialog* owner) : CDialog(kBoxCalcTemplate, owner) {}

void CBoxCalcDlg::CopyDesign(const BoxDesign& design) { CopyDesignInto(fields_, design); }

bool CBoxCalcDlg::OnInitDialog() {
    // diagram_ must exist before UpdateData(false) below, because DoDataExchange skips the
    // description while it is null.
    const Rect region = BoxDiagramRegion();
    diagram_ = std::make_unique<DescribedPicture>(*ClientArea(),
                                                  QRect(region.left, region.top, region.Width(), region.Height()));
    CDialog::OnInitDialog();
    // Values are computed after the base set-up, then pushed to the controls, which also describes
    // the drawing.
    ComputeBoxOnOpening(fields_);
    UpdateData(false);
    return true;  // the focus goes to "Calculate"
}

// The drawing's words name the dimensions as the fields show them after every exchange out.
void CBoxCalcDlg::DoDataExchange(DataExchange& dx) {
    dx.Exchange(fields_, kBoxCalcExchange);
    // The description is refreshed only when writing to the controls, so it names the values just
    // shown.
    if (!dx.SaveAndValidate() && diagram_ != nullptr) diagram_->Describe(kDiagramName, DescribeBoxDiagram(fields_));
}

void CBoxCalcDlg::OnCalculate() {
    // Order matters: the controls are read, the depths recomputed from those values, then the
    // results shown again.
    UpdateData(true);
    RecomputeBoxDepths(fields_);
    UpdateData(false);
}

void CBoxCalcDlg::OnPaint(QtSurface& surface) { DrawBoxDiagram(surface); }

bool CBoxCalcDlg::OnCommand(int id) { return RunCommand(*this, kCommands, id); }

}  // namespace resonara
