#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen in pixels. Turning between portrait and landscape swaps width and height
// at once, so code reading the size right after an orientation change sees the new shape.
class Screen {
public:
    static int Width();
    static int Height();
    // Ignored (with an engine log line) unless both are positive.
    static void SetResolution(int width, int height);

    // 0 when unknown.
    static float Dpi();
    static void SetDpi(float dpi);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    static void Reset();
};

}  // namespace engine
