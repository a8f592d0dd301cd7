/*
 * Stages the close-up: it finds the named points of the scene, puts the dinosaur on its spot and
 * moves the camera between locators. Init has to run before LoadDinosaur, which relies on the
 * camera and points found there. Camera flights, the free-look setup and the walk each keep a
 * routine handle, so starting one stops its predecessor. Free look turns taps on the scene into
 * walks of the holder object that carries the model manager. Events from the model side are passed
 * on to the lock-mode manager, and queries go the other way to the model manager.
 */
#include "lockmode/DinoLockModeEnvironmentHandler.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/EventTrigger.h"
#include "lockmode/DinoLockModeCameraController.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeModelManager.h"
#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Zentor::Dino {
namespace {

// A name that isn't found leaves an empty reference, which the users of these points test for.
engine::Ref<engine::GameObject> Child(engine::GameObject* a_refRoot, const char* a_strName) {
    return engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(a_refRoot, a_strName, true));
}

// The turn, in degrees, from facing along `forward` to facing along `direction`.
float TurnAngle(const engine::Quaternion& rotation, const engine::Vector3& direction) {
    // The angle lies between 0 and 180 and carries no side: a target straight to the left or to
    // the right both give 90.
    const engine::Quaternion facing = engine::Quaternion::FromToRotation(rotation * engine::Vector3::Forward(), direction);
    return engine::Quaternion::Angle(rotation, facing * rotation);
}

}  // namespace

void DinoLockModeEnvironmentHandler::Init(IDinoLockModeManager* a_refManager, DinoCategory a_eDinoCategory) {
    m_refManager = InterfaceRef<IDinoLockModeManager>(a_refManager);
    engine::GameObject* root = GetGameObject();
    engine::GameObject* cameraObject = Helper::GetChildObjectFromName(root, "Camera", true);
    m_refLMCamera = engine::Ref<engine::Camera>(cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr);
    m_refDinoSetupPoint = Child(root, "dino-setup-point");
    m_refDefaultCameraLocator = Child(root, "camera-locator");
    m_refFreeLookCameraLocator = Child(root, "camera-locator-free-look");
    m_refEntryEndPoint = Child(root, "dino-entry-end-point");
    m_refPronunciationEndPoint = Child(root, "dino-pronunciation-end-point");
    m_refTimePeriodEndPoint = Child(root, "dino-time-period-end-point");
    m_ref_HW_EndPoint = Child(root, "dino-HW-end-point");

    // Dinosaurs outside the water category switch the camera to forward rendering, and one frame
    // is rendered at once with that setting.
    if (engine::Camera* camera = m_refLMCamera.Get(); camera != nullptr && a_eDinoCategory != DinoCategory::Water) {
        camera->SetRenderingPath(engine::RenderingPath::Forward);
        camera->Render();
    }
    // This overload jumps to the scene's own camera locator. The one taking a name flies to a
    // locator of the model, which doesn't exist yet at this stage.
    MoveCameraToLocator();
    if (engine::GameObject* setupPoint = m_refDinoSetupPoint.Get()) {
        if (auto* inputArea = setupPoint->GetComponent<engine::BoxCollider>()) {
            m_refDinoFreeLookInputArea = engine::Ref<engine::BoxCollider>(inputArea);
            // The free-look input area stays off until the free-look flight has ended, so it takes
            // no part in the other steps of the close-up.
            inputArea->SetEnabled(false);
        }
    }
}

// The holder is the object that walks; the model manager sits on it as a component.
engine::GameObject* DinoLockModeEnvironmentHandler::Holder() const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    return model != nullptr ? model->GetGameObject() : nullptr;
}

