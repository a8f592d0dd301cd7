#pragma once

#include "roomar/ARMeasureView.h"

namespace ARKitMode {

// The height tab: the scale stands beside the dinosaur and fills to its height.
class ARHeightView : public ARMeasureView {
public:
    static void Describe(engine::TypeBuilder<ARHeightView>& type);
    static bool& PlayedHelper();
    ARHeightView();

protected:
    bool& PlayedHelperAudio() override { return PlayedHelper(); }
};

}  // namespace ARKitMode
