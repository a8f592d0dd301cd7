#include "engine/device/Screen.h"

#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

struct ScreenState {
    int width = 2400;
    int height = 1080;
    float dpi = 0;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::EngineLog(fmt::format("Screen: ignored resolution {}x{}", width, height));
        return;
    }
    State().width = width;
    State().height = height;
}

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenOrientation Screen::Orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
    auto& state = State();
    state.orientation = orientation;
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Decided by the current shape, so setting the orientation the screen already has changes nothing.
    if ((portrait && state.width > state.height) || (landscape && state.height > state.width)) {
        std::swap(state.width, state.height);
    }
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
