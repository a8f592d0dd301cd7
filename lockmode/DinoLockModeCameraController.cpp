/*
 * Turns a camera around a pivot with one finger and moves it nearer or farther with two. Init
 * supplies both objects, then StartOrbit measures the distance, sets the limits and starts
 * CameraOrbitUpdate, which reads the touches through CheckTouchDelta, zooms and then turns, frame
 * by frame. camPositionbeforePitchOperation gives the zoom its direction and step length, and
 * m_fCurrentDist is held against MINDIST and MAXDIST.
 */
#include "lockmode/DinoLockModeCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "lockmode/LookAtTarget.h"

namespace Zentor::Dino {
namespace {

// One frame's drag below this is no drag.
constexpr float MIN_DRAG_SQR_MAGNITUDE = 9.99999944e-11f;
// Degrees of turn per pixel of finger movement.
constexpr float YAW_PER_PIXEL = 0.1f;
// Pinch step per pixel of change in the fingers' distance.
constexpr float PINCH_PER_PIXEL = 0.125f;

}  // namespace

void DinoLockModeCameraController::Describe(engine::TypeBuilder<DinoLockModeCameraController>& type) {
    type.Field("target", &DinoLockModeCameraController::target)
        .Field("m_refCamera", &DinoLockModeCameraController::m_refCamera)
        .Field("MINDIST", &DinoLockModeCameraController::MINDIST)
        .Field("MAXDIST", &DinoLockModeCameraController::MAXDIST);
}

void DinoLockModeCameraController::Init(float a_fDinoRadius, engine::GameObject* a_refCenterObject,
                                        engine::Camera* a_refCamera) {
    m_refCamera = engine::Ref<engine::Camera>(a_refCamera);
    dinoRadius = a_fDinoRadius;
    target = engine::Ref<engine::Transform>(a_refCenterObject != nullptr ? a_refCenterObject->GetTransform() : nullptr);
}

// Init has to come first, since the pivot it stores is what the script is told to look at. A
// script already on the object is reused, so repeated calls do not stack up.
void DinoLockModeCameraController::AddLookAt() {
    auto* lookAt = GetComponent<LookAtTarget>();
    if (lookAt == nullptr) lookAt = GetGameObject()->AddComponent<LookAtTarget>();
    m_refLookAtScript = engine::Ref<LookAtTarget>(lookAt);
    lookAt->StartLookAtTarget(target.Get());
}

void DinoLockModeCameraController::RemoveLookAt() {
    if (LookAtTarget* lookAt = GetComponent<LookAtTarget>()) engine::Destroy(lookAt);
    m_refLookAtScript.Reset();
}

// Also records the camera position from which the zoom takes its direction. Without a camera or
// pivot it changes nothing and returns the last distance.
float DinoLockModeCameraController::MeasureFromPivot() {
    const engine::Camera* camera = m_refCamera.Get();
    const engine::Transform* pivot = target.Get();
    if (camera == nullptr || pivot == nullptr) return m_fCurrentDist;
    camPositionbeforePitchOperation = camera->GetTransform()->Position();
    m_fCurrentDist = engine::Vector3::Distance(camPositionbeforePitchOperation, pivot->Position());
    return m_fCurrentDist;
}

void DinoLockModeCameraController::StartOrbit() {
    const float distance = MeasureFromPivot();
    // Out to twice the starting distance and back, never nearer than the start.
    MAXDIST = 2 * distance;
    MINDIST = distance;
    StartCamOrbitUpdate(true);
}

// Sets limits on both sides of the present distance, unlike StartOrbit: at 6 units the range is 5
// to 7.2. A running orbit goes on with the new limits.
void DinoLockModeCameraController::CameraPositionUpdatedForFreeWalk() {
    const float distance = MeasureFromPivot();
    MAXDIST = distance * 1.2f;
    MINDIST = distance / 1.2f;
}

void DinoLockModeCameraController::StartCamOrbitUpdate(bool doStart) {
    // Two loops running at once would each move the camera in the same frame.
    if (m_refOrbitRoutine) StopCoroutine(m_refOrbitRoutine);
    m_refOrbitRoutine = {};
    if (doStart) m_refOrbitRoutine = StartCoroutine(CameraOrbitUpdate());
}

// The pivot lifted to the camera's height, so the distance to it is purely horizontal: pivot (0,
// 1, 0) and camera (3, 5, 4) give (0, 5, 0) and a YawRadius of 5.
engine::Vector3 DinoLockModeCameraController::YawCenter() const {
    const engine::Camera* camera = m_refCamera.Get();
    const engine::Transform* pivot = target.Get();
    if (camera == nullptr || pivot == nullptr) return engine::Vector3::Zero();
    const engine::Vector3 centre = pivot->Position();
    return {centre.x, camera->GetTransform()->Position().y, centre.z};
}

float DinoLockModeCameraController::YawRadius() const {
    const engine::Camera* camera = m_refCamera.Get();
    if (camera == nullptr) return 0;
    return engine::Vector3::Distance(camera->GetTransform()->Position(), YawCenter());
}

void DinoLockModeCameraController::CheckTouchDelta() {
    const int touches = engine::Input::TouchCount();
    deltaPos = engine::Vector2::Zero();
    if (touches == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // Vertical movement is dropped, so a drag turns the camera but does not tilt it.
        if (touch.phase == engine::TouchPhase::Moved) deltaPos = {touch.deltaPosition.x, 0};
    }
    if (touches != 2) {
        deltaDistance = 0;
        return;
    }
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    const float distance = engine::Vector2::Distance(first.position, second.position);
    // The frame the second finger lands keeps the last step.
    if (second.phase != engine::TouchPhase::Began) {
        currDistance = distance;
        deltaDistance = (distance - prevDistance) * PINCH_PER_PIXEL;
    }
    // Stored on the landing frame too, so the next step is measured from these fingers and not
    // from an earlier pinch. Going from 200 to 240 pixels gives 40 * 0.125 = 5 before clamping.
    prevDistance = distance;
}

engine::Routine DinoLockModeCameraController::CameraOrbitUpdate() {
    while (true) {
        engine::Camera* camera = m_refCamera.Get();
        const engine::Transform* pivot = target.Get();
        // Nothing left to turn around, or nothing to turn.
        if (camera == nullptr || pivot == nullptr) co_return;
        engine::Transform* cameraTransform = camera->GetTransform();

        CheckTouchDelta();
        const float zoom = engine::Mathf::Clamp(deltaDistance, m_fMinZoomDelta, m_fMaxZoomDelta);
        l_fZoomFactor = zoom;
        // At the near end only a full outward step moves, at the far end only a full inward one.
        if ((m_fCurrentDist > MINDIST || zoom <= m_fMinZoomDelta) && (zoom >= m_fMaxZoomDelta || m_fCurrentDist < MAXDIST)) {
            // A positive step, from spreading fingers, moves toward the pivot. Its length is a
            // share of the recorded distance: 10 units at a zoom of 0.01 move 0.1. Zooming leaves
            // the recorded position alone, so steps do not shrink on the way in.
            cameraTransform->SetPosition(cameraTransform->Position() +
                                         (pivot->Position() - camPositionbeforePitchOperation) * zoom);
        }
        m_fCurrentDist = engine::Vector3::Distance(cameraTransform->Position(), pivot->Position());

        if (deltaPos.SqrMagnitude() >= MIN_DRAG_SQR_MAGNITUDE) {
            // A drag of 50 pixels turns the camera by 5 degrees.
            deltaPos = deltaPos * YAW_PER_PIXEL;
            cameraTransform->RotateAround(YawCenter(), engine::Vector3::Up(), deltaPos.x);
            // Recorded again after the turn; otherwise the zoom would keep moving along the line
            // from the old side.
            camPositionbeforePitchOperation = cameraTransform->Position();
        }
        co_await engine::NextFrame();
    }
}

void DinoLockModeCameraController::OnDisable() {
    // The handle stays: enabling again does not restart the orbit by itself.
    StopAllCoroutines();
}

// Takes along the script that AddLookAt recorded; after RemoveLookAt the reference is empty and
// nothing is left to destroy.
void DinoLockModeCameraController::OnDestroy() {
    if (LookAtTarget* lookAt = m_refLookAtScript.Get()) engine::Destroy(lookAt);
}

}  // namespace Zentor::Dino
