/*
 * Defines About dialog 100, with the program icon, a version label and a default OK button that
 * has help text. The constructor only hands this template and the owner to CDialog.
 */
#include "ui/about_dlg.h"

#include "ui/platform/program_icon.h"

namespace resonara {
namespace {

using K = ControlKind;

constexpr ControlTemplate kControls[] = {
    {K::Icon, kNoControlId, "", {11, 17, 20, 20}, kNoStyle, kProgramIconId},
    {K::Label, kNoControlId, "Resonara Version 2.0", {40, 10, 119, 8}, kNoMnemonic},
    {K::DefaultButton, IDOK, "OK", {178, 7, 42, 14}},
};

constexpr ControlHelpTemplate kHelp[] = {
    {IDOK, {}, "OK: closes this window."},
};

}  // namespace

// The empty braces sit in the slot where kBoxCalcTemplate passes accessible names; this dialog has
// no menu and no buddies.
const DialogTemplate kAboutTemplate{100, "About Resonara 2.0", 232, 135, kSystemMenu, kControls, nullptr, {}, kHelp};

CAboutDlg::CAboutDlg(CDialog* owner) : CDialog(kAboutTemplate, owner) {}

}  // namespace resonara
