#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/cli/designer_fixture.h"

namespace resonara::test {

// For tests that compare the designer's PNG with the window's image, which they
// paint themselves: they hold an application across the designer's run (which
// then uses it instead of making its own).
class GuiApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

private:
    int argc_ = 1;
    char name_[16] = "cli_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// The picture the designer writes with --png for `args`, in the test's own file `name`.
inline QImage PngOf(std::vector<std::string> args, const std::string& name) {
    const std::string path = TestFile(name);
    std::remove(path.c_str());
    args.emplace_back("--png");
    args.push_back(path);
    const Outcome outcome = Design(args);
    EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
    QImage image(QString::fromStdString(path));
    std::remove(path.c_str());
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace resonara::test
