/*
 * Captures Qt's log messages while the program starts. The constructor installs a handler that
 * stores each message. Release, which the destructor also runs, puts the previous handler back and
 * replays the stored messages through it in the order they came. A fatal message during the
 * capture is taken as a failure to open a display: it prints one line naming the program and exits
 * with kNoDisplayExitStatus.
 */
#include "ui/platform/startup_messages.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace resonara {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Qt's message handler is a plain function, so its state lives here.
struct StartupState {
    bool active = false;
    std::string programName;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

StartupState state;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a display; set DISPLAY or QT_QPA_PLATFORM\n", state.programName.c_str());
        std::fflush(stderr);
        // _Exit ends the process at once, without running destructors or atexit handlers.
        std::_Exit(kNoDisplayExitStatus);
    }
    // A null category is stored as an empty string, since a std::string cannot be built from null.
    state.held.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

StartupMessages::StartupMessages(std::string programName) {
    state.active = true;
    state.programName = std::move(programName);
    // Each capture starts with no held messages.
    state.held.clear();
    state.previous = qInstallMessageHandler(HoldMessage);
}

StartupMessages::~StartupMessages() { Release(); }

void StartupMessages::Release() {
    // A second Release does nothing, and neither does the destructor after an explicit Release.
    if (!state.active) return;
    state.active = false;
    qInstallMessageHandler(state.previous);
    // The list is taken out of the shared state before the replay, which leaves the state empty
    // for a later capture.
    std::vector<HeldMessage> held = std::move(state.held);
    state.held.clear();
    for (const HeldMessage& message : held) {
        // Only the category survives the replay; the file, line and function arrive as null or 0.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace resonara
