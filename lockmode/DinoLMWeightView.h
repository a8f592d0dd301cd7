#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "lockmode/LMTitleTabView.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

class CustomTabButtonView;

// The weight quiz of the first mode: the dinosaur's weight beside a reference object's, and
// one round button per answer: how many reference objects weigh as much as the dinosaur. A
// wrong answer flashes coral and returns to one picture; the right one shows the sentence,
// says it and completes the tab.
class DinoLMWeightView : public LMTitleTabView {
public:
    static void Describe(engine::TypeBuilder<DinoLMWeightView>& type);
    static bool& PlayedHelperAudio();

    static inline const std::string HELPER_AUDIO_PREF_KEY = "Mode1_WeightHelperAudio";
    static inline const std::string MATCH_ITEM_TEMPLATE = "HeightMatchItem";
    static inline const std::string OPTION_BUTTON_TEMPLATE = "CircleOptionButton";
    static constexpr float RIGHT_FEEDBACK_SECONDS = 0.5f;
    static constexpr float WRONG_FEEDBACK_SECONDS = 2.0f;
    static constexpr float SENTENCE_DELAY_SECONDS = 0.7f;

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> comparePanel;
    engine::Ref<engine::GameObject> buttonsPanel;
    engine::Ref<engine::Text> dinoWeightText;
    engine::Ref<engine::Text> compareWeightText;

    bool allowInteraction = false;
    int noOfItemsToCompare = 1;
    int correctAnswer = 0;
    engine::RoutineHandle loadMatches;
    std::shared_ptr<engine::Sprite> spriteToShowForComparison;

    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void SetTitleText(const std::string& msg);
    void SelectedOption(CustomTabButtonView* buttonView, int optionSelected);
    void LoadCompareItem(const std::shared_ptr<engine::TemplateAsset>& a_refTemplate);
    void ClearCompareItem();
    void PlayHelperAuido();

    // A weight in kilograms as the tab writes it: to one decimal below 1 kg, else whole (halves
    // to the even neighbour), without a decimal part when whole.
    static std::string KilogramsText(float a_fPounds);

protected:
    void Prepare() override;

private:
    engine::Routine LoadData();
    engine::Routine LoadMatchItems();
    engine::Routine ShowClickFeedback(CustomTabButtonView* buttonView, bool success);
    void SetWeightTexts(float a_fReferencePounds);
    void SetGridCellSize(float a_fSide);
    void LoadOneCompareItem();
};

}  // namespace Zentor::Dino
