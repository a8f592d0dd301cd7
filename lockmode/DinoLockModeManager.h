#pragma once

#include "engine/core/StaticState.h"
#include "core/DinoCategory.h"
#include "core/OrderedDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "lockmode/DinoLMStates.h"
#include "lockmode/IDinoLockModeManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class BoxCollider;
class Sprite;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

class DinoLockModeEnvironmentHandler;
class DinoLockModeUIManager;

// The driver of the scene "DinoLockMode": it sets the environment up for the selected
// dinosaur, unlocks it in the catalogue, steps through the three guided modes, and is the
// service point through which the mode and tab views reach resources, sound, the camera and
// the dinosaur.
class DinoLockModeManager : public engine::Component, public IDinoLockModeManager {
public:
    static void Describe(engine::TypeBuilder<DinoLockModeManager>& type);

    static inline const std::string LAND_ENVIRONMENT_TEMPLATE_NAME = "dino-lockmode-environment-land";
    static inline const std::string WATER_ENVIRONMENT_TEMPLATE_NAME = "dino-lockmode-environment-water";
    static inline const std::string LAND_SKYBOX_MATERIAL_NAME = "Cold Sunset";

    static DinoLockModeManager* Instance() { return State().instance.Get(); }

    engine::Ref<engine::GameObject> m_refLMEnvironment;
    engine::Ref<DinoLockModeEnvironmentHandler> m_refEnvironmentHandler;
    // The weight tab's reference objects, in pounds, by their lower-cased icon names.
    OrderedDictionary<std::string, float> DinoReferencesWeights;
    DinoLMStates m_eCurrentLMState = DinoLMStates::None;
    DinoLMStates m_ePreviousLMState = DinoLMStates::None;
    // Set in the scene.
    engine::Ref<DinoLockModeUIManager> m_refUIManager;

    DinoLockModeManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    DinoLMStates GetCurrentLMState() const override { return m_eCurrentLMState; }
    void OnNextButtonPressed() override;
    void OnSettingUpDinoFinished() override;
    void OnPreviousButtonClicked() override;
    void OnTimePeriodUIRemoved() override {}
    void OnHomeButtonClicked() override;
    void OnLengthHeightUIShown() override;
    void OnTapToPlayRoarAndGruntDone(int a_iRoarSoundCounter, int a_iGruntSoundCounter) override;
    void OnTapSoundFinished() override;
    void ShowHeadLocatorForDiet(engine::GameObject* /*a_refHeadLocator*/, engine::Camera* /*m_refLMCamera*/) override {}
    void ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator, engine::Camera* m_refLMCamera) override;
    void ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator, engine::Camera* m_refLMCamera) override;
    void OnClickedToHearRoarOrGruntSound(const std::string& a_strItemTapped) override;
    void OnDinoWalkStarted() override;

    // Services of the mode and tab views.
    engine::Camera* RefCamera() const;
    std::shared_ptr<engine::TemplateAsset> LoadObject(const std::string& objName) const;
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& spriteName) const;
    // Each gives the clip's length in seconds, 0 when nothing plays.
    float PlayVOAudio(const std::string& fileName);
    float PlayVOAudioClip(const std::shared_ptr<engine::AudioClip>& clipToPlay);
    void StopVOAudio();
    float PlaySFXAudio(const std::string& fileName);
    void StopSFXAudio(bool all, const std::string& fileName);
    void MoveCameraToLocator(const std::string& locatorName, std::function<void()> afterMoveToAction);
    void AllowCamInteraction(bool doAllow);
    engine::BoxCollider* GetDinoCollider() const;
    engine::GameObject* SetupDinoHeadLocatorForDiet(bool doShow);
    float StartEatingAnim(bool doEat);
    std::vector<engine::GameObject*> GetDinoFoodLocators() const;
    std::vector<engine::GameObject*> GetDinoFactLocators() const;
    engine::GameObject* GetDinoHeadOrTailLocator(bool isHead) const;
    void SetupForDinoAudio(bool doAdd);
    void SetupForFreeLook(bool doAdd);

private:
    struct Statics {
        engine::Ref<DinoLockModeManager> instance;
    };
    static Statics& State() {
        static engine::StaticState<Statics> state;
        return *state;
    }

    void RequestChangeInternalState(DinoLMStates a_eState);
    void LoadEnvironment(DinoCategory a_eCategory);
    // The last entry of one of the record's per-dinosaur counts, when there is one.
    static void CountOnLastEntry(std::vector<int>& a_lstCounts, const char* a_strWhat);
    DinoLockModeEnvironmentHandler* Environment() const;
};

}  // namespace Zentor::Dino
