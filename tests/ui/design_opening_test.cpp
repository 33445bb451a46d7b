// `resonara FILE`: the window starts with the design in the file, or with the
// start-up values and one message when the file cannot be read. Ctrl+S keeps
// the design in a file, Ctrl+O and a file dropped on the window open one.
#include <sys/stat.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/messages.h"
#include "tests/ui/window_test_helpers.h"

namespace resonara::testing {
namespace {

class DesignOpeningTest : public UiTest {
protected:
    void TearDown() override {
        std::remove(path_.c_str());
        UiTest::TearDown();
    }

    // Writes `text` to the test's design file and opens the window on it.
    void OpenWith(const std::string& text) {
        std::ofstream(path_, std::ios::binary) << text;
        Open();
    }
    void Open() {
        window_.OpenOnStart(path_);
        ASSERT_TRUE(window_.Create());
        window_.ShowWindow();
        QApplication::processEvents();
    }

    void ExpectShown(const std::vector<std::pair<int, const char*>>& rows) const {
        for (const auto& [control, text] : rows) EXPECT_EQ(window_.GetDlgItemText(control), text) << control;
    }
    std::string Text(int id) const { return window_.GetDlgItemText(id); }
    void Type(int id, std::string_view text) { TypeInto(window_, id, text); }

    const std::string path_ = ::testing::TempDir() + CurrentTestName() + ".design.json";
    CEnclosureDlg window_;
};

const std::vector<std::pair<int, const char*>> kStartupShown = {
    {kQtsEdit, "0.342"},      {kQesEdit, "0.353"},   {kFsEdit, "24"},  {kVasEdit, "186.16"}, {kPmaxEdit, "500"},
    {kDiameterEdit, "30.38"}, {kXmaxEdit, "6"},      {kDpEdit, "16"},  {kPortsEdit, "1"},    {kGainEdit, "0"},
    {kVfEdit, "0"},           {kVasUnit, " liters"}, {kDpUnit, " cm"},
};

// A line that resonara-cli --search (or any --json run) writes opens as its design.
TEST_F(DesignOpeningTest, AWholeJsonLineOpensWithItsInputs) {
    OpenWith(R"({"name":"searched","inputs":{"Qts":0.38,"Qes":0.353,"Fs":28,"Vas":120,"Pmax":500,)"
             R"("Diameter":30.38,"Xmax":6,"Dp":12,"Ports":2,"Gain":1.5,"s":0.6,"units":"metric"},)"
             R"("results":{"Vf":31.35},"figures":{},"box":{},"search":{"rank":1,"loudness_db":105.8},)"
             R"("port_warning":false,"messages":[]})");
    EXPECT_TRUE(services_.MessageBoxes().empty());
    ExpectShown(
        {{kQtsEdit, "0.38"}, {kFsEdit, "28"}, {kDpEdit, "12"}, {kPortsEdit, "2"}, {kGainEdit, "1.5"}, {kVfEdit, "0"}});
    EXPECT_TRUE(window_.IsDlgButtonChecked(kS06Check));
}

TEST_F(DesignOpeningTest, FieldsShowTheFilesValuesAndNothingIsCalculated) {
    OpenWith(R"({"name": "12-inch sub", "Qts": 0.38, "Fs": 28, "Vas": 120, "Gain": 1.5, "s": 0.6})");
    EXPECT_TRUE(services_.MessageBoxes().empty());
    ExpectShown({{kQtsEdit, "0.38"},
                 {kFsEdit, "28"},
                 {kVasEdit, "120"},
                 {kGainEdit, "1.5"},
                 {kQesEdit, "0.353"},
                 {kDpEdit, "16"},
                 {kVfEdit, "0"},
                 {kFbEdit, "0"},
                 {kLpEdit, "0"}});
    EXPECT_TRUE(window_.IsDlgButtonChecked(kS06Check));
    EXPECT_FALSE(window_.IsDlgButtonChecked(kS07Check));
    EXPECT_EQ(window_.Design().calculated, 0);

    // Calculate takes what the fields show: with 0 dB the command line gives Vf 24.9523 liters.
    TypeInto(window_, kGainEdit, "0");
    Click(window_, kCalculateButton);
    EXPECT_EQ(window_.GetDlgItemText(kVfEdit), "24.9523");
}

// The values of an English file are English: the start-up values are switched
// as the "&English" command switches them, then the file's go over them.
TEST_F(DesignOpeningTest, EnglishFileShowsItsValuesInEnglishUnits) {
    OpenWith(R"({"units": "english", "Vas": 5, "Dp": 4, "Xmax": 0.5})");
    EXPECT_TRUE(services_.MessageBoxes().empty());
    ExpectShown({{kVasEdit, "5"},
                 {kDpEdit, "4"},
                 {kXmaxEdit, "0.5"},
                 {kDiameterEdit, "11.960629921212"},
                 {kVasUnit, " ft3"},
                 {kDpUnit, " in"},
                 {kXmaxUnit, " in"},
                 {kVfUnit, " in3"},
                 {kLpUnit, " in"}});
    EXPECT_TRUE(window_.Design().english);
    EXPECT_TRUE(window_.IsDlgButtonChecked(kS07Check));

    // The metric command converts them back: 0.5 in = 12.7 mm, 4 in = 10.16 cm, 5 ft3 = 141.584 liters.
    ChooseMenu(window_, kUnitsMetricCommand);
    ExpectShown({{kXmaxEdit, "12.7"}, {kDpUnit, " cm"}});
    EXPECT_NEAR(std::stod(window_.GetDlgItemText(kDpEdit)), 10.16, 1e-9);
    EXPECT_NEAR(std::stod(window_.GetDlgItemText(kVasEdit)), 5 * 28.316846592, 1e-6);
}

struct BadFile {
    const char* what;
    const char* text;  // nullptr: no file at all, or a fifo
    const char* reason;
    bool fifo = false;
};

constexpr BadFile kBadFiles[] = {
    {"missing", nullptr, "No such file or directory"},
    // Opening a fifo to read would wait for a writer, before the window shows.
    {"a fifo", nullptr, "not a regular file", true},
    {"unknown key", R"({"Qts": 0.4, "fs": 30})", "unknown key \"fs\""},
    {"malformed", "{\"Qts\": 0.4,", "line 1, column "},
    {"bad S", R"({"Qts": 0.4, "s": 0.8})", "\"s\""},
};

TEST_F(DesignOpeningTest, UnreadableFileGivesOneMessageAndTheStartupValues) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        std::remove(path_.c_str());
        if (bad.text != nullptr) std::ofstream(path_, std::ios::binary) << bad.text;
        if (bad.fifo) {
            ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
        }
        const std::size_t shownBefore = services_.MessageBoxes().size();
        CEnclosureDlg window;
        window.OpenOnStart(path_);
        services_.ExpectMessageBox(IDOK);
        ASSERT_TRUE(window.Create());
        QApplication::processEvents();
        ASSERT_EQ(services_.MessageBoxes().size(), shownBefore + 1);
        const ShownMessageBox& box = services_.MessageBoxes().back();
        EXPECT_EQ(box.text.rfind("Cannot open the design file " + path_ + ": ", 0), 0u) << box.text;
        EXPECT_NE(box.text.find(bad.reason), std::string::npos) << box.text;
        EXPECT_EQ(box.caption, kWarningCaption);
        EXPECT_EQ(box.flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
        for (const auto& [control, text] : kStartupShown) EXPECT_EQ(window.GetDlgItemText(control), text) << control;
        EXPECT_TRUE(window.IsDlgButtonChecked(kS07Check));
        window.DestroyWindow();
    }
}

// Ctrl+S and Ctrl+O as a user presses them, on the control with the focus.
void PressCtrl(CDialog& window, Qt::Key key) {
    QApplication::setActiveWindow(window.Window());
    QTest::keyClick(window.Window()->focusWidget(), key, Qt::ControlModifier);
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

// The driver and box typed into a window in either unit system, and what the
// saved file holds for them.
struct TypedDesign {
    const char* units;
    std::vector<std::pair<int, const char*>> typed;
    nlohmann::json saved;
};

const TypedDesign kTypedDesigns[] = {
    {"metric",
     {{kQtsEdit, "0.34"},
      {kQesEdit, "0.38"},
      {kFsEdit, "22.3"},
      {kVasEdit, "136.2"},
      {kPmaxEdit, "220"},
      {kDiameterEdit, "19.87"},
      {kXmaxEdit, "9"},
      {kDpEdit, "10"},
      {kPortsEdit, "2"},
      {kGainEdit, "1.5"}},
     {{"Qts", 0.34},
      {"Qes", 0.38},
      {"Fs", 22.3},
      {"Vas", 136.2},
      {"Pmax", 220},
      {"Diameter", 19.87},
      {"Xmax", 9},
      {"Dp", 10},
      {"Ports", 2},
      {"Gain", 1.5},
      {"s", 0.6},
      {"units", "metric"}}},
    {"english",
     {{kQtsEdit, "0.34"},
      {kQesEdit, "0.38"},
      {kFsEdit, "22.3"},
      {kVasEdit, "4.8"},
      {kPmaxEdit, "220"},
      {kDiameterEdit, "7.8"},
      {kXmaxEdit, "0.35"},
      {kDpEdit, "4"},
      {kPortsEdit, "2"},
      {kGainEdit, "1.5"}},
     {{"Qts", 0.34},
      {"Qes", 0.38},
      {"Fs", 22.3},
      {"Vas", 4.8},
      {"Pmax", 220},
      {"Diameter", 7.8},
      {"Xmax", 0.35},
      {"Dp", 4},
      {"Ports", 2},
      {"Gain", 1.5},
      {"s", 0.6},
      {"units", "english"}}},
};

constexpr int kResultFields[] = {kVfEdit, kVrEdit, kFbEdit, kFlEdit, kFhEdit, kLpEdit};

TEST_F(DesignOpeningTest, CtrlSThenCtrlORoundTripsADesignInBothUnitSystems) {
    for (const TypedDesign& design : kTypedDesigns) {
        SCOPED_TRACE(design.units);
        std::remove(path_.c_str());
        CEnclosureDlg saving;
        ASSERT_TRUE(saving.Create());
        saving.ShowWindow();
        if (std::string(design.units) == "english") ChooseMenu(saving, kUnitsEnglishCommand);
        for (const auto& [control, text] : design.typed) TypeInto(saving, control, text);
        Click(saving, kS06Check);  // calculates, as the option always does
        services_.ExpectFileName(path_);
        PressCtrl(saving, Qt::Key_S);
        ASSERT_EQ(services_.FileDialogs().size(), 1U);
        EXPECT_EQ(services_.FileDialogs()[0].kind, FileDialogKind::Save);
        EXPECT_EQ(services_.FileDialogs()[0].suggested, "design.json");
        EXPECT_EQ(ReadJson(path_), design.saved);

        CEnclosureDlg opening;
        ASSERT_TRUE(opening.Create());
        opening.ShowWindow();
        services_.ExpectFileName(path_);
        PressCtrl(opening, Qt::Key_O);
        EXPECT_EQ(services_.FileDialogs().back().kind, FileDialogKind::Open);
        for (const auto& [control, text] : design.typed) EXPECT_EQ(opening.GetDlgItemText(control), text) << control;
        for (const int unit : {kVasUnit, kDiameterUnit, kXmaxUnit, kDpUnit, kVfUnit, kLpUnit}) {
            EXPECT_EQ(opening.GetDlgItemText(unit), saving.GetDlgItemText(unit)) << unit;
        }
        EXPECT_TRUE(opening.IsDlgButtonChecked(kS06Check));
        EXPECT_FALSE(opening.IsDlgButtonChecked(kS07Check));
        Click(opening, kCalculateButton);
        for (const int result : kResultFields) {
            EXPECT_EQ(opening.GetDlgItemText(result), saving.GetDlgItemText(result)) << result;
        }
        // Saving again suggests the file the design came from.
        services_.ExpectFileName(std::nullopt);
        PressCtrl(opening, Qt::Key_S);
        EXPECT_EQ(services_.FileDialogs().back().suggested, path_);
        saving.DestroyWindow();
        opening.DestroyWindow();
        services_ = FakeServices();
    }
}

// A file without units is metric: a window in English units switches to
// metric for it, and after a calculation shows the file's box at once:
// Vf = (2 x 0.7 x 0.34)^2 x 136.2 = 30.8597 liters, Fb = Fs / Qts x
// 1 / (2 x 0.7) = 46.8487 Hz. The start-up cone on a 16 cm port needs
// (Vd^2 / Fb)^(1/4) x 2030 = 16.18 cm at that Fb: the port warning comes.
TEST_F(DesignOpeningTest, OpeningIntoAWindowInUseTakesTheFilesUnitsAndRecalculates) {
    std::ofstream(path_, std::ios::binary) << R"({"Qts": 0.34, "Fs": 22.3, "Vas": 136.2})";
    ASSERT_TRUE(window_.Create());
    window_.ShowWindow();
    ChooseMenu(window_, kUnitsEnglishCommand);
    Click(window_, kCalculateButton);
    services_.ExpectFileName(path_);
    services_.ExpectMessageBox();
    PressCtrl(window_, Qt::Key_O);
    ASSERT_EQ(services_.MessageBoxes().size(), 1U);
    EXPECT_EQ(services_.MessageBoxes()[0].text.rfind("Port diameter too small.", 0), 0U);
    ExpectShown({{kVasEdit, "136.2"},
                 {kVasUnit, " liters"},
                 {kDiameterEdit, "30.38"},
                 {kVfEdit, "30.8597"},
                 {kVfUnit, " liters"},
                 {kFbEdit, "46.8487"}});
    EXPECT_TRUE(window_.Design().metric);

    // Cancel in the file dialog opens nothing.
    services_.ExpectFileName(std::nullopt);
    PressCtrl(window_, Qt::Key_O);
    EXPECT_EQ(Text(kVasEdit), "136.2");
}

TEST_F(DesignOpeningTest, DroppedDesignFileOpens) {
    std::ofstream(path_, std::ios::binary) << R"({"Qts": 0.34, "s": 0.5})";
    ASSERT_TRUE(window_.Create());
    window_.ShowWindow();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path_))});
    const QPoint middle = window_.Window()->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.Window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(window_.Window()->acceptDrops());
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.Window(), &drop);
    EXPECT_EQ(Text(kQtsEdit), "0.34");
    EXPECT_TRUE(window_.IsDlgButtonChecked(kS05Check));

    // A drag of no file is refused.
    QMimeData text;
    text.setText("0.34");
    QDragEnterEvent refused(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.Window(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST_F(DesignOpeningTest, WhatCannotBeSavedSaysWhyAndWritesNothing) {
    ASSERT_TRUE(window_.Create());
    window_.ShowWindow();
    // A field that does not parse: the platform's box, and no file dialog.
    Type(kFsEdit, "abc");
    services_.ExpectMessageBox();
    PressCtrl(window_, Qt::Key_S);
    EXPECT_EQ(services_.MessageBoxes().back().text, "Please enter a number.");
    EXPECT_TRUE(services_.FileDialogs().empty());

    Type(kFsEdit, "24");
    const std::string unwritable = ::testing::TempDir() + "no-such-folder/design.json";
    services_.ExpectFileName(unwritable);
    services_.ExpectMessageBox();
    PressCtrl(window_, Qt::Key_S);
    const ShownMessageBox& box = services_.MessageBoxes().back();
    EXPECT_EQ(box.text.rfind("Cannot save the design file " + unwritable + ": ", 0), 0U) << box.text;
    EXPECT_EQ(box.caption, kWarningCaption);
    EXPECT_EQ(box.flags, static_cast<unsigned>(MB_OK | MB_ICONERROR));
}

// Every field that takes typing says how to keep and open a design; results do not.
TEST_F(DesignOpeningTest, InputFieldsTellTheKeysThatKeepAndOpenDesigns) {
    ASSERT_TRUE(window_.Create());
    for (const int input : {kQtsEdit, kVasEdit, kGainEdit, kPortsEdit}) {
        const QString help = window_.GetDlgItem(input)->toolTip();
        EXPECT_TRUE(help.contains("Ctrl+S") && help.contains("Ctrl+O")) << input;
    }
    EXPECT_FALSE(window_.GetDlgItem(kVfEdit)->toolTip().contains("Ctrl+S"));
}

}  // namespace
}  // namespace resonara::testing
