#pragma once

namespace engine {

// The resets of every static service, so one process can replay a fresh install and a
// relaunch. Nothing lists them: each static registers its own reset, a StaticState when it is
// first used and a StaticReset when the program loads.
//
// ResetAll runs them in reverse order of registration: a state is reset before every state
// that was already in use when it was first used, so what it leaned on when it was made is
// still as it was while it lets go: the world, in use before the services of its components,
// frees its objects after they are reset, and the settings and folders the boot sets first are
// reset last. Resets registered when the program loads (class-static events and handles) run
// after all of them.
class StaticResets {
public:
    using ResetFunction = void (*)(void* target);

    static void Register(ResetFunction reset, void* target);
    // A reset that makes a state used for the first time registers it after the others; it is
    // fresh already and left for the next ResetAll.
    static void ResetAll();
};

}  // namespace engine
