/*
 * Raises a panel from below its resting place, marks the dinosaur's period on it, plays its
 * narration and reports to the manager, then lowers it again when asked. Init stores the manager
 * and the data before it starts BringUIUp, because that routine reads both. BringUIUp and LerpOut
 * share Slide for the movement, and each ends with its own callback to the manager.
 */
#include "lockmode/DinoLMTimePeriodUI.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "lockmode/DinoLMTimePeriodUIItem.h"

namespace Zentor::Dino {

void DinoLMTimePeriodUI::Describe(engine::TypeBuilder<DinoLMTimePeriodUI>& type) {
    type.Field("m_lstTimePeriodUIItems", &DinoLMTimePeriodUI::m_lstTimePeriodUIItems);
}

void DinoLMTimePeriodUI::Init(IDinoLockModeUI* a_refManager, std::shared_ptr<DinoData> a_refDinoData) {
    m_refManager = InterfaceRef<IDinoLockModeUI>(a_refManager);
    m_refDinoData = std::move(a_refDinoData);
    // A period without a mark selects nothing.
    if (DinoLMTimePeriodUIItem* item = GetItemFromTimePeriod()) item->ShowSelectedToggle();
    StartCoroutine(BringUIUp());
}

void DinoLMTimePeriodUI::RequestLerpOut() { StartCoroutine(LerpOut()); }

DinoLMTimePeriodUIItem* DinoLMTimePeriodUI::GetItemFromTimePeriod() const {
    if (m_refDinoData == nullptr) return nullptr;
    const DinoTimePeriod period = m_refDinoData->GetTimePeriodEnum();
    for (const auto& ref : m_lstTimePeriodUIItems) {
        DinoLMTimePeriodUIItem* item = ref.Get();
        if (item != nullptr && item->TimePeriod() == period) return item;
    }
    return nullptr;
}

engine::Routine DinoLMTimePeriodUI::Slide(engine::Vector2 start, engine::Vector2 goal) {
    float timer = 0;
    // timer is the covered fraction of the way: at a SLIDE_SPEED of 1.5 it passes 1 after about
    // 0.67 seconds.
    while (timer <= 1) {
        engine::RectTransform* rect = GetGameObject()->GetRectTransform();
        if (rect == nullptr) co_return;
        rect->SetAnchoredPosition(start + (goal - start) * engine::Mathf::Clamp01(timer));
        co_await engine::EndOfFrame();
        timer += engine::Time::DeltaTime() * SLIDE_SPEED;
    }
    co_await engine::NextFrame();
    // The loop can end short of the goal: after a step at 0.98 the timer may jump to 1.005, so the
    // exact end position is set here.
    if (engine::RectTransform* rect = GetGameObject()->GetRectTransform()) rect->SetAnchoredPosition(goal);
}

engine::Routine DinoLMTimePeriodUI::BringUIUp() {
    engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    if (rect == nullptr) co_return;
    const float x = rect->AnchoredPosition().x;
    // One panel height below the resting place at y 0: a panel 400 high starts at -400.
    const engine::Vector2 start{x, -rect->Size().y};
    rect->SetAnchoredPosition(start);
    co_await Slide(start, {x, 0});

    const std::string key = m_refDinoData != nullptr ? m_refDinoData->ModelKey : std::string();
    if (auto clip = engine::Resources::Load<engine::AudioClip>(key + "/" + key + "_time_period")) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
        // The manager hears back half a second after the clip; with no clip loaded it hears as
        // soon as the slide ends.
        co_await engine::WaitForSeconds(clip->Length() + 0.5);
    }
    if (IDinoLockModeUI* manager = m_refManager.Get()) manager->OnTimePeriodUIShown();
}

engine::Routine DinoLMTimePeriodUI::LerpOut() {
    engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    if (rect == nullptr) co_return;
    const engine::Vector2 start = rect->AnchoredPosition();
    co_await Slide(start, {start.x, -rect->Size().y});
    if (IDinoLockModeUI* manager = m_refManager.Get()) manager->OnTimePeriodUIRemoved();
}

}  // namespace Zentor::Dino
