// Interrupts on Windows: the console's control events (Ctrl-C, Ctrl-Break,
// a closing window). Each is handled on a thread of its own, which here
// waits while interrupts are held and then lets the default handler end
// the process.

#include <windows.h>

#include "platform/interrupts.h"

namespace q2g {

namespace {

// Entered by the run while it holds interrupts; the same thread may enter it again.
struct Holding {
    CRITICAL_SECTION section;
    Holding() { ::InitializeCriticalSection(&section); }
};

CRITICAL_SECTION& holding() {
    static Holding held;
    return held.section;
}

BOOL WINAPI waitWhileHeld(DWORD) {
    ::EnterCriticalSection(&holding());
    ::LeaveCriticalSection(&holding());
    return FALSE;  // on to the default handler, which ends the process
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
    static const bool installed = ::SetConsoleCtrlHandler(waitWhileHeld, TRUE);
    (void)installed;
    ::EnterCriticalSection(&holding());
}

InterruptsHeld::~InterruptsHeld() { ::LeaveCriticalSection(&holding()); }

}  // namespace q2g
