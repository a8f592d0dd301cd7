#pragma once

#include "core/DinoCategory.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "lockmode/IDinoLockModeManager.h"
#include "lockmode/InterfaceRef.h"

#include <functional>
#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoLockModeCameraController;
class DinoLockModeModelManager;

// The land or water environment of one close-up: its camera and named points, the dinosaur
// standing at the set-up point, the camera's flights between the dinosaur's locators, the
// orbit camera, and free look, where a tap on the ground walks the dinosaur there. It
// relays between the dinosaur and the scene driver.
class DinoLockModeEnvironmentHandler : public engine::Component {
public:
    static inline const std::string TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME = "tap-to-walk-feedback-ui";
    static inline const std::string ADDED_CENTER_NAME = "dino-center(added-from-dinolockmodeenvironmenthandler)";
    // Seconds of a camera flight.
    static constexpr float CAMERA_MOVE_SPEED = 1;
    // Drag events after which a touch is no tap.
    static constexpr int MAX_DRAGS_OF_A_TAP = 4;
    static constexpr float MAX_RAY_DISTANCE = 1000;
    static constexpr float DEFAULT_WALK_SPEED = 1.5f;
    static constexpr float AIR_RAISE = 30;

    engine::Ref<engine::Camera> m_refLMCamera;
    engine::Ref<engine::GameObject> m_refDinoSetupPoint;
    engine::Ref<engine::GameObject> m_refDefaultCameraLocator;
    engine::Ref<engine::GameObject> m_refFreeLookCameraLocator;
    engine::Ref<engine::BoxCollider> m_refDinoFreeLookInputArea;
    engine::Ref<engine::GameObject> m_refEntryEndPoint;
    engine::Ref<engine::GameObject> m_refPronunciationEndPoint;
    engine::Ref<engine::GameObject> m_refTimePeriodEndPoint;
    engine::Ref<engine::GameObject> m_ref_HW_EndPoint;
    engine::Ref<DinoLockModeModelManager> m_refDinoModelManager;
    InterfaceRef<IDinoLockModeManager> m_refManager;
    std::string m_strDinoKey;
    int mouseDrag = 0;
    engine::RoutineHandle moveTowardsRoutine;
    engine::RoutineHandle moveCamRoutine;
    engine::RoutineHandle freelookRoutine;
    engine::Ref<DinoLockModeCameraController> m_refDinoLockModeCameraController;

    void Init(IDinoLockModeManager* a_refManager, DinoCategory a_eDinoCategory);
    void LoadDinosaur(const std::string& a_strDinosaurKey);
    engine::Camera* RefCamera() const { return m_refLMCamera.Get(); }

    // At "camera-locator" at once.
    void MoveCameraToLocator();
    // A flight to one of the dinosaur's locators ("" the default one, "height", "length",
    // "weight", "diet"); the action runs once the camera is there, never when a newer
    // request cuts the flight short.
    void MoveCameraToLocator(const std::string& locatorName, std::function<void()> afterMoveToAction);
    void AllowCamInteraction(bool doAllow);
    void SetupLMCameraController(bool doEnable);

    // Flies the camera up to the free-look place, then lets taps walk the dinosaur.
    void SetupForFreeLook();
    void RemoveFreeLookTriggers();
    void OnPointerDownOnEnvironment(engine::BaseEventData& data);
    void OnPointerDragOnEnvironment(engine::BaseEventData& data);
    void OnPointerUpOnEnvironment(engine::BaseEventData& data);
    void ShowTapFeedbackGO(const engine::Vector3& hitPoint, const engine::Vector3& a_vec3Normal);
    void SetDinoToIdleState();

    // Relays to the dinosaur.
    float StartEatingAnim(bool doEat);
    void RemoveDinoTapsForSounds();
    void SetupForDinoTapsForSounds();
    std::vector<engine::GameObject*> GetDinoFactLocators() const;
    std::vector<engine::GameObject*> GetDinoFoodLocators() const;
    engine::BoxCollider* GetDinoCollider() const;
    engine::GameObject* GetDinoHeadOrTailLocator(bool isHead) const;
    engine::GameObject* ShowDinoHeadLocatorForDiet() const;

    // Relays to the scene driver.
    void OnLengthHeightUIShown();
    void OnTapSoundFinished();
    void OnTapToPlayRoarAndGruntDone(int a_iRoarSoundCounter, int a_iGruntSoundCounter);
    void OnClickedToHearRoarOrGruntSound(const std::string& a_strItemTapped);
    void ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator);
    void ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator);

private:
    engine::GameObject* CameraLocatorByName(const std::string& a_strLocatorName) const;
    engine::Routine MoveCameraToCameraLocator(engine::Ref<engine::GameObject> target, std::function<void()> action);
    engine::Routine MoveCameraToFreeLookCameraLocatorAndAddTriggers();
    // The flight of both: 1 s from where the camera is, ending on the target and under it.
    engine::Routine FlyCamera(engine::Ref<engine::GameObject> target, bool a_bFollowTarget);
    engine::Routine MoveTowardsNew(engine::Vector3 newPos);
    void AddLockModeCameraController();
    void AddTriggersToEnvironmentCollider();
    engine::GameObject* Holder() const;
    float WalkSpeed() const;
};

}  // namespace Zentor::Dino
