#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"

#include <string>

namespace Zentor::Dino {

class DinoToFindUI;

// The full-screen frame over the camera view: it grows to three times its size while a marker
// is found and shrinks back when all are lost; in the find steps it carries the card of the
// dinosaur to find.
class DinoAROverlayHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoAROverlayHandler>& type);

    static constexpr float FOUND_SCALE = 3;
    static constexpr float NORMAL_SCALE = 1;

    // Animation units per second: the scale animation lasts 1 / m_fSpeed seconds.
    float m_fSpeed = 1;
    // Easing over times 0..1; set in the template.
    engine::AnimationCurve m_refScalingCurve;
    // The running scale animation; empty when idle.
    engine::RoutineHandle m_refScaleRoutine;
    // Off: found and lost leave the overlay alone.
    bool LerpOut = true;
    engine::Ref<DinoToFindUI> m_refDinoToFindUI;
    // Set in the template: where the card goes.
    engine::Ref<engine::GameObject> m_refDinoARToFindHolder;

    void OnTrackerFound();
    void OnAllTrackersLost();
    engine::Routine ScaleTransformTo(float a_fScaleToGoTo);
    // Once per overlay; later calls keep the first card whatever the key.
    void ShowDinoToFindUI(const std::string& a_strDinoKey);

private:
    void StartScaling(float a_fScaleToGoTo);
};

}  // namespace Zentor::Dino
