#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Zentor::Dino {

class LookAtTarget;

// The close-up's orbit: one finger turns the camera around the dinosaur's centre, two
// fingers pinch it closer or farther within a band, while a LookAtTarget keeps it facing
// the centre.
class DinoLockModeCameraController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoLockModeCameraController>& type);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> m_refCamera;
    float dinoRadius = 0;
    float MINDIST = 5;
    float MAXDIST = 10;
    float m_fCurrentDist = 7.5f;
    float m_fMinZoomDelta = -0.1f;
    float m_fMaxZoomDelta = 0.1f;
    float l_fZoomFactor = 0;
    float prevDistance = 0;
    float currDistance = 0;
    float deltaDistance = 0;
    engine::Vector2 deltaPos;
    engine::Vector3 camPositionbeforePitchOperation;
    engine::Ref<LookAtTarget> m_refLookAtScript;

    void Init(float a_fDinoRadius, engine::GameObject* a_refCenterObject, engine::Camera* a_refCamera);
    void AddLookAt();
    void RemoveLookAt();
    void StartOrbit();
    void CameraPositionUpdatedForFreeWalk();
    bool AllowCamOrbitUpdate() const { return static_cast<bool>(m_refOrbitRoutine); }
    void SetAllowCamOrbitUpdate(bool a_bAllow) { StartCamOrbitUpdate(a_bAllow); }
    void StartCamOrbitUpdate(bool doStart);
    engine::Vector3 YawCenter() const;
    float YawRadius() const;
    void CheckTouchDelta();

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine CameraOrbitUpdate();
    // Distance from the camera to the pivot, and the camera position kept for the zoom.
    float MeasureFromPivot();

    engine::RoutineHandle m_refOrbitRoutine;
};

}  // namespace Zentor::Dino
