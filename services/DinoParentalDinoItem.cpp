/*
 * Handles one picture that must be held down for a set time. A press starts a routine that fills
 * the radial timer; releasing early stops it and fades the highlight out, while holding to the end
 * marks the picture as completed and reports its index to the screen. The screen may answer with a
 * request to flash the wrong color and reset. The completed flag ties these paths together: while
 * it is set, presses and releases change nothing but the highlight's active state.
 */
#include "services/DinoParentalDinoItem.h"

#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "services/DinoParentalUIHandler.h"

namespace Zentor::Dino {

void DinoParentalDinoItem::Describe(engine::TypeBuilder<DinoParentalDinoItem>& type) {
    type.Field("m_iDinoItemIndex", &DinoParentalDinoItem::m_iDinoItemIndex)
        .Field("m_refSelectionImage", &DinoParentalDinoItem::m_refSelectionImage)
        .Field("m_refRadialTimerImage", &DinoParentalDinoItem::m_refRadialTimerImage)
        .Method("OnPointerDown", &DinoParentalDinoItem::OnPointerDown)
        .Method("OnPointerUp", &DinoParentalDinoItem::OnPointerUp)
        .Method("RequestConvertToWrongAndReset", &DinoParentalDinoItem::RequestConvertToWrongAndReset)
        .Method("TurnGreen", &DinoParentalDinoItem::TurnGreen);
}

// Hidden means scale 0 here, as later resets shrink the highlight without deactivating it again.
void DinoParentalDinoItem::Awake() {
    if (engine::Image* selection = m_refSelectionImage.Get()) selection->GetGameObject()->SetActive(false);
    SetHighlightScale(0);
    if (engine::Image* timer = m_refRadialTimerImage.Get()) timer->SetFillAmount(0);
    m_bIsPressedForEntireDuration = false;
}

// Called from the screen's Start; until then a completed hold is reported to nobody.
void DinoParentalDinoItem::SetManager(DinoParentalUIHandler* a_refManager) {
    m_refManager = engine::Ref<DinoParentalUIHandler>(a_refManager);
}

void DinoParentalDinoItem::SetHighlightScale(float a_fScale) {
    if (engine::Image* selection = m_refSelectionImage.Get()) {
        selection->GetTransform()->SetLocalScale(engine::Vector3(a_fScale, a_fScale, a_fScale));
    }
}

void DinoParentalDinoItem::SetColors(const std::string& a_strHex) {
    engine::Color color = Helper::GetColorFromHex(a_strHex);
    if (engine::Image* selection = m_refSelectionImage.Get()) selection->SetColor(color);
    if (engine::Image* timer = m_refRadialTimerImage.Get()) timer->SetColor(color);
}

void DinoParentalDinoItem::OnPointerDown() {
    if (engine::Image* selection = m_refSelectionImage.Get()) selection->GetGameObject()->SetActive(true);
    // A completed picture does not start a second hold. The pressed flag also stays false, so the
    // matching release starts no fade.
    if (m_bIsPressedForEntireDuration) return;
    m_bIsPointerDown = true;
    // Stopping the earlier timer keeps two routines from filling the same image when a press
    // arrives without a release in between.
    StopCoroutine(PointerDownTimeCalculator);
    PointerDownTimeCalculator = StartCoroutine(StartCalculatingTime());
}

void DinoParentalDinoItem::OnPointerUp() {
    if (PointerDownTimeCalculator) {
        StopCoroutine(PointerDownTimeCalculator);
        PointerDownTimeCalculator = {};
    }
    // Fades only after an unfinished hold; a completed picture has to stay lit until the screen
    // decides.
    if (!m_bIsPressedForEntireDuration && m_bIsPointerDown) StartCoroutine(ResetSizeToZero());
    m_bIsPointerDown = false;
}

// Counts frame time while drawing progress as a fraction of the hold time, so half the time held
// shows a fill of 0.5. The first frame draws 0, because time is added after the wait.
engine::Routine DinoParentalDinoItem::StartCalculatingTime() {
    float time = 0;
    while (true) {
        SetHighlightScale(1);
        if (engine::Image* timer = m_refRadialTimerImage.Get()) {
            timer->SetFillAmount(time / DinoParentalUIHandler::TIME_TO_HOLD_BUTTON_TILL);
        }
        co_await engine::EndOfFrame();
        time += engine::Time::DeltaTime();
        if (time > DinoParentalUIHandler::TIME_TO_HOLD_BUTTON_TILL) break;
    }
    if (engine::Image* timer = m_refRadialTimerImage.Get()) timer->SetFillAmount(1);
    // The picture's own state is settled before the screen is told, since that call can start the
    // wrong flash on this same picture or finish the gate.
    m_bIsPressedForEntireDuration = true;
    PointerDownTimeCalculator = {};
    if (DinoParentalUIHandler* screen = m_refManager.Get()) screen->OnPressedItemForEntireDuration(m_iDinoItemIndex);
}

// Fades from the colors and fill found at the start, so a release halfway shrinks the timer from
// 0.5 and not from a full circle.
engine::Routine DinoParentalDinoItem::ResetSizeToZero() {
    engine::Color selectionColor = engine::Color::White();
    engine::Color timerColor = engine::Color::White();
    float fill = 0;
    if (engine::Image* s = m_refSelectionImage.Get()) selectionColor = s->GetColor();
    if (engine::Image* r = m_refRadialTimerImage.Get()) {
        timerColor = r->GetColor();
        fill = r->FillAmount();
    }
    float factor = 0;
    while (factor <= 1) {
        float t = engine::Mathf::Clamp01(factor);
        if (engine::Image* s = m_refSelectionImage.Get()) {
            engine::Color c = selectionColor;
            c.a = engine::Mathf::Lerp(selectionColor.a, 0, t);
            s->SetColor(c);
        }
        if (engine::Image* r = m_refRadialTimerImage.Get()) {
            engine::Color c = timerColor;
            c.a = engine::Mathf::Lerp(timerColor.a, 0, t);
            r->SetColor(c);
            r->SetFillAmount(engine::Mathf::Lerp(fill, 0, t));
        }
        co_await engine::EndOfFrame();
        // At a speed of 3 the fade lasts about a third of a second. With frames of 0.1 s the
        // factor runs 0, 0.3, 0.6, 0.9 and then 1.2, which ends the loop with a tenth of the alpha
        // still drawn; the lines below remove that rest.
        factor += FADE_SPEED * engine::Time::DeltaTime();
    }
    SetHighlightScale(0);
    // Alpha returns to 1 while scale and fill are 0, so nothing shows now but the next press
    // appears at full strength.
    selectionColor.a = 1;
    timerColor.a = 1;
    if (engine::Image* s = m_refSelectionImage.Get()) s->SetColor(selectionColor);
    if (engine::Image* r = m_refRadialTimerImage.Get()) {
        r->SetColor(timerColor);
        r->SetFillAmount(0);
    }
}

void DinoParentalDinoItem::RequestConvertToWrongAndReset() { StartCoroutine(ConvertToWrongAndReset()); }

// The order matters: the normal color returns only after the fade, so the picture fades out in the
// wrong color, and the flag is cleared last, so a completed picture takes no new hold before the
// reset is over. On a picture that was never pressed the highlight has scale 0 and no flash is
// seen.
engine::Routine DinoParentalDinoItem::ConvertToWrongAndReset() {
    SetColors(WRONG_COLOR_HEX);
    co_await engine::WaitForSeconds(WRONG_FLASH_SECONDS);
    co_await ResetSizeToZero();
    SetColors(NORMAL_COLOR_HEX);
    m_bIsPressedForEntireDuration = false;
}

// Leaves the completed flag and the highlight's scale as they are, so it shows only on a picture
// that is already lit.
void DinoParentalDinoItem::TurnGreen() {
    if (engine::Image* selection = m_refSelectionImage.Get()) selection->SetColor(engine::Color(0, 1, 0, 1));
    if (engine::Image* timer = m_refRadialTimerImage.Get()) timer->SetFillAmount(0);
}

}  // namespace Zentor::Dino
