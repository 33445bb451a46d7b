/*
 * Installs, for the life of a write, a handler that settles the pending outputs before one of the
 * write-ending signals ends the process. It also lets callers hold those signals while the pending
 * outputs change.
 */
#include "design_io/write_signals.h"

#include "design_io/pending_outputs.h"

namespace resonara {
namespace {

sigset_t WriteEndingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kWriteEndingSignals) sigaddset(&set, signal);
    return set;
}

void SettleAndEnd(int signal) {
    SettlePendingOutputs();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    // The default action is restored first, so the raised signal ends the process instead of
    // calling this handler again.
    sigaction(signal, &fallback, nullptr);
    // Held until the handler returns, then delivered with the default action.
    raise(signal);
}

}  // namespace

WriteSignalHandlers::WriteSignalHandlers() {
    struct sigaction handler {};
    handler.sa_handler = SettleAndEnd;
    // One handler at a time: a second signal waits until the first has settled the files.
    handler.sa_mask = WriteEndingSet();
    for (std::size_t i = 0; i < kWriteEndingSignals.size(); ++i) {
        sigaction(kWriteEndingSignals[i], nullptr, &previous_[i]);
        // A signal the process was told to ignore stays ignored, as under nohup.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kWriteEndingSignals[i], &handler, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // With SIGXFSZ ignored, a write past the file size limit fails with EFBIG and is reported as
    // an error instead of ending the process.
    sigaction(SIGXFSZ, &ignore, &previousFileSize_);
}

WriteSignalHandlers::~WriteSignalHandlers() {
    for (std::size_t i = 0; i < kWriteEndingSignals.size(); ++i) {
        sigaction(kWriteEndingSignals[i], &previous_[i], nullptr);
    }
    sigaction(SIGXFSZ, &previousFileSize_, nullptr);
}

SignalsHeld::SignalsHeld() {
    const sigset_t set = WriteEndingSet();
    // The old mask is kept and restored whole, so nested holds undo each other in turn.
    sigprocmask(SIG_BLOCK, &set, &previous_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace resonara
