#pragma once

#include "engine/core/StaticState.h"

#include <memory>

namespace engine {

// The headless implementation of a device-like facility, and which implementation answers the
// facility's calls in a run. The facility (Packages, Permissions, ...) is a class of static
// calls for the app with a small interface, `Service`, behind them; `Headless` derives from
// this and holds the simulated device with its controls. The app reaches the facility's calls
// only; tests and the driver reach the controls through the headless type, and a test can put
// a double of its own in its place. Every reset of the statics brings a fresh headless one.
template <class Service, class Headless>
class HeadlessService : public Service {
public:
    // What answers the facility's calls: the double when one is installed, else the headless one.
    static Service& Current() {
        Slot& slot = *Installed();
        if (slot.replacement) return *slot.replacement;
        return Device();
    }
    // This run's headless implementation, for its controls (kept while a double answers).
    static Headless& Device() {
        Slot& slot = *Installed();
        if (!slot.headless) slot.headless = std::make_unique<Headless>();
        return *slot.headless;
    }
    // The double answers the facility's calls for the rest of the run.
    static void Replace(std::unique_ptr<Service> replacement) { Installed()->replacement = std::move(replacement); }

private:
    struct Slot {
        std::unique_ptr<Headless> headless;
        std::unique_ptr<Service> replacement;
    };
    static StaticState<Slot>& Installed() {
        static StaticState<Slot> slot;
        return slot;
    }
};

}  // namespace engine
