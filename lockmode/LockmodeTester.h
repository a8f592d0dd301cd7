/*
 * Declares a component that keeps one dinosaur model on a stage and lets buttons and pointer
 * events switch what can be done with it. Scene objects are held through refs, while the model
 * key, the model, its animation and its locators form the state of the current choice. Button and
 * pointer handlers are plain methods, and work that can span frames is written as routines. Three
 * handles keep the idle, sound and walk routines apart.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <filesystem>
#include <string>

namespace engine {
// Forward declarations are enough here because the header uses these types only inside a ref or by
// reference. A source file that calls into them needs their full headers.
class Animation;
class BaseEventData;
}  // namespace engine

namespace Zentor::Dino {

class DinoLockModeCameraController;

// None lies outside the real modes, which count from 0, and is the starting value of
// m_eCurrentMode, so no real mode counts as current before the first change.
enum class LockModeTesterMode { None = -1, HeroMode = 0, WalkMode = 1, SoundsMode = 2 };

// The developer's stage for the dinosaur models: every record in a list; the chosen model
// seen from its own camera (hero mode), walking to tapped points at a speed that can be tuned
// and saved (walk mode), or roaring and grunting when its head and tail are tapped (sounds
// mode), with an optional orbit camera.
class LockmodeTester : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LockmodeTester>& type);

    // Being inline, the string can be initialised in the header and still be one object for all
    // source files that include it.
    static inline const std::string OUTPUT_FILE = "Assets/ExtractedFiles/DinoWalkSpeed.txt";
    static constexpr int MAX_TAP_DRAGS = 10;
    static constexpr float TAP_RAY_LENGTH = 10000;
    static constexpr float AIR_RAISE = 30;
    static constexpr float HERO_FIELD_OF_VIEW = 40;

    // Set in the scene; the list entry is a template, named by its resource path.
    std::string m_refModelUIItemTemplate;
    engine::Ref<engine::Transform> m_refUIParent;
    engine::Ref<engine::Camera> m_refCamera;
    engine::Ref<engine::Transform> m_refDefaultCameraHolder;
    engine::Ref<engine::GameObject> m_refEnvironment;
    engine::Ref<engine::Transform> m_refModelHolder;
    engine::Ref<engine::Toggle> m_refCameraControllerToggle;
    float m_fLockModeScaleFactor = 1;
    engine::Ref<engine::Button> m_refHeroModeBtn;
    engine::Ref<engine::Button> m_refWalkModeBtn;
    engine::Ref<engine::Button> m_refSoundsModeBtn;
    engine::Ref<engine::GameObject> m_refWalkSpeedDataHolder;
    engine::Ref<engine::InputField> m_refWalkSpeedInputField;
    engine::Ref<engine::Text> m_refDinoNameTF;

    engine::Vector3 m_vec3SetupOriginalPos;
    std::string m_strCurrentModelKey;
    // A single ref, so there is room for one current model. Like the other refs it can yield null,
    // so test what Get() returns before using it.
    engine::Ref<engine::GameObject> m_refDinoModel;
    engine::Ref<engine::Animation> m_refAnimation;
    LockModeTesterMode m_eCurrentMode = LockModeTesterMode::None;
    engine::Ref<DinoLockModeCameraController> m_refDinoLockModeCameraController;
    engine::Ref<engine::GameObject> m_refFreeLookCameraLocator;
    int mouseDrag = 0;
    engine::Ref<engine::GameObject> m_refHeadLocator;
    engine::Ref<engine::GameObject> m_refTailLocator;
    float m_fMinSizeOfCollider = 0;

    static std::filesystem::path OutputPath();

    void Start() override;

    void OnBackClicked();
    void OnHeroModeClicked();
    void OnWalkModeClicked();
    void OnSoundsModeClicked();
    void OnCameraControllerToggleToggled(bool a_bValue);
    void OnSaveWalkSpeedClicked();
    void OnPointerDownOnEnvironment(engine::BaseEventData& data);
    void OnPointerDragOnEnvironment(engine::BaseEventData& data);
    void OnPointerUpOnEnvironment(engine::BaseEventData& data);

    void ShowUI();
    void OnUIItemClicked(const std::string& a_strModelKey);
    void LoadModel(const std::string& a_strModelKey);
    void RemoveModel();
    void ChangeState(LockModeTesterMode a_eModeToGoTo);
    void AddTriggerOnEnvironmentForWalking();
    void RemoveTriggerOnEnvironmentForWalking();
    void AddTriggerOnDinoForSouds();
    void AddColliderAndTriggerForHeadTaps();
    void AddColliderAndTriggerForTailTaps();
    void RemoveTriggersOnDinoHeadAndTail();
    void OnPointerDownOnDinosaurHead(engine::BaseEventData& data);
    void OnPointerDownOnDinosaurTail(engine::BaseEventData& data);
    void MouseUpwa();
    void StartWalkAnimation();
    float StartRoarAnimation(bool a_bCrossFade);
    float StartGruntAnimation(bool a_bCrossFade);

private:
    void OnDinoDataExtractionFinished();
    void RestartIdleCycle();
    void StopIdleCycle();
    void TintModeButtons();
    // The handler comes in as a member function pointer, so head and tail can share this method:
    // OnPointerDownOnDinosaurHead and OnPointerDownOnDinosaurTail both fit the type.
    void AddTapTrigger(engine::GameObject* a_refLocator, void (LockmodeTester::*a_fnTap)(engine::BaseEventData&));
    float StartClip(const std::string& a_strClip, bool a_bCrossFade, const std::string& a_strMissingWarning);
    engine::Routine RandomizeAnimations();
    engine::Routine AddLockModeCameraController();
    engine::Routine MoveCameraToFreeLookCameraLocator();
    // The position is taken by value because a routine can outlive the call that started it; a
    // reference could dangle after the first wait. The string of PlayTapSound is by value for the
    // same reason.
    engine::Routine MoveTowards(engine::Vector3 newPos);
    engine::Routine PlayTapSound(std::string a_strSoundSuffix, bool a_bRoar);

    // One handle for each kind of routine, so that stopping or restarting one leaves the other two
    // alone.
    engine::RoutineHandle m_refIdleRoutine;
    engine::RoutineHandle m_refSoundRoutine;
    engine::RoutineHandle m_refWalkRoutine;
};

}  // namespace Zentor::Dino
