/*
 * Runs the monkey: for each event it opens a main window if none is open, picks an event, saves
 * the record as found, runs the event and checks the window, and it stops after the first event
 * that leaves findings. The random services stay in place for the whole run and send every modal
 * window back to DriveModal. A main window that ends is dropped, and the next event opens a new
 * one. The report gathers counts, the failing event and the last few event lines.
 */
#include "tests/ui/monkey/monkey_run.h"

#include <QCoreApplication>

#include "tests/ui/monkey/hang_guard.h"
#include "tests/ui/monkey/monkey.h"
#include "tests/ui/monkey/record_invariants.h"
#include "tests/ui/monkey/window_invariants.h"
#include "ui/enclosure_dlg.h"

namespace resonara::monkey {
namespace {

// How many of the last events a report shows.
constexpr std::size_t kRecentEvents = 12;

// An event that has not returned after this long means a window that stopped responding.
constexpr int kHangLimit_s = 60;

// Puts the run's services in place for its length.
class ServicesInPlace {
public:
    // SetServices returns the services it replaced, and the destructor puts them back, so the
    // previous services return on every way out of Run.
    explicit ServicesInPlace(PlatformServices& services) : previous_(SetServices(&services)) {}
    ~ServicesInPlace() { SetServices(previous_); }
    ServicesInPlace(const ServicesInPlace&) = delete;
    ServicesInPlace& operator=(const ServicesInPlace&) = delete;

private:
    PlatformServices* previous_;
};

}  // namespace

// dice_ and findings_ are declared before services_, so they exist when services_ takes references
// to them; the lambda captures this so every modal run reaches this Monkey's DriveModal.
Monkey::Monkey(std::uint64_t seed)
    : dice_(seed), services_(dice_, findings_, [this](CDialog& dialog) { DriveModal(dialog); }) {
    report_.seed = seed;
}

Monkey::~Monkey() = default;

MonkeyReport Monkey::Run(int events) {
    ServicesInPlace inPlace(services_);
    HangGuard guard(report_.seed, kHangLimit_s);
    for (int i = 0; i < events; ++i) {
        guard.Starting(i);
        if (main_ == nullptr) OpenMainWindow();
        const MainEvent& event = PickEvent();
        current_ = event.kind;
        ++report_.eventsByKind[event.kind];
        // Taken just before the event so that CheckAfter can compare a kKeepsRecord event's result
        // against it.
        before_ = main_->Design();
        (this->*event.act)();
        CheckAfter(event);
        FinishEvent(i);
        // FinishEvent has already copied the findings and recent events into the report, so
        // breaking here loses nothing.
        if (findings_.Any()) break;
    }
    // The window is destroyed and queued events are run while the services are still in place,
    // before the counts are read.
    main_.reset();
    QCoreApplication::processEvents();
    report_.boxesShown = services_.BoxesShown();
    report_.pagesOpened = services_.PagesOpened();
    return report_;
}

void Monkey::OpenMainWindow() {
    main_ = std::make_unique<CEnclosureDlg>();
    main_->Create();
    main_->ShowWindow();
    QCoreApplication::processEvents();
    // A new window starts with no memory of a calculation, so the flag check in CheckAfter begins
    // again.
    wasCalculated_ = false;
}

void Monkey::Note(const std::string& what) { current_ += "; " + what; }

void Monkey::CheckAfter(const MainEvent& event) {
    // Queued events run first, so effects the event posted are in place before anything is
    // checked.
    QCoreApplication::processEvents();
    // OK in a help box must open a page within the same event; the debt is cleared after it is
    // reported so that the next event starts without it.
    if (services_.PageOwed()) {
        findings_.Add("OK in a help box opened no page");
        services_.ForgivePage();
    }
    // An ended window gets only the end checks and is dropped; the next event opens a fresh one.
    if (main_->IsEnded()) {
        Note("the main window ended");
        if ((event.traits & kMayEndWindow) == 0) findings_.Add(std::string("the main window ended on ") + event.kind);
        if (main_->EndCode() != IDOK) findings_.Add("the main window ended with " + std::to_string(main_->EndCode()));
        ++report_.windowsEnded;
        main_.reset();
        QCoreApplication::processEvents();
        CheckNoOtherWindowOpen(nullptr, findings_);
        return;
    }
    CheckMainWindow(*main_, findings_);
    if ((event.traits & kEndsWithExchangeOut) != 0) CheckMainFieldsReadBack(*main_, findings_);
    if ((event.traits & kKeepsRecord) != 0) CheckRecordUnchanged(before_, main_->Design(), findings_);
    // calculated must be 0 or 1 and, once it is 1, must stay 1 for the life of this window.
    // Example: the values 0, 1, 0 across three events give "calculated flag back to 0" on the
    // third.
    const int calculated = main_->Design().calculated;
    if (calculated != 0 && calculated != 1) findings_.Add("calculated flag " + std::to_string(calculated));
    if (wasCalculated_ && calculated != 1) findings_.Add("calculated flag back to " + std::to_string(calculated));
    wasCalculated_ = calculated == 1;
    if (main_->BoxCalculator().HasWindow()) findings_.Add("the Box Calculator's window outlived its run");
    CheckNoOtherWindowOpen(main_->Window(), findings_);
}

// recent_ keeps at most kRecentEvents (12) lines and drops the oldest; eventsRun counts from 1, so
// after index 4 it is 5.
void Monkey::FinishEvent(int index) {
    recent_.push_back("#" + std::to_string(index) + " " + current_);
    if (recent_.size() > kRecentEvents) recent_.pop_front();
    report_.eventsRun = index + 1;
    if (!findings_.Any()) return;
    report_.failedEvent = index;
    report_.broken = findings_.All();
    report_.recentEvents.assign(recent_.begin(), recent_.end());
}

MonkeyReport RunMonkey(std::uint64_t seed, int events) { return Monkey(seed).Run(events); }

}  // namespace resonara::monkey
