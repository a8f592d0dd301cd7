#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Zentor::Dino {

class DinoData;
class DinoLockModeDimensionsInfoProject;
class DinoLockModeEnvironmentHandler;

// The close-up dinosaur on its holder: its model, its locators, its clips, and the
// hear-me-roar taps on its head (roar) and tail (grunt).
class DinoLockModeModelManager : public engine::Component {
public:
    static inline const std::string DINO_TAP_TO_PLAY_AUDIO_TUTORIAL_PLAYED_COUNT = "DinoTapToPlayAudioTutorialPlayedCount";
    static inline const std::string MODELS_FOLDER = "Models/";
    static inline const std::string HEAD_PART = "Head";
    static inline const std::string TAIL_PART = "Tail";

    engine::Ref<engine::GameObject> m_refDinoModel;
    engine::Ref<engine::Animation> m_refAnimation;
    std::string m_strDinoKey;
    engine::Ref<DinoLockModeEnvironmentHandler> m_refManager;
    engine::Ref<engine::Camera> m_refLMCamera;
    bool m_bIsWalking = false;
    engine::Ref<DinoLockModeDimensionsInfoProject> dinoLockModeDimensionsInfoProject;
    engine::RoutineHandle m_refAudioAnimationRoutine;
    float m_fMinSizeOfCollider = 1;
    int m_iRoarSoundCounter = 0;
    int m_iGruntSoundCounter = 0;

    engine::Ref<engine::GameObject> refDefaultCameraLocator;
    engine::Ref<engine::GameObject> refLengthCamLocator;
    engine::Ref<engine::GameObject> refHeightCamLocator;
    engine::Ref<engine::GameObject> refWeightCamLocator;
    engine::Ref<engine::GameObject> refDietCamLocator;
    engine::Ref<engine::GameObject> factLocator01;
    engine::Ref<engine::GameObject> factLocator02;
    engine::Ref<engine::GameObject> factLocator03;
    engine::Ref<engine::GameObject> foodLocator01;
    engine::Ref<engine::GameObject> foodLocator02;
    engine::Ref<engine::GameObject> foodLocator03;
    engine::Ref<engine::GameObject> m_refHeadLocator;
    engine::Ref<engine::GameObject> m_refTailLocator;
    engine::Ref<engine::GameObject> refFoodLocator;

    void Init(DinoLockModeEnvironmentHandler* dinoLockModeEnvironmentHandler, const std::string& a_strDinosaurKey,
              engine::Camera* a_refLMCamera);

    void StartIdle(bool a_bCrossFade);
    void StartWalkAnimation(bool a_bCrossFade);
    // Each gives the clip's length, 0 when the model has no such clip.
    float StartEatingAnimation(bool a_bCrossFade);
    float StartRoarAnimation(bool a_bCrossFade);
    float StartGruntAnimation(bool a_bCrossFade);

    void SetupForDinoTapsForSounds();
    void RemoveDinoTapsForSounds();
    void OnPointerDownOnDinosaurHead(engine::BaseEventData& data);
    void OnPointerDownOnDinosaurTail(engine::BaseEventData& data);

    // The model's own box collider; null when the model has none.
    engine::BoxCollider* GetDinoCollider() const;
    // Its world bounds, or a unit box at the holder for a model without one.
    engine::Bounds GetDinoColliderBounds() const;
    std::vector<engine::GameObject*> GetDinoFactLocators() const;
    std::vector<engine::GameObject*> GetDinoFoodLocators() const;
    engine::GameObject* ShowDinoHeadLocatorForDiet() const { return refFoodLocator.Get(); }
    std::shared_ptr<DinoData> GetDinoData() const;
    bool IsRoarAndGruntPlayedOnce() const { return m_iRoarSoundCounter > 0 && m_iGruntSoundCounter > 0; }

    void AddHL3DElements();
    void RemoveHL3DElements();
    void OnLengthHeightUIShown();

private:
    // Plays the clip looped and gives its length; warns and gives nothing without it.
    std::optional<float> PlayClip(const std::string& a_strClip, const char* a_strWhat, bool a_bCrossFade);
    void SetupTapBox(engine::GameObject* a_refLocator, const std::string& a_strPart, bool a_bLogSize);
    void RemoveTapTrigger(engine::GameObject* a_refLocator);
    void SetTapBoxEnabled(engine::GameObject* a_refLocator, bool a_bEnabled);
    // Stops a sound cut short by the other part's tap; its part becomes tappable again.
    void StopSoundRoutine();
    void OnPartTapped(const std::string& a_strPart);
    engine::Routine PlayPartSound(std::string a_strPart);

    std::string m_strSoundRoutinePart;
};

}  // namespace Zentor::Dino