void DinoLockModeEnvironmentHandler::LoadDinosaur(const std::string& a_strDinosaurKey) {
    m_strDinoKey = a_strDinosaurKey;
    const std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(m_strDinoKey);
    // The points are raised before the holder is created, because the holder copies the setup
    // point's position below. Raised afterwards, the flyer would stay on the ground.
    if (record != nullptr && record->Category == DinoCategory::Air) {
        // A flyer is shown up in the air; a point named twice still moves once.
        std::set<engine::GameObject*> raised;
        for (const auto& point : {m_refDinoSetupPoint, m_refEntryEndPoint, m_refPronunciationEndPoint,
                                  m_refTimePeriodEndPoint, m_ref_HW_EndPoint}) {
            engine::GameObject* object = point.Get();
            if (object == nullptr || !raised.insert(object).second) continue;
            engine::Transform* transform = object->GetTransform();
            transform->SetPosition(transform->Position() + engine::Vector3::Up() * AIR_RAISE);
        }
    }

    engine::GameObject* holder = engine::GameObject::Create(m_strDinoKey + "_holder");
    engine::Transform* holderTransform = holder->GetTransform();
    holderTransform->SetParent(GetTransform(), true);
    const engine::GameObject* setupPoint = m_refDinoSetupPoint.Get();
    // Without a setup point the dinosaur stands at the environment's own position and rotation.
    const engine::Transform* place = setupPoint != nullptr ? setupPoint->GetTransform() : GetTransform();
    holderTransform->SetPosition(place->Position());
    holderTransform->SetRotation(place->Rotation());
    // Set after parenting, so the holder has a local scale of one whatever the environment's scale
    // is.
    holderTransform->SetLocalScale(engine::Vector3::One());

    auto* model = holder->AddComponent<DinoLockModeModelManager>();
    // Stored before Init runs, so that calls the model manager makes back into this object can
    // already find it.
    m_refDinoModelManager = engine::Ref<DinoLockModeModelManager>(model);
    model->Init(this, m_strDinoKey, m_refLMCamera.Get());

    // The camera may still be flying when this object goes away, so the action holds a checked
    // reference rather than a bare pointer. The manager hears that the setup is finished only once
    // the camera has arrived or had no need to fly.
    const engine::Ref<DinoLockModeEnvironmentHandler> self(this);
    MoveCameraToLocator("", [self] {
        DinoLockModeEnvironmentHandler* environment = self.Get();
        if (environment == nullptr) return;
        if (IDinoLockModeManager* manager = environment->m_refManager.Get()) manager->OnSettingUpDinoFinished();
    });
}

void DinoLockModeEnvironmentHandler::MoveCameraToLocator() {
    engine::Camera* camera = m_refLMCamera.Get();
    engine::GameObject* locator = m_refDefaultCameraLocator.Get();
    if (camera == nullptr || locator == nullptr) return;
    engine::Transform* cameraTransform = camera->GetTransform();
    cameraTransform->SetPosition(locator->GetTransform()->Position());
    cameraTransform->SetRotation(locator->GetTransform()->Rotation());
    // Parented last and with the world pose kept, so the camera stays exactly on the locator and
    // moves along with it from then on.
    cameraTransform->SetParent(locator->GetTransform(), true);
}

// The empty name stands for the model's default locator. Null means an unknown name, a locator the
// model doesn't have, or no model; the caller then falls back to the default.
engine::GameObject* DinoLockModeEnvironmentHandler::CameraLocatorByName(const std::string& a_strLocatorName) const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    if (model == nullptr) return nullptr;
    if (a_strLocatorName.empty()) return model->refDefaultCameraLocator.Get();
    if (a_strLocatorName == "height") return model->refHeightCamLocator.Get();
    if (a_strLocatorName == "length") return model->refLengthCamLocator.Get();
    if (a_strLocatorName == "weight") return model->refWeightCamLocator.Get();
    if (a_strLocatorName == "diet") return model->refDietCamLocator.Get();
    return nullptr;
}

