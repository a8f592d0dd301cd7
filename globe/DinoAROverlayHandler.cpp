/*
 * Scales a frame over the camera view up when a marker is found and back when all are lost, and
 * can hold one card naming the dinosaur to find. Both tracker calls go through StartScaling, which
 * keeps a single scale routine alive through m_refScaleRoutine. The card is separate from the
 * scaling and is made on first request.
 */
#include "globe/DinoAROverlayHandler.h"

#include "core/DinoDataHandler.h"
#include "core/DinoMiscConstants.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/DinoToFindUI.h"

namespace Zentor::Dino {

void DinoAROverlayHandler::Describe(engine::TypeBuilder<DinoAROverlayHandler>& type) {
    type.Field("m_fSpeed", &DinoAROverlayHandler::m_fSpeed)
        .Field("m_refScalingCurve", &DinoAROverlayHandler::m_refScalingCurve)
        .Field("LerpOut", &DinoAROverlayHandler::LerpOut)
        .Field("m_refDinoARToFindHolder", &DinoAROverlayHandler::m_refDinoARToFindHolder)
        .Method("OnTrackerFound", &DinoAROverlayHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &DinoAROverlayHandler::OnAllTrackersLost)
        .Method("ShowDinoToFindUI", &DinoAROverlayHandler::ShowDinoToFindUI);
}

void DinoAROverlayHandler::OnTrackerFound() {
    if (LerpOut) StartScaling(FOUND_SCALE);
}

void DinoAROverlayHandler::OnAllTrackersLost() {
    if (LerpOut) StartScaling(NORMAL_SCALE);
}

// Stops the running animation first, otherwise two routines would write the scale in the same
// frame.
void DinoAROverlayHandler::StartScaling(float a_fScaleToGoTo) {
    if (m_refScaleRoutine) StopCoroutine(m_refScaleRoutine);
    m_refScaleRoutine = {};
    m_refScaleRoutine = StartCoroutine(ScaleTransformTo(a_fScaleToGoTo));
}

// Starts from the current size, so an interrupted animation turns round without a jump: lost at
// scale 2 on the way to 3, it shrinks from 2 to 1. The speed must be above zero, or the loop never
// ends.
engine::Routine DinoAROverlayHandler::ScaleTransformTo(float a_fScaleToGoTo) {
    engine::Transform* transform = GetTransform();
    // The x axis stands for all three, as the scale is written uniformly.
    const float start = transform->LocalScale().x;
    float t = 0;
    while (t < 1) {
        // Clamped, so a curve that overshoots cannot push the frame past its target. From 1 to 3,
        // a value of 0.5 gives 2.
        const float f = engine::Mathf::Clamp01(m_refScalingCurve.Evaluate(t));
        const float s = start + (a_fScaleToGoTo - start) * f;
        transform->SetLocalScale(engine::Vector3(s, s, s));
        t += m_fSpeed * engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
    }
    // The last sample is taken before time 1, so the exact target is set here whatever the curve
    // ends on.
    transform->SetLocalScale(engine::Vector3(a_fScaleToGoTo, a_fScaleToGoTo, a_fScaleToGoTo));
    m_refScaleRoutine = {};
}

void DinoAROverlayHandler::ShowDinoToFindUI(const std::string& a_strDinoKey) {
    // Tests whether the card is still alive, so a destroyed card can be replaced by a later call.
    if (m_refDinoToFindUI.IsAlive()) return;
    engine::GameObject* holder = m_refDinoARToFindHolder.Get();
    engine::GameObject* card = engine::Instantiate(DinoMiscConstants::DINO_AR_DINO_TO_FIND_TEMPLATE_NAME,
                                                   holder != nullptr ? holder->GetTransform() : GetTransform());
    if (card == nullptr) return;
    DinoToFindUI* ui = card->GetComponent<DinoToFindUI>();
    if (ui == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoAROverlayHandler/ShowDinoToFindUI] : " +
                                  DinoMiscConstants::DINO_AR_DINO_TO_FIND_TEMPLATE_NAME + " has no DinoToFindUI");
        return;
    }
    m_refDinoToFindUI = engine::Ref<DinoToFindUI>(ui);
    std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(a_strDinoKey);
    // An unknown key still shows the card, with an empty title.
    ui->Init(a_strDinoKey, record != nullptr ? record->Title : std::string());
}

}  // namespace Zentor::Dino
