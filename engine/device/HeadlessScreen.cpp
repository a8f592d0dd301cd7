/*
 * Keeps the simulated screen's size and orientation, refusing sizes that are not positive and
 * swapping width and height when a turn calls for the other shape.
 */
#include "engine/device/HeadlessScreen.h"

#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

void HeadlessScreen::SetResolution(int width, int height) {
    // Both sides are checked before either is stored, so 0x1080 leaves the old size whole.
    if (width <= 0 || height <= 0) {
        Debug::EngineLog(fmt::format("Screen: ignored resolution {}x{}", width, height));
        return;
    }
    m_width = width;
    m_height = height;
}

void HeadlessScreen::SetOrientation(ScreenOrientation orientation) {
    m_orientation = orientation;
    // AutoRotation sets neither flag, so it is stored without touching the size.
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    const bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Decided by the current shape, so setting the orientation the screen already has changes nothing.
    if ((portrait && m_width > m_height) || (landscape && m_height > m_width)) std::swap(m_width, m_height);
}

}  // namespace engine
