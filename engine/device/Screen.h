#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen in pixels. Turning between portrait and landscape swaps width and height
// at once, so code reading the size right after an orientation change sees the new shape.
// Answered by HeadlessScreen unless a test puts a double in its place.
class Screen {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual int Width() = 0;
        virtual int Height() = 0;
        virtual float Dpi() = 0;
        virtual ScreenOrientation Orientation() = 0;
        virtual void SetOrientation(ScreenOrientation orientation) = 0;
    };

    static int Width();
    static int Height();
    // 0 when unknown.
    static float Dpi();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
