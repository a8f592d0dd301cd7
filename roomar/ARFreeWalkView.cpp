/*
 * Turns taps on the floor into walking orders for the current dinosaur. Start launches a routine
 * that shows the title and plays the voice line for the dinosaur's kind. Update looks for a new
 * touch each frame, casts a ray from the camera through it and sends the dinosaur to the first
 * hit, leaving a marker there. The dinosaur it moves is the one ARManager holds at that moment,
 * not the one given to InitView. HideView stops the routine, calls off the walk and destroys the
 * view's own object.
 */
#include "roomar/ARFreeWalkView.h"

#include "core/AudioManager.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TemplateAsset.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "engine/ui/EventSystem.h"
#include "lockmode/DinoTapToWalkFeedbackUIHandler.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/DinoModelView.h"

namespace ARKitMode {

using Zentor::Dino::DinoCategory;

void ARFreeWalkView::InitView(std::shared_ptr<Zentor::Dino::DinoData> a_dinoData, DinoModelView* a_dinoModelView,
                              bool /*doLeftAlign*/) {
    dinoData = std::move(a_dinoData);
    dinoModelView = engine::Ref<DinoModelView>(a_dinoModelView);
    // isInit is false until Start has run, so a first InitView only stores the data and leaves
    // Start to the engine; a repeat call runs it again to announce the new dinosaur.
    if (isInit) Start();
}

void ARFreeWalkView::Start() {
    isInit = true;
    objectsSpawned.clear();
    loadDataRoutine.Start(*this, LoadData());
}

engine::Routine ARFreeWalkView::LoadData() {
    co_await engine::NextFrame();
    const DinoCategory category = dinoData != nullptr ? dinoData->Category : DinoCategory::Land;
    std::string title = DinoARKitModeConstants::ARWalk();
    std::string voiceOver = DinoARKitModeConstants::ARWalkVO();
    if (category == DinoCategory::Water) {
        title = DinoARKitModeConstants::ARSwim();
        voiceOver = DinoARKitModeConstants::ARSwimVO();
    } else if (category == DinoCategory::Air) {
        title = DinoARKitModeConstants::ARFly();
        voiceOver = DinoARKitModeConstants::ARFlyVO();
    }
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText(title, true);
    if (ARManager* manager = ARManager::Instance()) manager->PlayVOAudio(voiceOver);
    engine::Debug::LogWarning("ARFreeWalkView load init done");
}

void ARFreeWalkView::Update() {
    ARManager* manager = ARManager::Instance();
    if (manager == nullptr || manager->toCloseToDino) return;
    // A selected UI element blocks floor taps, so pressing a control doesn't also send the
    // dinosaur walking.
    if (engine::EventSystem::CurrentSelectedGameObject() != nullptr || engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Only the frame in which the finger lands counts, so holding or dragging gives no further
    // orders.
    if (touch.phase != engine::TouchPhase::Began) return;
    engine::Camera* camera = manager->arCamera.Get();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(touch.position.x, touch.position.y, 0));
    const auto hits = engine::Physics::RaycastAll(ray, TAP_RAY_LENGTH,
                                                  engine::LayerMask::GetMask({ARManager::AR_PLANE_LAYER}));
    // The mask lets through only the AR plane layer, so no hit means the tap missed the play area,
    // whatever else lies under the finger.
    if (hits.empty()) {
        manager->PlaySFXAudio(OUTSIDE_SOUND);
        manager->PlayVOAudio(DinoARKitModeConstants::AROutsidePlayAreaVO());
        return;
    }
    if (!manager->spwanedObject.IsAlive()) return;
    if (DinoModelView* view = manager->currDinoModelView.Get()) view->MoveToPosition(true, hits.front().point, false, nullptr);
    ShowTapFeedbackGO(hits.front().point, hits.front().normal);
}

void ARFreeWalkView::ShowTapFeedbackGO(const engine::Vector3& hitPoint, const engine::Vector3& /*a_vec3Normal*/) {
    ARManager* manager = ARManager::Instance();
    if (manager == nullptr) return;
    auto asset = manager->LoadObject(Zentor::Dino::DinoLockModeEnvironmentHandler::TAP_TO_WALK_FEEDBACK_TEMPLATE_NAME);
    engine::GameObject* marker = asset != nullptr ? engine::Instantiate(asset, manager->GetTransform()) : nullptr;
    if (marker == nullptr) return;
    engine::Transform* transform = marker->GetTransform();
    transform->SetPosition(hitPoint);
    const engine::Vector3 full = transform->LocalScale() * MARKER_SCALE;
    const float height = dinoData != nullptr ? dinoData->Height : 0;
    // The marker grows with the dinosaur up to a height of 10. At height 5 grown is 0.5, and a
    // template scale of 1 gives 0.029 + (0.08 - 0.029) * 0.5 = 0.0545. A height of 0 or a missing
    // record gives 0.029.
    const float grown = engine::Mathf::Clamp01(height / 10);
    const auto axis = [&](float s) { return MARKER_MIN_SCALE + (s - MARKER_MIN_SCALE) * grown; };
    transform->SetLocalScale(engine::Vector3(axis(full.x), axis(full.y), axis(full.z)));
    if (auto* handler = marker->GetComponent<Zentor::Dino::DinoTapToWalkFeedbackUIHandler>()) handler->Init();
}

void ARFreeWalkView::HideView() {
    loadDataRoutine.Stop();
    ARManager* manager = ARManager::Instance();
    if (DinoModelView* view = manager != nullptr ? manager->currDinoModelView.Get() : nullptr) {
        view->MoveToPosition(false, engine::Vector3::Zero(), false, nullptr);
    }
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopSFXAudio(true, "");
    DestroySpawned();
    engine::Destroy(GetGameObject());
}

}  // namespace ARKitMode
