#pragma once

namespace ARKitMode {

// The room AR's blends advance a fraction by frame time over their duration.
class RoomARTiming {
public:
    // What one frame adds; a blend without duration is complete at once.
    static float Fraction(float a_fDeltaTime, float a_fDuration) {
        return a_fDuration > 0 ? a_fDeltaTime / a_fDuration : 1.0f;
    }
};

}  // namespace ARKitMode
