#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace resonara::test {

// For tests that paint the window's image themselves: they hold an application
// across the designer's run (which then uses it instead of making its own).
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

}  // namespace resonara::test
