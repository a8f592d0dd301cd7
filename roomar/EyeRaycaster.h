#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class GraphicRaycaster;
}

// The gaze dwell timer on the gaze pointer: a tab feeds it one frame at a time while the
// screen centre rests on its target, and resets it in every frame it does not, so a choice
// needs one unbroken look. It selects nothing and plays nothing itself.
class EyeRaycaster : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EyeRaycaster>& type);

    // Dwell time in seconds (scene value). One of zero or less completes at once.
    float m_loadingTime = 1;
    // Progress, elapsed over dwell time; the pointer's fill listens (scene binding).
    engine::ActionEvent<EyeRaycaster, float> m_onLoad;
    float m_elapsedTime = 0;
    bool canPlayAudio = true;
    // The open height or length view's canvas ray caster; not used for the dwell.
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

    // Adds this frame's time; true once the elapsed time is past the dwell time.
    bool StartLoading();
    void Reset();
    void SetGrahpicRaycaster(engine::GraphicRaycaster* a_refGraphicRaycaster);
};
