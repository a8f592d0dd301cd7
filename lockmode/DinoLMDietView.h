#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "lockmode/LMTitleTabView.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class PointerEventData;
class Sprite;
}  // namespace engine

namespace Zentor::Dino {

class DragHandler;

// The favourite-food quiz of the second mode: the record's question with a blank, and three
// food cards that fall in. The child drags one to the marker over the dinosaur's mouth; the
// answer is written into the blank, green when right (the dinosaur then eats and the tab is
// complete), coral when wrong (the card flies back and the question returns).
class DinoLMDietView : public LMTitleTabView {
public:
    static void Describe(engine::TypeBuilder<DinoLMDietView>& type);
    static bool& PlayedHelperAudio();

    static inline const std::string HELPER_AUDIO_PREF_KEY = "Mode1_DietHelperAudio";
    static inline const std::string QUESTION_COLOR_TAG = "<color=#627D93>";
    static inline const std::string RIGHT_COLOR_TAG = "<color=#359335>";
    static inline const std::string WRONG_COLOR_TAG = "<color=#FF7557>";
    // Each card's child shown while the card cannot be dragged.
    static inline const std::string CARD_DECORATION_NAME = "DragHint";
    static constexpr float FALL_HEIGHT = 500;
    static constexpr float FALL_SECONDS = 0.7f;
    static constexpr float FALL_STAGGER_SECONDS = 0.25f;
    static constexpr float SNAP_SECONDS = 0.29f;
    // Squared screen distance to the mouth within which a dragged card is taken.
    static constexpr float DROP_DISTANCE_SQUARED = 40000;
    static constexpr float SENTENCE_DELAY_SECONDS = 0.7f;

    // Set in the template.
    engine::Ref<engine::Text> titleText1;
    engine::Ref<engine::Text> titleText2;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::GameObject> option01Button;
    engine::Ref<engine::GameObject> option02Button;
    engine::Ref<engine::GameObject> option03Button;

    engine::Ref<DragHandler> option01DH;
    engine::Ref<DragHandler> option02DH;
    engine::Ref<DragHandler> option03DH;
    engine::Vector3 screenPosition;
    engine::Vector3 dragOffset;
    bool isDragging = false;
    bool allowInteraction = false;
    float minDist = 0;
    std::string correctAnswer;
    engine::Ref<engine::GameObject> headUI;
    engine::Ref<engine::GameObject> targetObj;
    engine::Ref<engine::GameObject> food3dObj;
    engine::Ref<engine::GameObject> wrongAnimObj;
    engine::Ref<engine::Camera> ref3DCamera;

    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void SetButtonsState(bool all, bool doShow, const std::string& name);
    void SetDraggable(bool all, bool allow, DragHandler* dragToSet);
    void SetTitleText(const std::string& msg);
    void LoadFoodItems();
    void LoadFoodItem(const std::string& foodItemName, int id);
    void LoadCorrectFoodItem();
    void LoadFood3DItem(engine::GameObject* foodLocatorRef, const std::string& foodItemName);
    void OnDragBegin(DragHandler* card, engine::PointerEventData& pointer);
    void OnDrag(DragHandler* card, engine::PointerEventData& pointer);
    void OnDragEnd(DragHandler* card, engine::PointerEventData& pointer);
    float SetScale(DragHandler* card);
    void SetupDinoHeadLocatorUI(bool doShow);
    void SelectedOption(DragHandler* card);
    void PlayHelperAuido();

    // The question with the answer word written into its blank.
    static std::string AnswerLine(const std::string& a_strQuestion, const std::string& a_strWord, bool a_bRight,
                                  bool a_bEnglish, bool a_bOmnivore);

protected:
    void Prepare() override;

private:
    engine::Routine LoadData();
    engine::Routine FallFromAbove(int id, engine::Ref<DragHandler> obj, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Vector3 startPos, engine::Vector3 endPos);
    engine::Routine SnapToPosition(engine::Ref<DragHandler> card, engine::Vector3 endPos, bool reachedTarget);
    engine::Routine ShowFeedback(bool isSuccess, engine::Ref<DragHandler> card, std::string dietAnsKey);
    engine::Routine ChewFoodImage(engine::Ref<DragHandler> card);

    std::array<engine::GameObject*, 3> Cards() const;
    std::array<DragHandler*, 3> Relays() const;
    engine::Camera* UICamera() const;
    // The food locator's point on the screen, as the close-up's camera sees it.
    engine::Vector3 MouthOnScreen() const;
    std::string DefaultQuestion() const;
};

}  // namespace Zentor::Dino