void DinoLockModeEnvironmentHandler::MoveCameraToLocator(const std::string& locatorName,
                                                         std::function<void()> afterMoveToAction) {
    // A flight cut short never runs its action.
    if (moveCamRoutine) StopCoroutine(moveCamRoutine);
    moveCamRoutine = {};

    engine::GameObject* target = CameraLocatorByName(locatorName);
    if (target == nullptr) {
        engine::Debug::LogWarning(fmt::format("No cam locator found for : {0}, using defaultCamLocator", locatorName));
        target = CameraLocatorByName("");
    }
    const engine::Camera* camera = m_refLMCamera.Get();
    // Squared distance against 1 means farther than one unit. At 0.8 units the value is 0.64, so
    // the camera keeps its position, rotation and parent, and the action runs at once. The action
    // also runs at once when the camera or any locator is missing, so a caller waiting for it
    // isn't left hanging.
    if (target != nullptr && camera != nullptr &&
        (camera->GetTransform()->Position() - target->GetTransform()->Position()).SqrMagnitude() > 1) {
        moveCamRoutine =
            StartCoroutine(MoveCameraToCameraLocator(engine::Ref<engine::GameObject>(target), std::move(afterMoveToAction)));
        return;
    }
    if (afterMoveToAction) afterMoveToAction();
}

// Blends the camera from its present pose to the target's and then parents it there. With
// a_bFollowTarget the goal is read again each frame, which suits locators on a moving model;
// without it the pose read at the start remains the goal even if the target moves. It returns
// early if the camera or target is lost, so callers have to check for arrival themselves.
engine::Routine DinoLockModeEnvironmentHandler::FlyCamera(engine::Ref<engine::GameObject> target, bool a_bFollowTarget) {
    engine::Camera* camera = m_refLMCamera.Get();
    engine::GameObject* goal = target.Get();
    if (camera == nullptr || goal == nullptr) co_return;
    engine::Transform* cameraTransform = camera->GetTransform();
    const engine::Vector3 startPosition = cameraTransform->Position();
    const engine::Quaternion startRotation = cameraTransform->Rotation();
    engine::Vector3 goalPosition = goal->GetTransform()->Position();
    engine::Quaternion goalRotation = goal->GetTransform()->Rotation();
    float timer = 0;
    // The timer runs from 0 to 1 at CAMERA_MOVE_SPEED per second, so a flight lasts about 1 /
    // CAMERA_MOVE_SPEED seconds: a speed of 2 would take half a second.
    while (timer <= 1) {
        // Both objects may be destroyed during the wait at the end of the previous pass, so they
        // are checked before the transform pointers are used again.
        goal = target.Get();
        if (goal == nullptr || m_refLMCamera.Get() == nullptr) co_return;
        if (a_bFollowTarget) {
            goalPosition = goal->GetTransform()->Position();
            goalRotation = goal->GetTransform()->Rotation();
        }
        cameraTransform->SetPosition(startPosition + (goalPosition - startPosition) * engine::Mathf::Clamp01(timer));
        cameraTransform->SetRotation(engine::Quaternion::Lerp(startRotation, goalRotation, timer));
        co_await engine::EndOfFrame();
        timer += engine::Time::DeltaTime() * CAMERA_MOVE_SPEED;
    }
    goal = target.Get();
    if (goal == nullptr || m_refLMCamera.Get() == nullptr) co_return;
    // The last blended step may fall short, for instance at 0.97 before the timer passes 1, so the
    // exact goal pose is set before parenting.
    cameraTransform->SetPosition(a_bFollowTarget ? goal->GetTransform()->Position() : goalPosition);
    cameraTransform->SetRotation(a_bFollowTarget ? goal->GetTransform()->Rotation() : goalRotation);
    cameraTransform->SetParent(goal->GetTransform(), true);
}

engine::Routine DinoLockModeEnvironmentHandler::MoveCameraToCameraLocator(engine::Ref<engine::GameObject> target,
                                                                          std::function<void()> action) {
    // The goal is followed here because the model's locators may move while the camera is on its
    // way.
    co_await FlyCamera(target, true);
    const engine::Camera* camera = m_refLMCamera.Get();
    const engine::GameObject* goal = target.Get();
    // A flight that lost its camera or its locator did not arrive.
    if (camera == nullptr || goal == nullptr) co_return;
    // Cleared before the action runs, because the action may start another flight. Clearing
    // afterwards would throw away the new flight's handle and leave it impossible to stop.
    moveCamRoutine = {};
    if (action) action();
}

