// What each field of the Box Calculator is for, as tooltip and screen-reader
// description, in the unit system the design was in when it opened. Its
// labels carry ids, so each row names its label by the template's own text.
#include "box_calc_help.h"

#include "box_calc_dlg.h"

namespace resonara {

// Each row pairs a control id with its label text, then a metric description and an English one
// (liters and cm, or cubic inches and inches); the Calculate row gives only one description. The
// texts chain the results: Total Vf = Vf + Port Volume + Addl. Vf, Total Vr = Vr + Addl. Vr, and
// each depth is its chamber total over Length × Width. For example, Total Vf = 20 L = 20000 cm³
// with Length 30 cm and Width 48.6 cm (1.62 × 30) gives a Front Depth of about 13.7 cm. The 13
// rows must match kBoxCalcHelpRows.
const ControlHelpTemplate kBoxCalcHelp[kBoxCalcHelpRows] = {
    {kBoxVfEdit, "Vf:",
     "Vf: the front chamber volume of the design, in liters; change it to try another.\n"
     "Calculate adds it into Total Vf and Total Volume.",
     "Vf: the front chamber volume of the design, in cubic inches (in3); change it to try another.\n"
     "Calculate adds it into Total Vf and Total Volume."},
    {kBoxVrEdit, "Vr:",
     "Vr: the rear chamber volume of the design, in liters; change it to try another.\n"
     "Calculate adds it into Total Vr and Total Volume.",
     "Vr: the rear chamber volume of the design, in cubic inches (in3); change it to try another.\n"
     "Calculate adds it into Total Vr and Total Volume."},
    {kBoxPortVolumeEdit, "Port Volume:",
     "Port Volume: the air the ports take up inside the front chamber (# Ports of diameter Dp and length Lp), "
     "in liters.\n"
     "It belongs to the front chamber: Calculate adds it into Total Vf.",
     "Port Volume: the air the ports take up inside the front chamber (# Ports of diameter Dp and length Lp), "
     "in cubic inches (in3).\n"
     "It belongs to the front chamber: Calculate adds it into Total Vf."},
    {kBoxAddlVfEdit, "Addl. Vf:",
     "Addl. Vf: any further volume the front chamber must hold, such as the driver's frame or bracing, "
     "in liters.\n"
     "Calculate adds it into Total Vf; it is kept for the next opening.",
     "Addl. Vf: any further volume the front chamber must hold, such as the driver's frame or bracing, "
     "in cubic inches (in3).\n"
     "Calculate adds it into Total Vf; it is kept for the next opening."},
    {kBoxAddlVrEdit, "Addl. Vr:",
     "Addl. Vr: any further volume the rear chamber must hold, such as the driver's magnet or bracing, "
     "in liters.\n"
     "Calculate adds it into Total Vr; it is kept for the next opening.",
     "Addl. Vr: any further volume the rear chamber must hold, such as the driver's magnet or bracing, "
     "in cubic inches (in3).\n"
     "Calculate adds it into Total Vr; it is kept for the next opening."},
    {kBoxTotalVolumeEdit, "Total Volume:",
     "Total Volume: both chambers with the ports and the additional volumes, in liters; a result.\n"
     "Length and Width come from it when the window opens.",
     "Total Volume: both chambers with the ports and the additional volumes, in cubic inches (in3); a result.\n"
     "Length and Width come from it when the window opens."},
    {kBoxTotalVfEdit, "Total Vf:",
     "Total Vf: the inner volume the front chamber needs: Vf, Port Volume and Addl. Vf, in liters; a result.",
     "Total Vf: the inner volume the front chamber needs: Vf, Port Volume and Addl. Vf, "
     "in cubic inches (in3); a result."},
    {kBoxTotalVrEdit, "Total Vr:",
     "Total Vr: the inner volume the rear chamber needs: Vr and Addl. Vr, in liters; a result.",
     "Total Vr: the inner volume the rear chamber needs: Vr and Addl. Vr, in cubic inches (in3); a result."},
    {kBoxLengthEdit, "Length:",
     "Length: the inner length of the box, in cm: the edge of a cube of Total Volume when the window opens.\n"
     "Type another length and Calculate to get the depths for it.",
     "Length: the inner length of the box, in inches (in): the edge of a cube of Total Volume when the window opens.\n"
     "Type another length and Calculate to get the depths for it."},
    {kBoxWidthEdit, "Width:",
     "Width: the inner width of the box, in cm: 1.62 times Length when the window opens.\n"
     "Type another width and Calculate to get the depths for it.",
     "Width: the inner width of the box, in inches (in): 1.62 times Length when the window opens.\n"
     "Type another width and Calculate to get the depths for it."},
    {kBoxFrontDepthEdit, "Front Depth:",
     "Front Depth: the inner depth of the front chamber, in cm: Total Vf over Length times Width; a result.",
     "Front Depth: the inner depth of the front chamber, in inches (in): Total Vf over Length times Width; "
     "a result."},
    {kBoxRearDepthEdit, "Rear Depth:",
     "Rear Depth: the inner depth of the rear chamber, in cm: Total Vr over Length times Width; a result.",
     "Rear Depth: the inner depth of the rear chamber, in inches (in): Total Vr over Length times Width; "
     "a result."},
    {kBoxCalculateButton, "",
     "Calculate: recomputes the totals and the two depths from the fields as they stand; "
     "Length and Width stay as typed."},
};

}  // namespace resonara
