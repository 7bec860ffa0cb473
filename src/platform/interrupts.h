#pragma once
// Interrupts from outside the program (Ctrl-C, a closing terminal, a request
// to stop). They may end a run at any moment but one: while the finished
// output takes its name and the run says so, they wait, so that a named
// output is always an announced one.

#ifndef _WIN32
#include <signal.h>

#include <string_view>
#endif

namespace q2g {

// While one lives, interrupts are held off; one that came meanwhile takes
// effect when the last one is gone.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
#ifndef _WIN32
    sigset_t previous_;
#endif
};

#ifndef _WIN32
// Files with a name that the output leaves behind until it is complete. An
// interrupt that ends the run removes them first, then ends the process by
// the same signal. Call these with interrupts held.
enum class Leftover { Temporary, Claim };

// False, with nothing recorded, for a path too long to be kept.
bool removeOnInterrupt(Leftover leftover, std::string_view path);
void keepOnInterrupt(Leftover leftover);
#endif

}  // namespace q2g
