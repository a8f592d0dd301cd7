/*
 * Fills the detail panel for one dinosaur and records how long it is looked at.
 * ShowSelectedDinoDetails starts the timer, adds the dinosaur's id to the catalogue record and
 * then sets the picture and texts. Hiding the panel or pausing the app adds the minutes to a
 * second list in the same record, so ids and times are meant to line up by position. Start
 * prepares the texts for localization and connects the back button.
 */
#include "globe/DinoCatalogueItemDetailView.h"

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoGameController.h"
#include "core/DinoMiscConstants.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/World.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/text/FloatText.h"
#include "globe/DinoDineController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Zentor::Dino {
namespace {

// Points into the live DinoDineController, so callers fetch it anew for each use instead of
// keeping it. Null means there is no controller, and the recording is then skipped while the panel
// works as usual.
DinoCatalogueModeAnalytics* CatalogueRecord() {
    DinoDineController* state = DinoDineController::Instance.Get();
    return state != nullptr ? &state->CatalogueModeAnalytics : nullptr;
}

void SetText(const engine::Ref<engine::Text>& a_refText, std::string a_strValue) {
    if (engine::Text* text = a_refText.Get()) text->SetText(std::move(a_strValue));
}

// Halves go to the even neighbour (the default rounding mode).
float RoundToWhole(float a_fValue) { return std::nearbyint(a_fValue); }

// Works byte by byte; the unsigned char parameter matters because std::tolower is undefined for
// negative char values.
std::string ToLower(std::string a_strText) {
    std::transform(a_strText.begin(), a_strText.end(), a_strText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return a_strText;
}

}  // namespace

// The names are plain strings, so renaming a C++ member does not change the name it is registered
// under.
void DinoCatalogueItemDetailView::Describe(engine::TypeBuilder<DinoCatalogueItemDetailView>& type) {
    type.Field("dinoDetailsItemPanel", &DinoCatalogueItemDetailView::dinoDetailsItemPanel)
        .Field("backBtn", &DinoCatalogueItemDetailView::backBtn)
        .Field("dinoImage", &DinoCatalogueItemDetailView::dinoImage)
        .Field("dinoName", &DinoCatalogueItemDetailView::dinoName)
        .Field("dinoProperty", &DinoCatalogueItemDetailView::dinoProperty)
        .Field("dinoLength", &DinoCatalogueItemDetailView::dinoLength)
        .Field("dinoHeight", &DinoCatalogueItemDetailView::dinoHeight)
        .Field("dinoWeight", &DinoCatalogueItemDetailView::dinoWeight)
        .Field("dinoFood", &DinoCatalogueItemDetailView::dinoFood)
        .Field("dinoFoodIcon", &DinoCatalogueItemDetailView::dinoFoodIcon)
        .Field("dinoWhereItLived", &DinoCatalogueItemDetailView::dinoWhereItLived)
        .Field("dinoWhenItLived", &DinoCatalogueItemDetailView::dinoWhenItLived)
        .Field("herbivorousFoodIcon", &DinoCatalogueItemDetailView::herbivorousFoodIcon)
        .Field("carnivorousFoodIcon", &DinoCatalogueItemDetailView::carnivorousFoodIcon)
        .Method("OnBackButtonClicked", &DinoCatalogueItemDetailView::OnBackButtonClicked)
        .Method("HideCatalogueItemDetailsPanel", &DinoCatalogueItemDetailView::HideCatalogueItemDetailsPanel);
}

// Metric lengths are shown as stored, so 12.5 gives "12.5 m"; feet are rounded to a whole number
// after the conversion.
std::string DinoCatalogueItemDetailView::LengthText(float a_fLengthInMeters, bool a_bMetric) {
    if (a_bMetric) return engine::FloatText::Shortest(a_fLengthInMeters) + " m";
    return engine::FloatText::Shortest(RoundToWhole(a_fLengthInMeters * DinoMiscConstants::MeterToFeetRatio)) + " Ft";
}

std::string DinoCatalogueItemDetailView::HeightText(float a_fHeightInMeters, bool a_bMetric) {
    return LengthText(a_fHeightInMeters, a_bMetric);
}

// The weight comes in pounds, while length and height come in meters, so here it is the metric
// branch that converts. Below 1 kg one decimal is kept, as a whole number would turn small weights
// into 0: 0.34 kg becomes 3.4, then 3, then "0.3 kgs". From 1 kg up it is rounded to a whole
// number, so 907.2 gives "907 kgs".
std::string DinoCatalogueItemDetailView::WeightText(float a_fWeightInPounds, bool a_bMetric) {
    if (!a_bMetric) return engine::FloatText::Shortest(a_fWeightInPounds) + " lbs";
    const float kilograms = a_fWeightInPounds * DinoMiscConstants::LBStoKGsRatio;
    const float shown = kilograms < 1 ? static_cast<float>(std::nearbyint(static_cast<double>(kilograms) * 10.0) / 10.0)
                                      : RoundToWhole(kilograms);
    return engine::FloatText::Shortest(shown) + " kgs";
}

void DinoCatalogueItemDetailView::Start() {
    // The list holds the addresses of the members, so the references are not copied; texts that
    // are not set are skipped.
    for (const auto* text : {&dinoName, &dinoProperty, &dinoLength, &dinoHeight, &dinoWeight, &dinoFood,
                             &dinoWhereItLived, &dinoWhenItLived}) {
        if (engine::Text* target = text->Get()) TextLocalizationExtension::AddDynamicLocalizationText(target);
    }
    if (engine::Button* button = backBtn.Get()) {
        button->OnClick().AddListener(this, &DinoCatalogueItemDetailView::OnBackButtonClicked);
    }
}

void DinoCatalogueItemDetailView::ShowSelectedDinoDetails(const std::shared_ptr<DinoData>& dinoData,
                                                          const std::shared_ptr<DinoCatalogueData>& a_refDinoCatalogueData,
                                                          const std::shared_ptr<engine::Sprite>& dinoSprite) {
    // Leaves before the timer and the record are touched, so a missing dinosaur adds no id.
    if (dinoData == nullptr) return;
    // A new stopwatch makes the time count from zero for this dinosaur.
    stopWatch = engine::Stopwatch();
    stopWatch.Start();
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) {
        record->ListOfModelIDsClickedForDetails.push_back(dinoData->UniqueID);
    }
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        if (DinoSessionInfoAnalyticsData* session = controller->SessionInfoAnalytics()) {
            session->UpdateLifeTimeCatalogueModelsSeen();
        }
    }

    // OnApplicationPause takes a set selectedDinoData as the sign that a viewing is running.
    selectedDinoData = dinoData;
    dinoCatalogueData = a_refDinoCatalogueData;
    if (engine::Image* image = dinoImage.Get()) image->SetSprite(dinoSprite);

    SetText(dinoName, dinoData->Title);
    SetText(dinoProperty, dinoData->IntroLine1);

    // Read once, so that all three sizes use the same system of units.
    const bool metric = LanguageManager::IsCurrLanguageUsesMetric();
    SetText(dinoLength, LengthText(dinoData->Length, metric));
    SetText(dinoHeight, HeightText(dinoData->Height, metric));
    SetText(dinoWeight, WeightText(dinoData->Weight, metric));

    SetText(dinoFood, dinoData->DietAnswer);
    if (engine::Image* icon = dinoFoodIcon.Get()) {
        // Lower-casing lets "Herbivore" match the constant; every other diet text gets the
        // carnivorous icon.
        icon->SetSprite(ToLower(dinoData->DietAnswer) == HERBIVORE_DIET ? herbivorousFoodIcon : carnivorousFoodIcon);
    }

    SetText(dinoWhereItLived, dinoData->Location);
    SetText(dinoWhenItLived, dinoData->TimePeriod);

    // Shown last, when the picture and the texts are already in place.
    if (engine::GameObject* panel = dinoDetailsItemPanel.Get()) panel->SetActive(true);
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

