#include "chart_qt/chart_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

#include "chart/chart_image_size.h"
#include "chart_qt/qt_surface.h"

namespace resonara {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";
constexpr const char* kPlatformPathVariable = "QT_QPA_PLATFORM_PLUGIN_PATH";
constexpr const char* kHeadlessPlatform = "offscreen";
constexpr const char* kHeadlessPlugin = "platforms/libqoffscreen.so";

// Qt ends the process when it cannot load the platform it is told to use, so
// the offscreen plugin is looked for where Qt looks before any application is made.
bool HeadlessPluginFound() {
    QStringList folders = QCoreApplication::libraryPaths();
    if (const QByteArray own = qgetenv(kPlatformPathVariable); !own.isEmpty()) {
        folders.prepend(QString::fromLocal8Bit(own) + "/..");
    }
    return std::any_of(folders.cbegin(), folders.cend(),
                       [](const QString& folder) { return QDir(folder).exists(kHeadlessPlugin); });
}

// Sets an environment variable (or unsets it, for a null `value`) for the
// life of the object and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
        if (value != nullptr) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (previous_) {
            qputenv(name_, *previous_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

// Qt's warnings (a missing XDG_RUNTIME_DIR, font lookups) are no business of
// the command line's standard error; they are dropped for the call, and
// neither of Qt's fatal-warning settings makes one of them end the process.
class QuietQt {
public:
    QuietQt() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietQt() { qInstallMessageHandler(previous_); }
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

private:
    // The painter's start warns of what a headless run lacks (XDG_RUNTIME_DIR), which is no fault.
    ScopedVariable notFatalWarnings_{"QT_FATAL_WARNINGS", nullptr};
    ScopedVariable notFatalCriticals_{"QT_FATAL_CRITICALS", nullptr};
    QtMessageHandler previous_;
};

// Fonts and images need an application object. When the process has none, one
// is made for the call on the offscreen platform and ended with it.
class CallApplication {
public:
    CallApplication() {
        if (QCoreApplication::instance() != nullptr) return;
        platform_.emplace(kPlatformVariable, kHeadlessPlatform);
        application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    CallApplication(const CallApplication&) = delete;
    CallApplication& operator=(const CallApplication&) = delete;

private:
    // Qt keeps a reference to the argument count for the application's life.
    int argc_ = 1;
    char name_[16] = "resonara-chart";
    char* argv_[2] = {name_, nullptr};
    std::optional<ScopedVariable> platform_;  // outlives the application, declared first
    std::unique_ptr<QGuiApplication> application_;
};

QImage ChartImage(const ChartPicture& picture) {
    QImage image(kChartImageWidth_px, kChartImageHeight_px, QImage::Format_RGB32);
    // What the window's erase leaves around the chart, which paints only its own elements.
    image.fill(QGuiApplication::palette().color(QPalette::Window));
    {
        // The surface paints its last held-back fill when it ends.
        QtSurface surface(image);
        DrawChartPicture(surface, picture);
    }
    const Rect& region = picture.region;
    return image.copy(region.left, region.top, region.Width(), region.Height());
}

}  // namespace
}  // namespace resonara

extern "C" bool resonara_paint_chart_png(const resonara::ChartPicture& picture, std::string& png, std::string& error) {
    using namespace resonara;
    const QuietQt quiet;
    if (QCoreApplication::instance() == nullptr && !HeadlessPluginFound()) {
        error = "cannot start painting: Qt's offscreen platform plugin is not installed";
        return false;
    }
    const CallApplication application;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ChartImage(picture).save(&buffer, "PNG")) {
        error = "cannot encode the chart as PNG";
        return false;
    }
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
