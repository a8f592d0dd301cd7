#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/Screen.h"

namespace engine {

// The simulated screen: 2400 x 1080 in landscape until the boot or a test sets a size.
class HeadlessScreen : public HeadlessService<Screen::Service, HeadlessScreen> {
public:
    int Width() override { return m_width; }
    int Height() override { return m_height; }
    float Dpi() override { return m_dpi; }
    ScreenOrientation Orientation() override { return m_orientation; }
    void SetOrientation(ScreenOrientation orientation) override;

    // Ignored (with an engine log line) unless both are positive.
    void SetResolution(int width, int height);
    void SetDpi(float dpi) { m_dpi = dpi; }

private:
    int m_width = 2400;
    int m_height = 1080;
    float m_dpi = 0;
    ScreenOrientation m_orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace engine