void DinoLockModeEnvironmentHandler::AllowCamInteraction(bool doAllow) {
    // The controller is set up first so that the orbit switch below has one to act on. Disallowing
    // before a controller was ever made does nothing.
    SetupLMCameraController(doAllow);
    if (DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get()) orbit->StartCamOrbitUpdate(doAllow);
}

void DinoLockModeEnvironmentHandler::SetupLMCameraController(bool doEnable) {
    // The controller is created on the first enabling and kept afterwards; disabling only switches
    // it off.
    if (doEnable && !m_refDinoLockModeCameraController.IsAlive()) AddLockModeCameraController();
    DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get();
    if (orbit == nullptr) return;
    if (doEnable) {
        const engine::Ref<DinoLockModeCameraController> orbitRef(orbit);
        // Enabling brings the camera back to the default locator and calls AddLookAt on arrival.
        // If another flight replaces this one, that call is not made.
        MoveCameraToLocator("", [orbitRef] {
            if (DinoLockModeCameraController* controller = orbitRef.Get()) controller->AddLookAt();
        });
    } else {
        orbit->RemoveLookAt();
    }
    orbit->SetEnabled(doEnable);
}

void DinoLockModeEnvironmentHandler::AddLockModeCameraController() {
    engine::Camera* camera = m_refLMCamera.Get();
    DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    if (camera == nullptr || model == nullptr) return;
    const engine::BoxCollider* box = model->GetDinoCollider();
    // The unit size and the scale of 1 are fallbacks that let the orbit work without a collider or
    // a record.
    const engine::Vector3 size = box != nullptr ? box->Size() : engine::Vector3::One();
    const std::shared_ptr<DinoData> record = model->GetDinoData();
    const float scale = record != nullptr ? record->GetLMScale() : 1.0f;

    engine::GameObject* modelObject = model->m_refDinoModel.Get();
    engine::GameObject* pivotParent = modelObject != nullptr ? modelObject : model->GetGameObject();
    // The orbit turns around the model's own "dino-center" object if there is one. Otherwise a
    // pivot is created under the model, so it moves with the dinosaur.
    engine::GameObject* pivot = Helper::GetChildObjectFromName(pivotParent, "dino-center", true);
    if (pivot == nullptr) {
        pivot = engine::GameObject::Create(ADDED_CENTER_NAME);
        pivot->GetTransform()->SetParent(pivotParent->GetTransform(), true);
        const engine::Transform* cameraTransform = camera->GetTransform();
        engine::RaycastHit hit;
        const engine::Ray ray(cameraTransform->Position(), cameraTransform->Forward().Normalized());
        // The camera's line of sight decides the pivot if the first thing it meets is the
        // dinosaur's collider, which puts the pivot on the box's surface where the camera is
        // looking. If something else is hit, or nothing, the centre of the box is used.
        if (box != nullptr && engine::Physics::Raycast(ray, hit, MAX_RAY_DISTANCE) && hit.GetCollider() == box) {
            pivot->GetTransform()->SetPosition(hit.point);
        } else {
            pivot->GetTransform()->SetLocalPosition(box != nullptr ? box->Center() : engine::Vector3::Zero());
        }
    }

    auto* orbit = camera->GetGameObject()->AddComponent<DinoLockModeCameraController>();
    m_refDinoLockModeCameraController = engine::Ref<DinoLockModeCameraController>(orbit);
    orbit->m_refCamera = engine::Ref<engine::Camera>(camera);
    // Twice the larger of height and width, scaled; depth is not considered. A box of (2, 3, 6) at
    // scale 1 gives 3 * 1 * 2 = 6.
    orbit->dinoRadius = std::max(size.y, size.x) * scale * 2;
    orbit->target = engine::Ref<engine::Transform>(pivot->GetTransform());
    // The camera, radius and pivot are filled in above so that the look-at and the orbit start on
    // a complete controller.
    orbit->AddLookAt();
    orbit->StartOrbit();
}

void DinoLockModeEnvironmentHandler::SetupForFreeLook() {
    // A second request restarts the flight, so the input triggers are not set up by two routines
    // at once.
    if (freelookRoutine) StopCoroutine(freelookRoutine);
    freelookRoutine = StartCoroutine(MoveCameraToFreeLookCameraLocatorAndAddTriggers());
}

