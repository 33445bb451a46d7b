#pragma once

#include <array>
#include <csignal>
#include <cstddef>

namespace resonara {

// The signals that end the process by default and are sent to it from outside
// (a terminal, a shell's kill, a timer or a closed pipe): while files are being
// written, each settles the pending outputs (pending_outputs.h), so that no
// temporary file is left and every target is old or every one new, and then
// ends the process with the signal's default action.
inline constexpr std::array<int, 10> kWriteEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2,
                                                            SIGPIPE, SIGALRM, SIGTERM, SIGVTALRM, SIGPROF};

// Sets the handlers for its life and puts back what was there when it ends.
// A signal the process ignores stays ignored. SIGXFSZ is ignored meanwhile,
// so that a file-size limit (ulimit -f) fails the write with EFBIG, as a
// full disk fails it, instead of ending the process.
class WriteSignalHandlers {
public:
    WriteSignalHandlers();
    ~WriteSignalHandlers();
    WriteSignalHandlers(const WriteSignalHandlers&) = delete;
    WriteSignalHandlers& operator=(const WriteSignalHandlers&) = delete;

private:
    std::array<struct sigaction, kWriteEndingSignals.size()> previous_{};
    struct sigaction previousFileSize_ {};
};

// Holds the signals of kWriteEndingSignals back for its life; one that comes
// meanwhile is handled when it ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace resonara
