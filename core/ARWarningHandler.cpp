/*
 * Raises one close event from two places: the button, or a countdown that lowers an image's fill
 * frame by frame. The button stops the countdown before it raises the event, so a closed popup
 * does not time out later.
 */
#include "core/ARWarningHandler.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"

namespace Mintaloom {

void ARWarningHandler::Describe(engine::TypeBuilder<ARWarningHandler>& type) {
    type.Field("m_refTimerImage", &ARWarningHandler::m_refTimerImage)
        .Field("m_fMaxTimer", &ARWarningHandler::m_fMaxTimer)
        .Method("OnOkayClicked", &ARWarningHandler::OnOkayClicked);
}

void ARWarningHandler::Start() { m_countdown = StartCoroutine(Countdown()); }

void ARWarningHandler::OnOkayClicked() {
    StopCoroutine(m_countdown);
    OnWarningClosed.Invoke();
}

engine::Routine ARWarningHandler::Countdown() {
    float remaining = m_fMaxTimer;
    SetFill(remaining);
    co_await engine::EndOfFrame();
    while (true) {
        remaining -= engine::Time::DeltaTime();
        // Tested before the fill is set, so the image does not get a negative amount.
        if (remaining < 0) {
            StopAllCoroutines();
            OnWarningClosed.Invoke();
            co_return;
        }
        SetFill(remaining);
        co_await engine::EndOfFrame();
    }
}

void ARWarningHandler::SetFill(float a_fRemaining) {
    // With the default of 4 seconds, 1 second left gives a fill of 0.25.
    if (engine::Image* image = m_refTimerImage.Get()) image->SetFillAmount(a_fRemaining / m_fMaxTimer);
}

}  // namespace Mintaloom
