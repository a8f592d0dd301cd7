#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>

namespace Zentor::Dino {

// The globe check's tutorial: a timed animation before scanning, then the success picture.
class GlobeTutorialUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GlobeTutorialUIHandler>& type);

    static constexpr float PHONE_ASPECT_RATIO = 1.6f;
    // How far the first picture slides down, in canvas units.
    static constexpr float SLIDE_DOWN_DISTANCE = 300;

    // Set in the template.
    engine::Ref<engine::GameObject> backgroundLayer;
    engine::Ref<engine::CanvasGroup> foregroundLayer;
    engine::Ref<engine::CanvasGroup> holdHereHolder;
    engine::Ref<engine::RectTransform> ipadThingyHolder;
    engine::Vector3 ipadInitialTargetScale = engine::Vector3::One();
    engine::Vector3 ipadFinalTargetScale = engine::Vector3::One();
    engine::Vector3 ipadFinalTargetScaleForPhone = engine::Vector3::One();
    engine::Ref<engine::GameObject> dinoHintObj;
    engine::Ref<engine::RectTransform> globeTransform;
    engine::Ref<engine::GameObject> perfectIndicator;
    engine::Ref<engine::GameObject> secondDialogBox;
    engine::Ref<engine::Text> secondDialogContent;
    engine::Ref<engine::Button> skipButton;
    float initialSlideDownTimer = 2;
    float holdHereTimer = 1;
    float ipadZoomInTimer = 1;
    float globeZoomTimer = 0;
    float globeScaleFactor = 1.5f;

    // Raised when the tutorial has run to its end; the call removes this tutorial.
    engine::Event<GlobeTutorialUIHandler> onCompleteTut;
    engine::RoutineHandle startCor;

    // The device picture's scale at the end of its zoom, by the screen's shape.
    engine::Vector3 FinalScale() const;

    void Awake() override;

    engine::Routine PreARSequence();
    engine::Routine PostARSequence();
    void OnARWarningFinished();
    void Init(engine::Object* a_refOwner, std::function<void()> onComplete);
    void RequestShowPostARSequence();

private:
    void OnSkipClicked();
};

}  // namespace Zentor::Dino
