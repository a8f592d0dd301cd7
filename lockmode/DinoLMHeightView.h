#pragma once

#include "engine/core/TypeRegistry.h"
#include "lockmode/DinoLMMeasureView.h"

namespace Zentor::Dino {

// The height tab: the bar runs up the dinosaur's box, bottom to top.
class DinoLMHeightView : public DinoLMMeasureView {
public:
    static void Describe(engine::TypeBuilder<DinoLMHeightView>& type);
    static bool& PlayedHelperAudioThisRun();

    DinoLMHeightView();

protected:
    bool& PlayedHelperAudio() override { return PlayedHelperAudioThisRun(); }
};

}  // namespace Zentor::Dino