engine::Routine DinoLockModeEnvironmentHandler::MoveCameraToFreeLookCameraLocatorAndAddTriggers() {
    engine::Camera* camera = m_refLMCamera.Get();
    engine::GameObject* freeLook = m_refFreeLookCameraLocator.Get();
    if (camera == nullptr || freeLook == nullptr) co_return;
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    const engine::BoxCollider* box = model != nullptr ? model->GetDinoCollider() : nullptr;
    // The view rises with the dinosaur's height, measured as box height times the environment's x
    // scale. A height of 2 moves the locator 9 units up and 8 to the right of where the camera is
    // now, along the world axes.
    const float height = (box != nullptr ? box->Size().y : 1.0f) * GetTransform()->LocalScale().x;
    engine::Transform* place = freeLook->GetTransform();
    place->SetPosition(camera->GetTransform()->Position() + engine::Vector3::Up() * (4.5f * height));
    place->SetPosition(place->Position() + engine::Vector3::Right() * (4 * height));

    // The goal was worked out just before from the camera's position, so it stays fixed during the
    // flight.
    co_await FlyCamera(engine::Ref<engine::GameObject>(freeLook), false);
    co_await engine::EndOfFrame();
    if (DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get()) {
        // Told after the flight, so that the orbit controller takes up the camera's new place and
        // not one from along the way.
        orbit->CameraPositionUpdatedForFreeWalk();
    }
    // Input opens only here, at the end of the flight. Until then the dinosaur can't be sent
    // walking by a tap on the scene.
    if (engine::BoxCollider* inputArea = m_refDinoFreeLookInputArea.Get()) inputArea->SetEnabled(true);
    AddTriggersToEnvironmentCollider();
    freelookRoutine = {};
}

void DinoLockModeEnvironmentHandler::AddTriggersToEnvironmentCollider() {
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = GetGameObject()->AddComponent<engine::EventTrigger>();
    // An existing trigger component is reused, and emptying it first keeps a repeated setup from
    // calling each handler twice per event.
    trigger->ClearEntries();
    using Handler = void (DinoLockModeEnvironmentHandler::*)(engine::BaseEventData&);
    // Wraps a member function into the callable the trigger expects. It captures this object as a
    // bare pointer, and the object is also passed to AddListener as the listener's owner.
    auto relay = [this](Handler a_fnHandler) {
        return [this, a_fnHandler](engine::BaseEventData& a_refData) { (this->*a_fnHandler)(a_refData); };
    };
    // Down resets the drag count, each drag event raises it, and up reads it to tell a tap from a
    // drag, so the three listeners work only together.
    trigger->AddListener(engine::EventTriggerType::PointerDown, this, relay(&DinoLockModeEnvironmentHandler::OnPointerDownOnEnvironment));
    trigger->AddListener(engine::EventTriggerType::Drag, this, relay(&DinoLockModeEnvironmentHandler::OnPointerDragOnEnvironment));
    trigger->AddListener(engine::EventTriggerType::PointerUp, this, relay(&DinoLockModeEnvironmentHandler::OnPointerUpOnEnvironment));

    // Plays each time free look starts.
    const DinoGameController* controller = DinoGameController::Instance.Get();
    const std::shared_ptr<DinoData> record =
        DinoDataHandler::GetDinoData(controller != nullptr ? controller->DinoModelSelected : std::string());
    if (record == nullptr) return;
    // Flyers and swimmers get their own line; every other category gets the walking one.
    const std::string voiceOver = record->Category == DinoCategory::Air     ? DinoLockModeConstants::FlyHelperVO01()
                                  : record->Category == DinoCategory::Water ? DinoLockModeConstants::SwimHelperVO()
                                                                            : DinoLockModeConstants::WalkHelperVO01();
    if (auto clip = LanguageManager::GetVOAudioClip(voiceOver, "", true)) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
    }
}

