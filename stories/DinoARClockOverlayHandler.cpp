/*
 * Prepares the find step's overlay, then fades it away. RequestStartInitialAnimation stores the
 * manager, loads the picture for the time period and makes sure there is a card, then starts the
 * fade routine. That routine hands control back to the manager through ShowARStar once the picture
 * is gone. A missing picture doesn't hold this up: the wait still runs its full time.
 */
#include "stories/DinoARClockOverlayHandler.h"

#include "core/DinoDataHandler.h"
#include "core/DinoMiscConstants.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Image.h"
#include "globe/DinoToFindUI.h"
#include "stories/DinoStoriesARUIManager.h"

#include <algorithm>

namespace Zentor::Dino {

void DinoARClockOverlayHandler::Describe(engine::TypeBuilder<DinoARClockOverlayHandler>& type) {
    type.Field("m_refTimePeriodLastFrameOverlay", &DinoARClockOverlayHandler::m_refTimePeriodLastFrameOverlay)
        .Field("m_refDinoARToFindHolder", &DinoARClockOverlayHandler::m_refDinoARToFindHolder);
}

void DinoARClockOverlayHandler::RequestStartInitialAnimation(DinoStoriesARUIManager* a_refManager,
                                                             DinoTimePeriod a_eTimePeriod,
                                                             const std::string& a_strDinoKey) {
    m_refManager = engine::Ref<DinoStoriesARUIManager>(a_refManager);
    if (engine::Image* picture = m_refTimePeriodLastFrameOverlay.Get()) {
        picture->SetSprite(engine::Resources::Load<engine::Sprite>(TIME_PERIOD_PICTURE_FOLDER + ToString(a_eTimePeriod)));
    }
    // A card that is still alive is kept as it is, so a repeated request neither stacks a second
    // one nor sets new text on it.
    if (!m_refDinoToFindUI.IsAlive()) {
        engine::GameObject* holder = m_refDinoARToFindHolder.Get();
        engine::GameObject* card = engine::Instantiate(DinoMiscConstants::DINO_AR_DINO_TO_FIND_TEMPLATE_NAME,
                                                       holder != nullptr ? holder->GetTransform() : GetTransform());
        if (DinoToFindUI* ui = card != nullptr ? card->GetComponent<DinoToFindUI>() : nullptr) {
            m_refDinoToFindUI = engine::Ref<DinoToFindUI>(ui);
            auto record = DinoDataHandler::GetDinoData(a_strDinoKey);
            // Without a record for the key the card gets an empty title.
            ui->Init(a_strDinoKey, record != nullptr ? record->Title : std::string());
        }
    }
    StartCoroutine(StartInitialAnimation());
}

engine::Routine DinoARClockOverlayHandler::StartInitialAnimation() {
    engine::Image* picture = m_refTimePeriodLastFrameOverlay.Get();
    const engine::Color from = picture != nullptr ? picture->GetColor() : engine::Color::White();
    engine::Color to = from;
    to.a = 0;
    float timer = 0;
    while (timer <= 1) {
        timer += engine::Time::DeltaTime();
        // The last frame can pass 1 second; clamping ends the fade at exactly alpha 0. From alpha
        // 1, a timer of 0.25 gives 0.75.
        const float t = std::clamp(timer, 0.0f, 1.0f);
        // Looked up again each frame, because the image may be destroyed while the routine waits.
        if (engine::Image* image = m_refTimePeriodLastFrameOverlay.Get()) image->SetColor(from + (to - from) * t);
        co_await engine::EndOfFrame{};
    }
    if (engine::Image* image = m_refTimePeriodLastFrameOverlay.Get()) image->GetGameObject()->SetActive(false);
    if (DinoStoriesARUIManager* manager = m_refManager.Get()) manager->ShowARStar();
}

}  // namespace Zentor::Dino
