/*
 * Each LateUpdate adds the turn that brings the object's back to face the camera, then removes the
 * roll; without a live camera the rotation is left alone.
 */
#include "core/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

namespace Mintaloom {

void LookAtCamera::Describe(engine::TypeBuilder<LookAtCamera>& type) {
    type.Field("m_refCameraToLookAt", &LookAtCamera::m_refCameraToLookAt);
}

void LookAtCamera::StartLookAt(Camera* a_refCameraToLookAt) { m_refCameraToLookAt = Ref<Camera>(a_refCameraToLookAt); }

void LookAtCamera::LateUpdate() {
    const Camera* camera = m_refCameraToLookAt.Get();
    if (camera == nullptr) return;
    Transform* transform = GetTransform();
    const Vector3 toCamera = camera->GetTransform()->Position() - transform->Position();
    const Quaternion turn = Quaternion::FromToRotation(-transform->Forward(), toCamera);
    transform->SetRotation(turn * transform->Rotation());
    Vector3 euler = transform->LocalEulerAngles();
    // The shortest turn between two directions can tilt the object sideways, so the local roll is
    // cleared afterwards.
    euler.z = 0;
    transform->SetLocalEulerAngles(euler);
}

}  // namespace Mintaloom
