#pragma once

#include "core/DinoData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "roomar/RoutineSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class BoxCollider;
}

namespace ARKitMode {

// The dinosaur standing in the room, on its holder ("<key>_holder"): builds the model under
// the holder, grows it in at the room scale, plays its clips, walks it to a floor point,
// turns it in place, and roars or grunts when its head or tail is tapped. The tabs move,
// turn and animate the dinosaur only through this view; its routines end with the holder.
class DinoModelView : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline const std::string MODELS_FOLDER = "Models/";
    static inline const std::string DINO_SOUNDS_FOLDER = "dino-sounds/";

    engine::Ref<engine::GameObject> m_refDinoModel;
    engine::Ref<engine::Animation> m_refAnimation;
    std::string m_strDinoKey;
    engine::Ref<engine::Camera> m_refLMCamera;
    RoutineSlot m_refRoutineAudioAnimation;
    RoutineSlot moveDinoRoutine;
    RoutineSlot rotateDinoRoutine;
    // Side of the tap boxes given to a head or tail locator without a box of its own.
    float m_fMinSizeOfCollider = 0;
    engine::Ref<engine::GameObject> m_refHeadLocator;
    engine::Ref<engine::GameObject> m_refTailLocator;
    // "food_loc", the point at the mouth.
    engine::Ref<engine::GameObject> foodLocatorDef;
    std::shared_ptr<Zentor::Dino::DinoData> dinoData;

    engine::Camera* ARCam() const { return m_refLMCamera.Get(); }

    // Builds the dinosaur under the holder; called once, right after the view is added.
    void Init(const std::string& a_strDinosaurKey, engine::Camera* a_refLMCamera);

    void StartIdle(bool a_bCrossFade);
    void StartWalkAnimation(bool a_bCrossFade);
    // The clip lengths, 0 when the clip is missing.
    float StartEatingAnimation(bool a_bCrossFade);
    float StartRoarAnimation(bool a_bCrossFade);
    float StartGruntAnimation(bool a_bCrossFade);

    // A running walk is stopped first (its callback never runs); doMove false then idles
    // when a walk was running. The walk stays at the holder's height.
    void MoveToPosition(bool doMove, engine::Vector3 newPos, bool alignToCam, Callback OnComplete);
    // The same for the turn in place.
    void RotateDino(bool doRotate, engine::Quaternion newRot, Callback OnComplete);

    // The box collider on the model's root object.
    engine::BoxCollider* GetDinoCollider() const;

    // The head and tail tap triggers.
    void SetupForDinoTapsForSounds();

    // The roar and grunt sequences: clip and sound together, then idle.
    engine::Routine PlayRoarSound();
    engine::Routine PlayGruntSound();
    engine::Routine ScaleUpDino(engine::Vector3 startSize, engine::Vector3 endSize, float duration, Callback OnEnd);

private:
    // Plays a clip of the model, looping or once, and gives its length; a missing clip logs
    // the warning (with the key) and gives 0.
    float StartClip(const std::string& a_strClip, bool a_bCrossFade, bool a_bLoop, const std::string& a_strMissing);
    engine::Routine PlaySound(std::string a_strSuffix, float a_fClipLength, bool a_bRoar);
    engine::Routine MoveTowardsNew(engine::Vector3 newPos, Callback OnComplete);
    engine::Routine RotateTowards(engine::Quaternion finalRotation, Callback OnComplete);
    void InstallTapTrigger(engine::GameObject* a_refLocator, bool a_bHead);
    void OnPointerDownOnDinosaurHead(engine::BaseEventData& a_refData);
    void OnPointerDownOnDinosaurTail(engine::BaseEventData& a_refData);
    // Length of the model along its facing, as the walk measures it.
    float BodyLength() const;
};

}  // namespace ARKitMode