// The counterpart of SetupForFreeLook. It also works during the flight: the routine is stopped
// first, so it can't add the triggers after they have been removed here.
void DinoLockModeEnvironmentHandler::RemoveFreeLookTriggers() {
    if (freelookRoutine) StopCoroutine(freelookRoutine);
    freelookRoutine = {};
    if (auto* trigger = GetComponent<engine::EventTrigger>()) {
        // The callbacks are emptied before the component is destroyed, so an event that still
        // reaches it calls nothing.
        for (engine::EventTriggerEntry& entry : trigger->Triggers()) entry.callback.RemoveAllListeners();
        trigger->ClearEntries();
        engine::Destroy(trigger);
    }
    // Stopping the input doesn't end a walk already under way, so the dinosaur is brought to a
    // halt as well.
    SetDinoToIdleState();
}

void DinoLockModeEnvironmentHandler::OnPointerDownOnEnvironment(engine::BaseEventData& /*data*/) { mouseDrag = 0; }

void DinoLockModeEnvironmentHandler::OnPointerDragOnEnvironment(engine::BaseEventData& /*data*/) { ++mouseDrag; }

void DinoLockModeEnvironmentHandler::OnPointerUpOnEnvironment(engine::BaseEventData& /*data*/) {
    // This counts drag events, not distance: up to MAX_DRAGS_OF_A_TAP of them still make a tap,
    // which forgives a slightly moving finger. A longer drag doesn't start a walk.
    if (mouseDrag > MAX_DRAGS_OF_A_TAP) return;
    const engine::Camera* camera = m_refLMCamera.Get();
    const engine::GameObject* holder = Holder();
    if (camera == nullptr || holder == nullptr) return;
    const engine::Vector2 pointer = engine::Input::MousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}), hit, MAX_RAY_DISTANCE)) {
        engine::Debug::Log("[OnMouseUp] : No hit");
        return;
    }
    // The holder's own height replaces that of the hit point, so the dinosaur walks level even
    // when the tap lands on something raised. A hit at (3, 0.4, 5) with the holder at height 0
    // gives the target (3, 0, 5) and a marker at (3, 0.2, 5).
    const float ground = holder->GetTransform()->Position().y;
    // A new tap redirects the dinosaur: the old walk is stopped so that two routines don't steer
    // it at the same time.
    if (moveTowardsRoutine) StopCoroutine(moveTowardsRoutine);
    moveTowardsRoutine = StartCoroutine(MoveTowardsNew({hit.point.x, ground, hit.point.z}));
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnDinoWalkStarted();
    ShowTapFeedbackGO({hit.point.x, ground + 0.2f, hit.point.z}, hit.normal);
}

float DinoLockModeEnvironmentHandler::WalkSpeed() const {
    const std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(m_strDinoKey);
    // A missing record falls back quietly, an unusable speed with a warning. MoveTowardsNew
    // divides by the result, so zero, negative, infinite and NaN speeds are kept out here.
    if (record == nullptr) return DEFAULT_WALK_SPEED;
    // A speed that would never arrive, or walk backwards, is a broken record.
    if (!std::isfinite(record->LMWalkSpeed) || record->LMWalkSpeed <= 0) {
        engine::Debug::LogWarning(fmt::format(
            "WWWWWWWWWW :: [DinoLockModeEnvironmentHandler/MoveTowardsNew] : Walk speed {0} unusable for : {1}, using {2}",
            record->LMWalkSpeed, m_strDinoKey, DEFAULT_WALK_SPEED));
        return DEFAULT_WALK_SPEED;
    }
    return record->LMWalkSpeed;
}

