// What each control of the main window is for, as tooltip and screen-reader
// description: the quantity, where a user finds it, its unit in either unit
// system, and what a change does.
#include "enclosure_help.h"

#include "enclosure_dlg.h"

namespace resonara {

// The array must hold kEnclosureHelpRows (23) rows: more do not compile, and fewer leave
// value-initialized rows at the end, so the count in enclosure_help.h changes with any row. Each
// row gives a control id, its label caption and the help in metric units. Where the unit depends
// on the system, a second text follows in English units: Vas in liters or cubic feet, Vf and Vr in
// liters or cubic inches, Diameter, Dp and Lp in cm or inches, and Xmax in mm or inches. Controls
// with their own caption leave the label empty.
const ControlHelpTemplate kEnclosureHelp[kEnclosureHelpRows] = {
    // Driver values.
    {kQtsEdit, "Qts: ",
     "Qts: the driver's total Q at its resonance Fs, from its data sheet; a ratio without unit.\n"
     "A higher Qts makes both chambers larger and moves the passband (Fb, Fl, Fh) down."},
    {kVasEdit, "Vas:  ",
     "Vas: the driver's equivalent compliance volume, the volume of air as stiff as its suspension, "
     "from its data sheet, in liters.\n"
     "Both chambers, Vf and Vr, grow in proportion to it; the passband does not move.",
     "Vas: the driver's equivalent compliance volume, the volume of air as stiff as its suspension, "
     "from its data sheet, in cubic feet (ft3).\n"
     "Both chambers, Vf and Vr, grow in proportion to it; the passband does not move."},
    {kFsEdit, "Fs: ",
     "Fs: the driver's free-air resonance frequency, from its data sheet, in Hz.\n"
     "The tuning Fb and the passband edges Fl and Fh move in proportion to it; the chamber volumes stay."},
    {kQesEdit, "Qes: ",
     "Qes: the driver's electrical Q at its resonance Fs, from its data sheet; a ratio without unit.\n"
     "With Fs and Vas it sets the driver's efficiency, and so the levels of the power chart; "
     "the box itself does not depend on it."},
    {kPmaxEdit, "Pmax: ",
     "Pmax: the driver's rated (thermal) power, from its data sheet, in watts.\n"
     "It sets the red thermal-limit curve of the power chart; the box itself does not depend on it."},
    {kDiameterEdit, "Diameter: ",
     "Diameter: the effective diameter of the driver's cone, from its data sheet "
     "(or measured across the middle of the surround), in cm.\n"
     "With Xmax it gives the air volume the cone moves: the green excursion-limit curve of the power chart "
     "and the smallest port diameter that does not bring a warning.",
     "Diameter: the effective diameter of the driver's cone, from its data sheet "
     "(or measured across the middle of the surround), in inches (in).\n"
     "With Xmax it gives the air volume the cone moves: the green excursion-limit curve of the power chart "
     "and the smallest port diameter that does not bring a warning."},
    {kXmaxEdit, "Xmax: ",
     "Xmax: the driver's peak linear excursion, one way, from its data sheet, in mm.\n"
     "It sets the green excursion-limit curve of the power chart and, with Diameter, "
     "the smallest port diameter that does not bring a warning.",
     "Xmax: the driver's peak linear excursion, one way, from its data sheet, in inches (in).\n"
     "It sets the green excursion-limit curve of the power chart and, with Diameter, "
     "the smallest port diameter that does not bring a warning."},
    // Box values.
    {kDpEdit, "Dp: ",
     "Dp: the inside diameter of each port of the front chamber, your choice, in cm.\n"
     "A wider port must be longer (Lp) for the same tuning; one narrower than the cone's air volume needs "
     "brings a warning, as air rushing through a narrow port is heard as noise.",
     "Dp: the inside diameter of each port of the front chamber, your choice, in inches (in).\n"
     "A wider port must be longer (Lp) for the same tuning; one narrower than the cone's air volume needs "
     "brings a warning, as air rushing through a narrow port is heard as noise."},
    {kPortsEdit, "# Ports: ",
     "# Ports: how many ports of diameter Dp the front chamber has, your choice; a count without unit.\n"
     "More ports must each be longer (Lp) for the same tuning, and each may be narrower before the "
     "port warning comes."},
    {kGainEdit, "Gain:  ",
     "Gain: the passband gain of the box, your choice, in dB.\n"
     "More gain narrows the passband, shrinks Vr and shortens the port; Vf stays."},
    // Options.
    {kNoControlId, "S:",
     "S: the alignment option, which trades flatness for width of the passband: 0.7 gives a flat passband, "
     "0.6 about 0.35 dB of ripple, 0.5 about 1.25 dB, each wider than the last. Choosing a box recalculates."},
    {kS05Check, "",
     "S 0.5: the widest passband, with about 1.25 dB of ripple in it.\n"
     "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, "
     "0.5 about 1.25 dB, each wider than the last. Choosing a box recalculates."},
    {kS06Check, "",
     "S 0.6: a wider passband than 0.7, with about 0.35 dB of ripple in it.\n"
     "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, "
     "0.5 about 1.25 dB, each wider than the last. Choosing a box recalculates."},
    {kS07Check, "",
     "S 0.7: a flat passband, the narrowest of the three.\n"
     "S trades flatness for width: 0.7 gives a flat passband, 0.6 about 0.35 dB of ripple, "
     "0.5 about 1.25 dB, each wider than the last. Choosing a box recalculates."},
    {kOutputResponseCheck, "",
     "Output Response: the chart shows the box's frequency response in dB from 10 Hz to 999 Hz; "
     "the passband lies at Gain and falls 3 dB at Fl and Fh."},
    {kPowerResponseCheck, "",
     "Power Response: the chart shows the highest level the box can play at each frequency, in dB.\n"
     "The red curve is the thermal limit at Pmax, the green one the excursion limit at Xmax; "
     "the lower of the two is what the box can play."},
    {kCalculateButton, "",
     "Calculate: designs the box for the values typed and draws the chart; "
     "a driver value of zero stops it with a warning."},
    // Results.
    {kVfEdit, "Vf: ",
     "Vf: the volume of the front chamber, the ported one in front of the cone, in liters; a result.\n"
     "It follows S, Qts and Vas; Gain does not change it.",
     "Vf: the volume of the front chamber, the ported one in front of the cone, in cubic inches (in3); "
     "a result.\n"
     "It follows S, Qts and Vas; Gain does not change it."},
    {kVrEdit, "Vr: ",
     "Vr: the volume of the rear chamber, the sealed one behind the driver, in liters; a result.\n"
     "More Gain shrinks it.",
     "Vr: the volume of the rear chamber, the sealed one behind the driver, in cubic inches (in3); a result.\n"
     "More Gain shrinks it."},
    {kFbEdit, "Fb: ",
     "Fb: the tuning frequency of the front chamber and its ports, in Hz; a result.\n"
     "It lies in the geometric middle of the passband: Fl times Fh equals Fb squared."},
    {kFlEdit, "Fl:  ",
     "Fl: the lower edge of the passband, where the response is 3 dB below Gain, in Hz; a result."},
    {kFhEdit, "Fh:  ",
     "Fh: the upper edge of the passband, where the response is 3 dB below Gain, in Hz; a result."},
    {kLpEdit, "Lp: ",
     "Lp: the length of each port that tunes the front chamber to Fb, in cm; a result.\n"
     "Cut each of the # Ports ports of diameter Dp to this length.",
     "Lp: the length of each port that tunes the front chamber to Fb, in inches (in); a result.\n"
     "Cut each of the # Ports ports of diameter Dp to this length."},
};

}  // namespace resonara
