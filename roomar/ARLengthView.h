#pragma once

#include "roomar/ARMeasureView.h"

namespace ARKitMode {

// The length tab: the scale lies along the dinosaur (across the wings of a flying one) and
// fills to its length.
class ARLengthView : public ARMeasureView {
public:
    static void Describe(engine::TypeBuilder<ARLengthView>& type);
    static bool& PlayedHelper();
    ARLengthView();

protected:
    bool& PlayedHelperAudio() override { return PlayedHelper(); }
};

}  // namespace ARKitMode
