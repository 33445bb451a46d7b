#include "ui/box_calc_dlg.h"

#include "chart/box_diagram.h"
#include "chart_qt/qt_surface.h"

namespace resonara {

const CommandRow<CBoxCalcDlg> CBoxCalcDlg::kCommands[] = {
    {kBoxCalculateButton, &CBoxCalcDlg::OnCalculate},
};

CBoxCalcDlg::CBoxCalcDlg(CDialog* owner) : CDialog(kBoxCalcTemplate, owner) {}

void CBoxCalcDlg::CopyDesign(const BoxDesign& design) { CopyDesignInto(fields_, design); }

bool CBoxCalcDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ComputeBoxOnOpening(fields_);
    UpdateData(false);
    return true;  // the focus goes to "Calculate"
}

void CBoxCalcDlg::DoDataExchange(DataExchange& dx) { dx.Exchange(fields_, kBoxCalcExchange); }

void CBoxCalcDlg::OnCalculate() {
    UpdateData(true);
    RecomputeBoxDepths(fields_);
    UpdateData(false);
}

void CBoxCalcDlg::OnPaint(QtSurface& surface) { DrawBoxDiagram(surface); }

bool CBoxCalcDlg::OnCommand(int id) { return RunCommand(*this, kCommands, id); }

}  // namespace resonara
