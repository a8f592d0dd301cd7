/*
 * Builds the scrolling language list and turns button taps into a result for the language handler.
 * Init creates the items and marks the one for the current language; taps then move the highlight
 * without changing the language. Done either finishes directly or swaps in a confirm panel, from
 * which confirm finishes and cancel returns to the list. Once a result is handed over, the handler
 * removes this screen.
 */
#include "services/LanguageSelectionUI.h"

#include "core/AudioManager.h"
#include "core/LanguageManager.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "services/AssetBundleManager.h"
#include "services/DinoHelpHandler.h"
#include "services/LanguageSelectionHandler.h"
#include "services/LanguageSelectionItemUI.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zentor::Dino {
namespace {

// Listeners that act only while the screen lives.
void Bind(const engine::Ref<engine::Button>& a_refButton, LanguageSelectionUI* a_refScreen,
          void (LanguageSelectionUI::*a_pMethod)()) {
    engine::Button* button = a_refButton.Get();
    if (button == nullptr) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(a_refScreen, a_pMethod);
}

void SetActive(const engine::Ref<engine::GameObject>& a_refObject, bool a_bActive) {
    if (engine::GameObject* object = a_refObject.Get()) object->SetActive(a_bActive);
}

}  // namespace

void LanguageSelectionUI::Describe(engine::TypeBuilder<LanguageSelectionUI>& type) {
    type.Field("languageSelectionPanel", &LanguageSelectionUI::languageSelectionPanel)
        .Field("languageConfirmPanel", &LanguageSelectionUI::languageConfirmPanel)
        .Field("languageSelectionParent", &LanguageSelectionUI::languageSelectionParent)
        .Field("backButton", &LanguageSelectionUI::backButton)
        .Field("helpButton", &LanguageSelectionUI::helpButton)
        .Field("doneButton", &LanguageSelectionUI::doneButton)
        .Field("confirmButton", &LanguageSelectionUI::confirmButton)
        .Field("cancelButton", &LanguageSelectionUI::cancelButton)
        .Field("langScrollRect", &LanguageSelectionUI::langScrollRect)
        .Field("bottomHintUI", &LanguageSelectionUI::bottomHintUI)
        .Field("m_refLeftArrow", &LanguageSelectionUI::m_refLeftArrow)
        .Field("m_refRightArrow", &LanguageSelectionUI::m_refRightArrow)
        .Method("Init", &LanguageSelectionUI::Init)
        .Method("OnDoneClicked", &LanguageSelectionUI::OnDoneClicked)
        .Method("OnConfirmClicked", &LanguageSelectionUI::OnConfirmClicked)
        .Method("OnCancelClicked", &LanguageSelectionUI::OnCancelClicked)
        .Method("OnBackClicked", &LanguageSelectionUI::OnBackClicked)
        .Method("OnHelpClicked", &LanguageSelectionUI::OnHelpClicked);
}

void LanguageSelectionUI::Init(bool a_bFirstTimeSetup) {
    // The lists and the selection start empty, so the row and column numbers below count from 0
    // for this set of items.
    languageSelectionItems.clear();
    m_lstItemUIs.clear();
    currSelectedLanguageSelectionItemUI.Reset();

    auto itemTemplate = engine::Resources::Load<engine::TemplateAsset>(LANGUAGE_ITEM_TEMPLATE_NAME);
    auto languageItems = LanguageManager::languageItems();
    engine::RectTransform* parent = languageSelectionParent.Get();
    if (itemTemplate != nullptr && languageItems != nullptr) {
        float smallestFontSize = 0;
        for (const LanguageSelectionItem& entry : languageItems->languageSelectionItems) {
            // Hidden languages are skipped before an index is taken, so they leave no gap in the
            // grid.
            if (!entry.showOnSelection) continue;
            engine::GameObject* itemObject = engine::Instantiate(itemTemplate, parent);
            LanguageSelectionItemUI* item = itemObject != nullptr ? itemObject->GetComponent<LanguageSelectionItemUI>() : nullptr;
            if (item == nullptr) continue;
            // Named after its language, so each item can be told apart on screen.
            itemObject->SetName(ToString(entry.dinoLanguage));
            // Layout groups do not place children here: the two rows are laid out by hand.
            const size_t index = m_lstItemUIs.size();
            if (engine::RectTransform* rect = itemObject->GetRectTransform()) {
                // Items fill one column from top to bottom before the next begins. With two rows,
                // index 5 lands in column 2 (5 / 2) and row 1 (5 % 2), which is the lower place in
                // the third column.
                const float column = static_cast<float>(index / ROW_COUNT);
                const float row = static_cast<float>(index % ROW_COUNT);
                const float rowHeight = CONTENT_HEIGHT / ROW_COUNT;
                rect->SetAnchorMin(engine::Vector2(0, 1));
                rect->SetAnchorMax(engine::Vector2(0, 1));
                // The anchor is the parent's top left corner, so y is negative to go down. The
                // added half aims at the middle of a cell: column 2, row 1 gives 2.5 column widths
                // across and 1.5 row heights down.
                rect->SetAnchoredPosition(engine::Vector2(ITEM_COLUMN_WIDTH * (column + 0.5f), -rowHeight * (row + 0.5f)));
            }
            item->Init(entry, this);
            languageSelectionItems.push_back(entry);
            m_lstItemUIs.emplace_back(item);
            const float fontSize = item->GetFontSize();
            // The first item seeds the minimum, since the starting 0 would otherwise always win.
            // Sizes 40, 32 and 36 give 40, then 32, then 32.
            smallestFontSize = index == 0 ? fontSize : std::min(smallestFontSize, fontSize);
            // Matches the item that highlighted itself in its own Setup, so the first tap on
            // another language knows which highlight to clear. If the current language is not
            // listed, nothing is selected.
            if (entry.dinoLanguage == LanguageManager::CurrentLanguage()) {
                currSelectedLanguageSelectionItemUI = engine::Ref<LanguageSelectionItemUI>(item);
            }
        }
        // A second pass is needed because the smallest size is known only once every item exists;
        // all names then share it.
        for (auto& itemRef : m_lstItemUIs) {
            if (LanguageSelectionItemUI* item = itemRef.Get()) item->SetFontSize(smallestFontSize);
        }
    }

    if (engine::ScrollRect* scroll = langScrollRect.Get()) {
        // Rounded up so that a half-filled last column still has room: five items give 2.5, so
        // three columns. The factor 0.5 stands for two rows and has to change together with
        // ROW_COUNT.
        const float columns = std::ceil(static_cast<float>(m_lstItemUIs.size()) * 0.5f);
        scroll->SetContentSize(engine::Vector2(columns * ITEM_COLUMN_WIDTH, CONTENT_HEIGHT));
        scroll->OnValueChanged().RemoveAllListeners();
        scroll->OnValueChanged().AddListener(this, &LanguageSelectionUI::OnScrollViewChanged);
        scroll->SetNormalizedPosition(engine::Vector2(0, 0));
        // Called directly so the arrows are right from the start, even if setting the position
        // raised no change event.
        OnScrollViewChanged(scroll->NormalizedPosition());
    }

    // The first set-up offers no way back and shows the bottom hint in its place.
    if (engine::Button* back = backButton.Get()) back->GetGameObject()->SetActive(!a_bFirstTimeSetup);
    SetActive(bottomHintUI, a_bFirstTimeSetup);

    Bind(backButton, this, &LanguageSelectionUI::OnBackClicked);
    Bind(helpButton, this, &LanguageSelectionUI::OnHelpClicked);
    Bind(doneButton, this, &LanguageSelectionUI::OnDoneClicked);
    Bind(confirmButton, this, &LanguageSelectionUI::OnConfirmClicked);
    Bind(cancelButton, this, &LanguageSelectionUI::OnCancelClicked);
    ShowConfirmPanel(false);
}

