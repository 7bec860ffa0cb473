// Interrupts on POSIX systems: the signals that ask a program to stop.

#include <limits.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/interrupts.h"

namespace q2g {

namespace {

constexpr std::array kInterrupts = {SIGINT, SIGTERM, SIGHUP};

sigset_t interruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int interrupt : kInterrupts) sigaddset(&set, interrupt);
    return set;
}

// The handler may read only what is already in memory: fixed buffers, each
// with a flag that says whether it holds a path.
struct LeftoverPath {
    char path[PATH_MAX];
    volatile sig_atomic_t recorded;
};
LeftoverPath leftovers[2];
bool handlerInstalled = false;

extern "C" void removeLeftoversAndStop(int signal) {
    for (LeftoverPath& leftover : leftovers) {
        if (leftover.recorded) ::unlink(leftover.path);
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    // Blocked while this handler runs, so it ends the process right after.
    ::raise(signal);
}

void installHandler() {
    struct sigaction handler {};
    handler.sa_handler = removeLeftoversAndStop;
    handler.sa_mask = interruptSet();
    for (int interrupt : kInterrupts) {
        struct sigaction previous {};
        ::sigaction(interrupt, nullptr, &previous);
        // An interrupt the caller chose to ignore (nohup) stays ignored.
        if (previous.sa_handler != SIG_IGN) ::sigaction(interrupt, &handler, nullptr);
    }
    handlerInstalled = true;
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
    const sigset_t set = interruptSet();
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

InterruptsHeld::~InterruptsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

bool removeOnInterrupt(Leftover which, std::string_view path) {
    LeftoverPath& leftover = leftovers[static_cast<int>(which)];
    if (path.size() >= sizeof leftover.path) return false;
    if (!handlerInstalled) installHandler();
    std::memcpy(leftover.path, path.data(), path.size());
    leftover.path[path.size()] = '\0';
    leftover.recorded = 1;
    return true;
}

void keepOnInterrupt(Leftover which) { leftovers[static_cast<int>(which)].recorded = 0; }

}  // namespace q2g