// Moves the holder forward frame by frame while turning it towards the target, so it walks in a
// curve instead of turning on the spot.
engine::Routine DinoLockModeEnvironmentHandler::MoveTowardsNew(engine::Vector3 newPos) {
    DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    if (model == nullptr) co_return;
    engine::Transform* holder = model->GetTransform();
    const float speed = WalkSpeed();
    model->StartWalkAnimation(true);

    const engine::Vector3 toTarget = newPos - holder->Position();
    const float angle = TurnAngle(holder->Rotation(), toTarget);
    const float distance = toTarget.Magnitude();
    // An estimate of the walk's time: one second for a half turn plus the straight distance at
    // walking speed. An angle of 90, a distance of 10 and a speed of 2 give 0.5 + 5 = 5.5 seconds.
    // It only sets how fast the steering tightens and doesn't end the walk.
    const float duration = angle / 180 + distance / speed;
    const float length = model->GetDinoColliderBounds().Size().z;
    // Compared with the squared distance as it is, not squared itself.
    const float stopDistance = 0.25f * length;
    // The steering starts firmer for a large turn and for a target that is near compared with the
    // body. An angle of 90, a length of 4 and a distance of 10 give 0.5 * 0.4 = 0.2. The test
    // keeps a distance of zero from being divided by.
    float smoothing = distance > 0 ? (angle / 180) * (length / distance) : 0;
    engine::Vector3 lastForward = holder->Forward();
    float turned = 0;

    while ((newPos - holder->Position()).SqrMagnitude() >= stopDistance) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(newPos - holder->Position());
        const float frameTime = engine::Time::DeltaTime();
        // Rises by 1 over the estimated duration, so the turn grows tighter the longer the walk
        // takes.
        smoothing += frameTime / duration;
        const float step = engine::Vector3::Angle(holder->Forward(), lastForward);
        // Smaller turns aren't lost: lastForward stays as it was until the angle from it exceeds
        // 0.01, and the sum is added then.
        if (step > 0.01f) {
            lastForward = holder->Forward();
            turned += step;
        }
        // Circling a point it cannot reach.
        if (turned > 360) break;
        holder->SetRotation(engine::Quaternion::Slerp(holder->Rotation(), look, frameTime * smoothing));
        // Moves along the dinosaur's own forward direction after this frame's turn, not straight
        // at the target.
        holder->Translate(engine::Vector3::Forward() * (speed * frameTime), engine::Space::Self);
        co_await engine::EndOfFrame();
        // The model may be removed during the wait, and the holder and model pointers would then
        // be dangling.
        if (!m_refDinoModelManager.IsAlive()) co_return;
    }
    moveTowardsRoutine = {};
    // Reached on arrival or after a full circle. A walk stopped by a newer tap doesn't get here,
    // so the walking animation isn't broken by an idle in between.
    model->StartIdle(true);
}

void DinoLockModeEnvironmentHandler::ShowTapFeedbackGO(const engine::Vector3& hitPoint,
                                                       const engine::Vector3& /*a_vec3Normal*/) {
    auto markerTemplate = engine::Resources::Load<engine::TemplateAsset>(TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME);
    engine::GameObject* marker = markerTemplate != nullptr ? engine::Instantiate(markerTemplate, GetTransform()) : nullptr;
    if (marker == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLockModeEnvironmentHandler/ShowTapFeedbackGO] : Template not found : " +
                                  TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME);
        return;
    }
    engine::Transform* transform = marker->GetTransform();
    // The marker is a child of the environment, not of the holder, so it stays where the tap was
    // while the dinosaur walks.
    transform->SetPosition(hitPoint);
    // Small for a small dinosaur, the template's own size from 10 m up.
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    const std::shared_ptr<DinoData> record = model != nullptr ? model->GetDinoData() : nullptr;
    // A height of 5 gives 0.5, so a template scale of 1 becomes 0.1 + 0.9 * 0.5 = 0.55. Height 0
    // gives 0.1, and without a record the full size is used.
    const float t = record != nullptr ? engine::Mathf::Clamp01(record->Height / 10) : 1.0f;
    const engine::Vector3 full = transform->LocalScale();
    const engine::Vector3 least = engine::Vector3::One() * 0.1f;
    transform->SetLocalScale(least + (full - least) * t);
    if (auto* handler = marker->GetComponent<DinoTapToWalkFeedbackUIHandler>()) handler->Init();
}

void DinoLockModeEnvironmentHandler::SetDinoToIdleState() {
    // A stopped walk doesn't reach its own call to StartIdle, which is why the idle animation is
    // started here.
    if (moveTowardsRoutine) StopCoroutine(moveTowardsRoutine);
    moveTowardsRoutine = {};
    if (DinoLockModeModelManager* model = m_refDinoModelManager.Get()) model->StartIdle(true);
    engine::Debug::Log("[SetDinoToIdleState]: set to idle state");
}

