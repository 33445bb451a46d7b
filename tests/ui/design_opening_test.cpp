// `resonara FILE`: the window starts with the design in the file, or with the
// start-up values and one message when the file cannot be read.
#include <cstdio>
#include <fstream>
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
    const char* text;  // nullptr: no file at all
    const char* reason;
};

constexpr BadFile kBadFiles[] = {
    {"missing", nullptr, "No such file or directory"},
    {"unknown key", R"({"Qts": 0.4, "fs": 30})", "unknown key \"fs\""},
    {"malformed", "{\"Qts\": 0.4,", "line 1, column "},
    {"bad S", R"({"Qts": 0.4, "s": 0.8})", "\"s\""},
};

TEST_F(DesignOpeningTest, UnreadableFileGivesOneMessageAndTheStartupValues) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        std::remove(path_.c_str());
        if (bad.text != nullptr) std::ofstream(path_, std::ios::binary) << bad.text;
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

}  // namespace
}  // namespace resonara::testing
