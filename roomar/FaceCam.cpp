/*
 * Picks the AR camera as target at start if none is set, then turns the object away from it each
 * frame.
 */
#include "roomar/FaceCam.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodec.h"
#include "roomar/ARManager.h"

void FaceCam::Describe(engine::TypeBuilder<FaceCam>& type) {
    type.Field("target", &FaceCam::target).Field("upVector", &FaceCam::upVector);
}

void FaceCam::Start() {
    if (target.IsAlive()) return;
    ARKitMode::ARManager* manager = ARKitMode::ARManager::Instance();
    engine::Camera* camera = manager != nullptr ? manager->arCamera.Get() : nullptr;
    // Without a camera the target stays empty and Update leaves the rotation alone.
    if (camera != nullptr) target = engine::Ref<engine::Transform>(camera->GetTransform());
}

void FaceCam::Update() {
    engine::Transform* from = target.Get();
    if (from == nullptr) return;
    camDirection = GetTransform()->Position() - from->Position();
    // Dropping the height difference keeps the object from tilting.
    camDirection.y = 0;
    GetTransform()->SetRotation(engine::Quaternion::LookRotation(camDirection, upVector));
}