// Passes on the value from the model's StartEatingAnimation. Zero is returned when there is no
// model and when eating is being ended, which goes back to idle.
float DinoLockModeEnvironmentHandler::StartEatingAnim(bool doEat) {
    DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    if (model == nullptr) return 0;
    if (doEat) return model->StartEatingAnimation(true);
    model->StartIdle(true);
    return 0;
}

void DinoLockModeEnvironmentHandler::RemoveDinoTapsForSounds() {
    if (DinoLockModeModelManager* model = m_refDinoModelManager.Get()) model->RemoveDinoTapsForSounds();
    // Besides ending the taps this stops a walk and whatever animation idle replaces.
    SetDinoToIdleState();
}

void DinoLockModeEnvironmentHandler::SetupForDinoTapsForSounds() {
    if (DinoLockModeModelManager* model = m_refDinoModelManager.Get()) model->SetupForDinoTapsForSounds();
}

std::vector<engine::GameObject*> DinoLockModeEnvironmentHandler::GetDinoFactLocators() const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    // Without a model the result still has three elements, all null, so callers can index 0 to 2
    // but have to check each element. The food locators do the same.
    return model != nullptr ? model->GetDinoFactLocators() : std::vector<engine::GameObject*>(3, nullptr);
}

std::vector<engine::GameObject*> DinoLockModeEnvironmentHandler::GetDinoFoodLocators() const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    return model != nullptr ? model->GetDinoFoodLocators() : std::vector<engine::GameObject*>(3, nullptr);
}

engine::BoxCollider* DinoLockModeEnvironmentHandler::GetDinoCollider() const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    return model != nullptr ? model->GetDinoCollider() : nullptr;
}

engine::GameObject* DinoLockModeEnvironmentHandler::GetDinoHeadOrTailLocator(bool isHead) const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    if (model == nullptr) return nullptr;
    // Either locator may be null even with a model loaded, so the result needs a check.
    return isHead ? model->m_refHeadLocator.Get() : model->m_refTailLocator.Get();
}

engine::GameObject* DinoLockModeEnvironmentHandler::ShowDinoHeadLocatorForDiet() const {
    const DinoLockModeModelManager* model = m_refDinoModelManager.Get();
    return model != nullptr ? model->ShowDinoHeadLocatorForDiet() : nullptr;
}

// Called by the dimensions display once its voice-over time has passed. Like the relays below, it
// does nothing if the manager has gone.
void DinoLockModeEnvironmentHandler::OnLengthHeightUIShown() {
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnLengthHeightUIShown();
}

void DinoLockModeEnvironmentHandler::OnTapSoundFinished() {
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnTapSoundFinished();
}

void DinoLockModeEnvironmentHandler::OnTapToPlayRoarAndGruntDone(int a_iRoarSoundCounter, int a_iGruntSoundCounter) {
    if (IDinoLockModeManager* manager = m_refManager.Get()) {
        manager->OnTapToPlayRoarAndGruntDone(a_iRoarSoundCounter, a_iGruntSoundCounter);
    }
}

void DinoLockModeEnvironmentHandler::OnClickedToHearRoarOrGruntSound(const std::string& a_strItemTapped) {
    if (IDinoLockModeManager* manager = m_refManager.Get()) manager->OnClickedToHearRoarOrGruntSound(a_strItemTapped);
}

// The model side knows only the locator; the lock-mode camera is added here because the manager
// gets both. The camera may be null. The tail relay works the same way.
void DinoLockModeEnvironmentHandler::ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator) {
    if (IDinoLockModeManager* manager = m_refManager.Get()) {
        manager->ShowHeadLocatorForTapToPlayAudio(a_refHeadLocator, m_refLMCamera.Get());
    }
}

void DinoLockModeEnvironmentHandler::ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator) {
    if (IDinoLockModeManager* manager = m_refManager.Get()) {
        manager->ShowTailLocatorForTapToPlayAudio(a_refTailLocator, m_refLMCamera.Get());
    }
}

}  // namespace Zentor::Dino