void DinoCatalogueItemDetailView::OnBackButtonClicked() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayGenericButtonClickAudio();
    HideCatalogueItemDetailsPanel();
}

// Closes one viewing. The minutes must be read before Reset clears them, and the timer is stopped
// even when there is no record to write to.
void DinoCatalogueItemDetailView::RecordViewingTime() {
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) {
        record->ListOfTimeSpentPerModelInDetailView.push_back(static_cast<float>(stopWatch.TotalMinutes()));
    }
    stopWatch.Stop();
    stopWatch.Reset();
}

// Also registered by name and so callable without the back button, which is why the time is
// recorded here and not in OnBackButtonClicked. It destroys the whole game object, so the panel
// cannot be shown again through this component.
void DinoCatalogueItemDetailView::HideCatalogueItemDetailsPanel() {
    // Two presses in one frame would record the viewing twice.
    if (m_bIsHidden) return;
    m_bIsHidden = true;
    RecordViewingTime();
    engine::Destroy(GetGameObject());
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

// Splits a viewing at a pause so that time in the background is not counted. Two minutes, a pause
// and one more minute give the same id twice, with the times 2 and 1. Nothing happens before a
// dinosaur is shown or after the panel is hidden.
void DinoCatalogueItemDetailView::OnApplicationPause(bool a_bPaused) {
    if (selectedDinoData == nullptr || m_bIsHidden) return;
    if (a_bPaused) {
        RecordViewingTime();
        return;
    }
    stopWatch = engine::Stopwatch();
    stopWatch.Start();
    if (DinoCatalogueModeAnalytics* record = CatalogueRecord()) {
        record->ListOfModelIDsClickedForDetails.push_back(selectedDinoData->UniqueID);
    }
}

}  // namespace Zentor::Dino
