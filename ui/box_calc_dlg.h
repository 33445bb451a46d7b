#pragma once

#include <memory>
#include <span>

#include "engine/box_calculator.h"
#include "engine/box_design.h"
#include "ui/platform/described_picture.h"
#include "ui/platform/dialog.h"

namespace resonara {

// Controls of the Box Calculator, dialog 130.
enum BoxCalcControl : int {
    kBoxCalculateButton = 1001,
    kBoxVrEdit = 1002,
    kBoxRearDepthEdit = 1003,
    kBoxLengthEdit = 1015,
    kBoxWidthEdit = 1016,
    kBoxFrontDepthEdit = 1017,
    kBoxVfEdit = 1018,
    kBoxConstrain2Check = 1019,
    kBoxConstrain3Check = 1020,
    kBoxConstrain1Check = 1021,
    kBoxPortVolumeEdit = 1022,
    kBoxAddlVfEdit = 1023,
    kBoxTotalVolumeEdit = 1024,
    kBoxAddlVrEdit = 1025,
    kBoxTotalVfEdit = 1026,
    kBoxTotalVrEdit = 1027,
    kBoxVfLabel = 1028,
    kBoxVrLabel = 1029,
    kBoxAddlVfLabel = 1030,
    kBoxPortVolumeLabel = 1031,
    kBoxTotalVolumeLabel = 1032,
    kBoxLengthLabel = 1033,
    kBoxWidthLabel = 1034,
    kBoxFrontDepthLabel = 1035,
    kBoxRearDepthLabel = 1036,
    kBoxAddlVrLabel = 1037,
    kBoxTotalVfLabel = 1038,
    kBoxTotalVrLabel = 1039,
};

// What the Box Calculator exchanges with its controls: the figures and the
// hidden "Constrain" flags that nothing reads. The labels show the texts of
// the unit system in force, which no member holds.
struct BoxCalcFields : BoxCalculation {
    int constrain1 = 0;
    int constrain2 = 0;
    int constrain3 = 0;
};

// The Box Calculator: turns the chamber volumes plus port and additional
// volumes into a box. It lives as long as the main window, so the additional
// volumes taken by "Calculate" are kept between openings; nothing flows back
// into the design, and there is no OK: it closes by Cancel processing only.
class CBoxCalcDlg final : public CDialog {
public:
    explicit CBoxCalcDlg(CDialog* owner);

    // Copies Vf, Vr, Lp, Dp, Ports and the unit system from the record as it stands.
    void CopyDesign(const BoxDesign& design);
    const BoxCalcFields& Fields() const { return fields_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool ShowsEnglishUnits() const override { return fields_.english; }
    void OnPaint(QtSurface& surface) override;
    bool OnCommand(int id) override;

private:
    void OnCalculate();

    static const CommandRow<CBoxCalcDlg> kCommands[];

    BoxCalcFields fields_;
    // The drawing in words for screen readers, with the dimensions the fields show.
    std::unique_ptr<DescribedPicture> diagram_;
};

// Dialog 130 and its exchange table, from the rows of box_calc_fields.cpp.
extern const DialogTemplate kBoxCalcTemplate;
extern const std::span<const ExchangeRow<BoxCalcFields>> kBoxCalcExchange;

}  // namespace resonara
