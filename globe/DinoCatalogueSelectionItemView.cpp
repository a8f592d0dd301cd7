/*
 * Sets up one grid tile and plays its reveal. SetupCatalogueSelectionItemView loads the dinosaur
 * and its catalogue entry, finds the tile's children by name and picks one of three states:
 * locked, revealed, or unlocked but not yet revealed. The last one starts BounceDinoAndReveal,
 * which fades the picture in and stores the entry as revealed, so later setups skip the animation.
 * A press goes to the catalogue view with the data and the picture.
 */
#include "globe/DinoCatalogueSelectionItemView.h"

#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FieldCodec.h"
#include "globe/DinoCatalogueView.h"
#include "globe/LoadCatalogueData.h"

#include <algorithm>
#include <cctype>

namespace Zentor::Dino {
namespace {

std::string ToLower(std::string a_strText) {
    std::transform(a_strText.begin(), a_strText.end(), a_strText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a_strText;
}

// Picks the size by screen shape and language: a ratio of 1.78 gives 92 for English and 65 for
// other languages, a ratio of 1.33 gives 53 and 40.
float NameFontSize() {
    const bool english = LanguageManager::CurrentLanguage() == DinoLanguages::English;
    if (Helper::GetAspectRatio() >= 1.6f) return english ? 92.0f : 65.0f;
    return english ? 53.0f : 40.0f;
}

}  // namespace

void DinoCatalogueSelectionItemView::Describe(engine::TypeBuilder<DinoCatalogueSelectionItemView>& type) {
    type.Method("OnCatalogueItemClick", &DinoCatalogueSelectionItemView::OnCatalogueItemClick);
}

// Fails when the dinosaur has no record or its picture cannot be loaded. In the second case the
// name and the click listener are already set but no look has been chosen, so the caller should
// not treat the tile as ready.
bool DinoCatalogueSelectionItemView::SetupCatalogueSelectionItemView(DinoCatalogueView* a_refView,
                                                                     const std::string& dinoModelKey) {
    dinoCatalogueView = engine::Ref<DinoCatalogueView>(a_refView);
    dinoData = DinoDataHandler::GetDinoData(dinoModelKey);
    if (dinoData == nullptr) {
        // The catalogue keeps entries of dinosaurs the current table no longer has.
        engine::Debug::LogWarning(
            "WWWWWWWWWW :: [DinoCatalogueSelectionItemView/SetupCatalogueSelectionItemView] : No dinosaur record for : " +
            dinoModelKey);
        return false;
    }
    dinoCatalogueData = DinoDataHandler::GetDinoCatalogueData(dinoData->ModelKey);

    engine::Transform* tile = GetTransform();
    if (engine::Transform* image = Helper::FindDeepChild(tile, ITEM_IMAGE_NAME)) {
        itemImage = engine::Ref<engine::Image>(image->GetComponent<engine::Image>());
    }
    if (engine::Transform* name = Helper::FindDeepChild(tile, ITEM_NAME_NAME)) {
        itemName = engine::Ref<engine::Text>(name->GetComponent<engine::Text>());
    }
    itemBtn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (engine::Text* text = itemName.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);

    if (engine::Button* button = itemBtn.Get()) {
        // Clearing first keeps a repeated setup from handling one press twice.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, &DinoCatalogueSelectionItemView::OnCatalogueItemClick);
    }

    if (engine::GameObject* holder = Helper::GetChildObjectFromName(GetGameObject(), REVEAL_PARTICLES_NAME, true)) {
        m_refParticleRevealHolder = engine::Ref<engine::GameObject>(holder);
        m_refParticleSystem = engine::Ref<engine::ParticleSystem>(holder->GetComponentInChildren<engine::ParticleSystem>(true));
    }

    if (engine::Text* text = itemName.Get()) {
        // A locked dinosaur's name is not filled in, so the text stays as the tile came; the font
        // size is set either way.
        if (!dinoCatalogueData->IsLocked) text->SetText(dinoData->Title);
        text->SetFontSize(NameFontSize());
    }

    if (engine::Image* image = itemImage.Get()) {
        auto sprite = LoadCatalogueData::LoadDinoSprite(ToLower(dinoData->ModelKey));
        if (sprite == nullptr) return false;
        image->SetSprite(sprite);
        engine::RectTransform* rect = image->GetRectTransform();
        const engine::Rect spriteRect = sprite->GetRect();
        // The size checks keep the divisions below from dividing by zero.
        if (dinoCatalogueData->IsLocked && rect != nullptr && spriteRect.width > 0 && spriteRect.height > 0) {
            // The locked look is drawn from the packed part of the picture only.
            const engine::Vector2 size = rect->Size();
            const engine::Rect textureRect = sprite->TextureRect();
            const float w = size.x;
            const float h = size.y;
            // Half the tile's size minus half the size the packed part takes up in it, and across
            // also half of that part's x. With a 200 x 100 tile, a 400 x 200 sprite and a packed
            // part of 300 x 160 at x 20, this gives 100 - 75 - 10 = 15 across and 50 - 40 = 10 up.
            const engine::Vector2 offset(w / 2 - (textureRect.width / spriteRect.width) * w / 2 - textureRect.x / 2,
                                         h / 2 - (textureRect.height / spriteRect.height) * h / 2);
            rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
        }
    }

    // Locked tiles leave before the material is copied, so they write their 1 to the material they
    // share; the copy is made before an unlocked tile sets its own amount.
    if (dinoCatalogueData->IsLocked) {
        SetParticleHolderActive(false);
        SetLockedUI();
        return true;
    }

    // This tile's fade must not reach the other tiles sharing the material.
    if (engine::Image* image = itemImage.Get()) {
        if (auto material = image->GetMaterial()) image->SetMaterial(std::make_shared<engine::Material>(*material));
    }

    if (dinoCatalogueData->IsRevealed) {
        SetRevealedUI();
        SetParticleHolderActive(false);
    } else {
        // The reveal starts from the locked look, and the particle holder is switched on before
        // the routine plays the particles in it.
        SetLockedUI();
        SetParticleHolderActive(true);
        StartCoroutine(BounceDinoAndReveal());
    }
    return true;
}

void DinoCatalogueSelectionItemView::SetEffectAmount(float a_fValue) {
    engine::Image* image = itemImage.Get();
    if (image == nullptr) return;
    if (auto material = image->GetMaterial()) material->SetFloat(EFFECT_AMOUNT_PROPERTY, a_fValue);
}

void DinoCatalogueSelectionItemView::SetButtonInteractable(bool a_bInteractable) {
    if (engine::Button* button = itemBtn.Get()) button->SetInteractable(a_bInteractable);
}

void DinoCatalogueSelectionItemView::SetParticleHolderActive(bool a_bActive) {
    if (engine::GameObject* holder = m_refParticleRevealHolder.Get()) holder->SetActive(a_bActive);
}

// The button stays usable on a locked tile, so its press reaches the view as well, together with
// the entry that says it is locked.
void DinoCatalogueSelectionItemView::SetLockedUI() {
    SetEffectAmount(1);
    SetButtonInteractable(true);
}

void DinoCatalogueSelectionItemView::SetRevealedUI() {
    SetEffectAmount(0);
    SetButtonInteractable(true);
}

void DinoCatalogueSelectionItemView::OnCatalogueItemClick() {
    DinoCatalogueView* view = dinoCatalogueView.Get();
    if (view == nullptr) return;
    engine::Image* image = itemImage.Get();
    view->OnSelectDino(dinoData, dinoCatalogueData, image != nullptr ? image->GetSprite() : nullptr);
}

// Runs strictly in turn: half a second growing to 1.2 times the size, the particles and a fade of
// about two seconds, then 0.2 seconds back to the starting scale.
engine::Routine DinoCatalogueSelectionItemView::BounceDinoAndReveal() {
    engine::Image* image = itemImage.Get();
    const engine::Vector3 start = image != nullptr ? image->GetTransform()->LocalScale() : engine::Vector3::One();
    const engine::Vector3 grown = start * 1.2f;
    co_await Bounce(start, grown, 0.5f);
    if (engine::ParticleSystem* particles = m_refParticleSystem.Get()) particles->Play();
    co_await RevealDinoItem();
    co_await Bounce(grown, start, 0.2f);
}

// Moves the scale in a straight line over a_fDuration seconds, which must be above zero. The last
// frame can overshoot, so progress is clamped: with 0.5 seconds and frames of 0.2 it runs 0.4,
// 0.8, 1.2, and the last counts as 1.
engine::Routine DinoCatalogueSelectionItemView::Bounce(engine::Vector3 a_vStart, engine::Vector3 a_vTarget,
                                                       float a_fDuration) {
    float progress = 0;
    while (progress < 1) {
        progress += engine::Time::DeltaTime() / a_fDuration;
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // Fetched again each frame, because the image may be gone after a wait.
        if (engine::Image* image = itemImage.Get()) {
            image->GetTransform()->SetLocalScale(a_vStart + (a_vTarget - a_vStart) * t);
        }
        co_await engine::EndOfFrame();
    }
    if (engine::Image* image = itemImage.Get()) image->GetTransform()->SetLocalScale(a_vTarget);
}

engine::Routine DinoCatalogueSelectionItemView::RevealDinoItem() {
    // Presses are blocked for the length of the fade; SetRevealedUI allows them again.
    SetButtonInteractable(false);
    co_await engine::EndOfFrame();
    float amount = 1;
    while (amount >= 0) {
        // Halving the frame time makes the fade from 1 to 0 last about two seconds. The loop ends
        // only once the amount is below 0, and SetRevealedUI then sets it to exactly 0.
        amount -= engine::Time::DeltaTime() / 2;
        SetEffectAmount(amount);
        co_await engine::EndOfFrame();
    }
    // Stored only after the whole fade, so a reveal cut short stays unrevealed and plays again at
    // the next setup.
    dinoCatalogueData->IsRevealed = true;
    DinoDataHandler::UpdateDinoCatalogueData(dinoData->ModelKey, dinoCatalogueData);
    SetRevealedUI();
}

}  // namespace Zentor::Dino