void LanguageSelectionUI::SelectedLanguageItem(LanguageSelectionItemUI* a_refItem) {
    // A tap on the item already chosen changes nothing.
    if (a_refItem == nullptr || currSelectedLanguageSelectionItemUI.Get() == a_refItem) return;
    if (LanguageSelectionItemUI* previous = currSelectedLanguageSelectionItemUI.Get()) previous->SetAsSelected(false);
    a_refItem->SetAsSelected(true);
    currSelectedLanguageSelectionItemUI = engine::Ref<LanguageSelectionItemUI>(a_refItem);
}

void LanguageSelectionUI::OnScrollViewChanged(engine::Vector2 a_vPosition) {
    SetActive(m_refLeftArrow, a_vPosition.x >= 0.1f);
    SetActive(m_refRightArrow, a_vPosition.x <= 0.9f);
}

// Falls back to the current language when no item is selected, so that Done then counts as no
// change.
DinoLanguages LanguageSelectionUI::HighlightedLanguage() const {
    const LanguageSelectionItemUI* item = currSelectedLanguageSelectionItemUI.Get();
    return item != nullptr ? item->DinoLanguage() : LanguageManager::CurrentLanguage();
}

void LanguageSelectionUI::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
}

// The two panels are switched as a pair, so exactly one of those present is visible.
void LanguageSelectionUI::ShowConfirmPanel(bool a_bShow) {
    SetActive(languageSelectionPanel, !a_bShow);
    SetActive(languageConfirmPanel, a_bShow);
}

void LanguageSelectionUI::OnDoneClicked() {
    PlayClick();
    const DinoLanguages highlighted = HighlightedLanguage();
    // The confirm panel appears only for a language that differs from the current one, is not
    // English, and for which the bundle manager answers with something other than English. In
    // every other case the flow ends at once, including when the choice did not change.
    if (highlighted != LanguageManager::CurrentLanguage() && highlighted != DinoLanguages::English &&
        AssetBundleManager::Instance()->HasOtherLanguageDataDownloaded(highlighted) != DinoLanguages::English) {
        ShowConfirmPanel(true);
        return;
    }
    LanguageSelectionHandler::OnLanguageSetupDone(false, highlighted);
}

void LanguageSelectionUI::OnConfirmClicked() {
    PlayClick();
    // The highlight is read again instead of being remembered from Done. The list is hidden while
    // the confirm panel shows, so it is still the language that was to be confirmed.
    LanguageSelectionHandler::OnLanguageSetupDone(false, HighlightedLanguage());
}

void LanguageSelectionUI::OnCancelClicked() {
    PlayClick();
    // Only the panels change back; the highlight stays on the language that was picked.
    ShowConfirmPanel(false);
}

void LanguageSelectionUI::OnBackClicked() {
    PlayClick();
    // Passing the current language discards the highlighted one: the handler sees no change and
    // reports back clicked, not changed.
    LanguageSelectionHandler::OnLanguageSetupDone(true, LanguageManager::CurrentLanguage());
}

void LanguageSelectionUI::OnHelpClicked() {
    PlayClick();
    DinoHelpHandler::ShowHelpUI(true, false);
}

}  // namespace Zentor::Dino
