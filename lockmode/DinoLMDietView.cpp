/*
 * Runs a drag-and-drop quiz: a question with a blank, three food cards and a drop point at the
 * dinosaur's mouth. Prepare clears the screen and restarts LoadData, which shows and speaks the
 * question, adds a DragHandler to the cards and lets them fall in. The drag callbacks move one
 * card and end in SnapToPosition, which either returns it or hands it to SelectedOption and
 * ShowFeedback. The view's allowInteraction closes the quiz after a right answer, while the flag
 * of the same name on a DragHandler is switched by SetDraggable. Routines keep cards as Ref and
 * fetch them again after waiting, since a card may be gone by then.
 */
#include "lockmode/DinoLMDietView.h"

#include "core/DinoData.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Image.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/DragHandler.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"
#include "lockmode/UIToFollow3DObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

using engine::Vector3;

// Kept outside the view object, so the flag outlives a single DinoLMDietView and a new one sees
// what an earlier one set.
struct Statics {
    bool playedHelperAudio = false;
};

// LoadData gives these names to the card objects, and the choice is later judged by name. The
// order is fixed by meaning: index 0 is the plant card, 1 the meat or fish card, 2 the mixed one.
// RightCard, WordOfWrongCard and the ids in LoadFoodItems all rely on it.
const std::array<std::string, 3> kCardNames{"option_01", "option_02", "option_03"};

// Text of nothing but whitespace gives an empty string; the early return also keeps npos out of
// the length sum. For "  ab " first is 2 and the last kept index is 3, so the length is 3 - 2 + 1
// = 2.
std::string Trimmed(const std::string& a_strText) {
    const size_t first = a_strText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return a_strText.substr(first, a_strText.find_last_not_of(" \t\r\n") - first + 1);
}

// What the dinosaur eats, in the 3D food the tab shows and the pictures on its cards.
std::string Food3DName(const std::string& a_strAnswer, bool a_bWater) {
    if (a_strAnswer == "Herbivore") return a_bWater ? "ar_diet_seaweed" : "ar_diet_plant";
    if (a_strAnswer == "Carnivore") return a_bWater ? "ar_diet_fish" : "ar_diet_meat";
    if (a_strAnswer == "Omnivore") return a_bWater ? "ar_diet_fish_seaweed" : "ar_diet_meat_plant";
    // A fish eater gets the same food on land and in water, so a_bWater plays no part here.
    if (a_strAnswer == "Piscivore") return "ar_diet_fish";
    // An unknown diet gives an empty name, which LoadFood3DItem turns into a warning instead of a
    // load.
    return "";
}

// Must list the same diets as Food3DName and RightCard; a diet added to one of them has to be
// added to all three.
bool KnownAnswer(const std::string& a_strAnswer) {
    return a_strAnswer == "Herbivore" || a_strAnswer == "Carnivore" || a_strAnswer == "Omnivore" ||
           a_strAnswer == "Piscivore";
}

// Carnivore and Piscivore share the middle card, whose picture LoadFoodItems picks to suit. An
// unknown diet gives an empty name, and SelectedOption then counts no card as right.
std::string RightCard(const std::string& a_strAnswer) {
    if (a_strAnswer == "Herbivore") return kCardNames[0];
    if (a_strAnswer == "Carnivore" || a_strAnswer == "Piscivore") return kCardNames[1];
    if (a_strAnswer == "Omnivore") return kCardNames[2];
    return "";
}

// The word for a card judged wrong comes from the card itself and not from the record. The middle
// card reads as Carnivore here; Piscivore is written when it is the right answer, where
// SelectedOption takes the record's own word.
std::string WordOfWrongCard(const std::string& a_strCard) {
    if (a_strCard == kCardNames[0]) return "Herbivore";
    if (a_strCard == kCardNames[1]) return "Carnivore";
    return "Omnivore";
}

}  // namespace

// Registers the references that the template fills. Those made at run time, such as the
// DragHandler and marker references, are left out.
void DinoLMDietView::Describe(engine::TypeBuilder<DinoLMDietView>& type) {
    type.Field("titleBG", &DinoLMDietView::titleBG)
        .Field("titleText1", &DinoLMDietView::titleText1)
        .Field("titleText2", &DinoLMDietView::titleText2)
        .Field("answerText", &DinoLMDietView::answerText)
        .Field("option01Button", &DinoLMDietView::option01Button)
        .Field("option02Button", &DinoLMDietView::option02Button)
        .Field("option03Button", &DinoLMDietView::option03Button);
}

// Returns a reference, so assigning to the result changes the stored flag itself.
bool& DinoLMDietView::PlayedHelperAudio() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudio;
}

// Replaces everything from the first underscore to the last with the coloured, underlined word. In
// English an article is put before the word, chosen by a_bOmnivore, and the question's own article
// is cut away first. Other languages get a plain space.
std::string DinoLMDietView::AnswerLine(const std::string& a_strQuestion, const std::string& a_strWord, bool a_bRight,
                                       bool a_bEnglish, bool a_bOmnivore) {
    const std::string piece =
        a_bEnglish ? fmt::format(" {0} ", a_bOmnivore ? DinoLockModeConstants::AN_Text() : DinoLockModeConstants::A_Text())
                   : std::string(" ");
    // Trimming matters for the test on the text after the blank: a trailing space would otherwise
    // count as the rest of the sentence.
    const std::string question = Trimmed(a_strQuestion);
    const std::string colour = a_bRight ? RIGHT_COLOR_TAG : WRONG_COLOR_TAG;
    const size_t first = question.find('_');
    // A question without a blank gets the answer at its end.
    if (first == std::string::npos) {
        return fmt::format("<color=#627D93>{0}{1}{2}<u>{3}", question, piece, colour, a_strWord);
    }
    const size_t last = question.rfind('_');
    engine::Debug::Log(fmt::format("end : {0}, len : {1}", last, question.size()));
    size_t cut = first;
    if (a_bEnglish) {
        // The article before the blank is written again to suit the answer; only one before it.
        const size_t article = question.rfind(" a", first);
        if (article != std::string::npos) {
            engine::Debug::Log(fmt::format("New Start : {0}, old start : {1}", article, first));
            cut = article;
        }
    }
    // Text follows the blank, so underline and answer colour must end before it. In "It is a
    // ____." last is 11 and the size 13, so the tail "." is written in the question's colour. With
    // the blank at the very end this branch is skipped.
    if (last + 1 < question.size()) {
        return fmt::format("<color=#627D93>{0}{1}{2}<u>{3}</u><color=#627D93> {4} ", question.substr(0, cut), piece, colour,
                           a_strWord, question.substr(last + 1));
    }
    return fmt::format("<color=#627D93>{0}{1}{2}<u>{3}", question.substr(0, cut), piece, colour, a_strWord);
}

// Data, mode view and camera are filled in before PrepareIfStarted, because Prepare and the
// routines it starts read them.
void DinoLMDietView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    DinoLockModeManager* manager = Driver();
    ref3DCamera = engine::Ref<engine::Camera>(manager != nullptr ? manager->RefCamera() : nullptr);
    PrepareIfStarted();
}

// Index i here, in Relays and in kCardNames means the same card. Entries may be null, so callers
// test each one.
std::array<engine::GameObject*, 3> DinoLMDietView::Cards() const {
    return {option01Button.Get(), option02Button.Get(), option03Button.Get()};
}

// These are null until LoadData has added the handlers, which is why LoadFoodItems has to come
// after that loop.
std::array<DragHandler*, 3> DinoLMDietView::Relays() const { return {option01DH.Get(), option02DH.Get(), option03DH.Get()}; }

engine::Camera* DinoLMDietView::UICamera() const {
    LMModeView* view = ModeView();
    return view != nullptr ? view->refUICamera.Get() : nullptr;
}

// Reads dinoData without a test. Prepare starts nothing when there is no data, so the feedback
// that calls this has a record.
std::string DinoLMDietView::DefaultQuestion() const { return QUESTION_COLOR_TAG + dinoData->DietQuestion; }

// Brings the tab to an empty state first, with no title text and hidden cards, and leaves it so
// when there is no data. With data it clears the mode view's texts as well and starts LoadData
// afresh.
void DinoLMDietView::Prepare() {
    isInit = true;
    for (const auto* text : {&titleText1, &titleText2, &answerText}) {
        if (engine::Text* found = text->Get()) TextLocalizationExtension::AddDynamicLocalizationText(found);
    }
    objectsSpawned.clear();
    ParkTitleBG();
    SetTitleText("");
    SetButtonsState(true, false, "");
    if (dinoData == nullptr) return;
    if (LMModeView* view = ModeView()) {
        view->SetTitleText(false, "");
        view->SetInfoText(false, "");
    }
    RestartLoadData(LoadData());
}

// Loading is stopped first, so that LoadData cannot go on to show cards or speak while the tab is
// being taken down. The food and the wrong-answer animation are destroyed here because their
// routines may not have reached their own clean-up, and the eating animation is switched off for
// the same reason.
void DinoLMDietView::HideView() {
    StopLoadData();
    if (engine::GameObject* food = food3dObj.Get()) engine::Destroy(food);
    if (engine::GameObject* animation = wrongAnimObj.Get()) engine::Destroy(animation);
    if (DinoLockModeManager* manager = Driver()) manager->StartEatingAnim(false);
    for (const auto& spawned : objectsSpawned) {
        if (engine::GameObject* object = spawned.Get()) engine::Destroy(object);
    }
    if (shownUI) SetButtonsState(true, false, "");
    DestroyOrSlideAway();
}

void DinoLMDietView::SetTitleText(const std::string& msg) {
    if (engine::Text* text = titleText1.Get()) text->SetText(msg);
}

// With all set, name is ignored and every card follows doShow. Otherwise the named card follows
// doShow and the others are hidden, so (false, true, "option_02") leaves just the middle card on
// screen.
void DinoLMDietView::SetButtonsState(bool all, bool doShow, const std::string& name) {
    for (engine::GameObject* card : Cards()) {
        if (card == nullptr) continue;
        card->SetActive(all ? doShow : (card->Name() == name && doShow));
    }
}

// With all set, each card follows allow and dragToSet is ignored. Otherwise every card is locked
// first and then dragToSet alone gets allow, so (false, true, card) keeps a second card from being
// picked up during a drag, and (false, false, card) locks all three while one is flying.
void DinoLMDietView::SetDraggable(bool all, bool allow, DragHandler* dragToSet) {
    auto decoration = [](DragHandler* a_refRelay) -> engine::GameObject* {
        engine::Transform* child =
            a_refRelay != nullptr ? Helper::FindDeepChild(a_refRelay->GetTransform(), CARD_DECORATION_NAME) : nullptr;
        return child != nullptr ? child->GetGameObject() : nullptr;
    };
    for (DragHandler* relay : Relays()) {
        if (relay == nullptr) continue;
        relay->allowInteraction = all && allow;
        if (engine::GameObject* hint = decoration(relay)) hint->SetActive(all ? allow : true);
    }
    if (all || dragToSet == nullptr) return;
    dragToSet->allowInteraction = allow;
    if (engine::GameObject* hint = decoration(dragToSet)) hint->SetActive(!allow);
}

// Sets the quiz up in timed steps: question, pause, spoken question, then the cards. The handlers
// must exist before LoadFoodItems, which looks them up, and correctAnswer is set before the cards
// are opened for dragging.
engine::Routine DinoLMDietView::LoadData() {
    co_await engine::NextFrame();
    SetTitleText(fmt::format("<color=#627D93>{0}", dinoData->DietQuestion));
    SetTitleBG(true, false);
    shownUI = true;
    co_await engine::WaitForSeconds(SENTENCE_DELAY_SECONDS);
    DinoLockModeManager* manager = Driver();
    // The clip's length times the next wait, so the cards appear after the question has been
    // spoken. Without a manager the length is 0 and they come straight away.
    const float length = manager != nullptr ? manager->PlayVOAudio(dinoData->ModelKey + "_dietques") : 0;
    co_await engine::WaitForSeconds(length);

    const std::array<engine::GameObject*, 3> cards = Cards();
    std::array<engine::Ref<DragHandler>*, 3> relays{&option01DH, &option02DH, &option03DH};
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == nullptr) continue;
        cards[i]->SetName(kCardNames[i]);
        auto* relay = cards[i]->AddComponent<DragHandler>();
        // The callbacks capture this, so the view has to be alive whenever a handler calls them.
        relay->Init([this](DragHandler* card, engine::PointerEventData& data) { OnDragBegin(card, data); },
                    [this](DragHandler* card, engine::PointerEventData& data) { OnDrag(card, data); },
                    [this](DragHandler* card, engine::PointerEventData& data) { OnDragEnd(card, data); });
        *relays[i] = engine::Ref<DragHandler>(relay);
    }
    LoadFoodItems();
    correctAnswer = RightCard(dinoData->DietAnswer);
    allowInteraction = true;
    SetButtonsState(true, true, "");
    SetDraggable(true, true, nullptr);
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
    // Waits the clip's length once more before the spoken help. If the right card was found
    // meanwhile, allowInteraction is false and the help is left out.
    co_await engine::WaitForSeconds(length);
    if (allowInteraction) PlayHelperAuido();
}

// Chooses the pictures by habitat; the ids are the card positions that RightCard expects. On land
// the middle card shows fish for a Piscivore and meat otherwise, so that the right card fits the
// record. An unknown diet loads no pictures and starts no fall.
void DinoLMDietView::LoadFoodItems() {
    const std::string& answer = dinoData->DietAnswer;
    if (!KnownAnswer(answer)) return;
    if (dinoData->Category == DinoCategory::Water) {
        LoadFoodItem("diet_seaweed", 0);
        LoadFoodItem("diet_fish", 1);
        LoadFoodItem("diet_fish_seaweed", 2);
    } else {
        LoadFoodItem("diet_plants", 0);
        LoadFoodItem(answer == "Piscivore" ? "diet_fish" : "diet_meat", 1);
        LoadFoodItem("diet_meat_plants", 2);
    }
}

void DinoLMDietView::LoadFoodItem(const std::string& foodItemName, int id) {
    DinoLockModeManager* manager = Driver();
    std::shared_ptr<engine::Sprite> picture = manager != nullptr ? manager->LoadSprite(foodItemName) : nullptr;
    DragHandler* relay = Relays()[static_cast<size_t>(id)];
    if (relay == nullptr) return;
    // The resting place has to be read before the card is lifted. A card resting at y = -120
    // starts its fall at -120 + 500 = 380.
    const Vector3 end = relay->GetTransform()->LocalPosition();
    relay->GetGameObject()->SetActive(false);
    const Vector3 start = end + Vector3(0, FALL_HEIGHT, 0);
    relay->GetTransform()->SetLocalPosition(start);
    StartCoroutine(FallFromAbove(id, engine::Ref<DragHandler>(relay), std::move(picture), start, end));
}

// Puts the picture on the card, waits for its turn and lowers it. Cards start 0.25 s apart and
// fall for 0.7 s, so card 2 waits 0.5 s and lands after about 1.2 s.
engine::Routine DinoLMDietView::FallFromAbove(int id, engine::Ref<DragHandler> obj, std::shared_ptr<engine::Sprite> sprite,
                                              Vector3 startPos, Vector3 endPos) {
    co_await engine::NextFrame();
    if (DragHandler* card = obj.Get()) {
        if (engine::Transform* image = Helper::FindDeepChild(card->GetTransform(), "ItemImage")) {
            if (auto* picture = image->GetGameObject()->GetComponent<engine::Image>()) picture->SetSprite(sprite);
        }
    }
    co_await engine::WaitForSeconds(id * FALL_STAGGER_SECONDS);
    float t = 0;
    while (t < 1) {
        // Clamping to 1 makes the last step land exactly on endPos, even after a long frame.
        t = std::clamp(t + engine::Time::DeltaTime() / FALL_SECONDS, 0.0f, 1.0f);
        DragHandler* card = obj.Get();
        if (card == nullptr) co_return;
        card->GetTransform()->SetLocalPosition(Vector3::Lerp(startPos, endPos, t));
        if (t > 0.05f && !card->GetGameObject()->ActiveSelf()) card->GetGameObject()->SetActive(true);
        co_await engine::EndOfFrame();
    }
    if (DinoLockModeManager* manager = Driver()) manager->PlaySFXAudio("food_dropping_sfx");
    // Done after landing, because OnDragBegin and the flight back both read startPos as the card's
    // resting place.
    if (DragHandler* card = obj.Get()) card->UpdateStartPos();
}

// Gives a zero vector when the camera or the target is missing. targetObj is set by
// SetupDinoHeadLocatorUI, so that has to run before this is of use.
Vector3 DinoLMDietView::MouthOnScreen() const {
    engine::Camera* camera = ref3DCamera.Get();
    engine::GameObject* mouth = targetObj.Get();
    return camera != nullptr && mouth != nullptr ? camera->WorldToScreenPoint(mouth->GetTransform()->Position()) : Vector3();
}

// Locks the other cards, shows the marker and records what the drag is measured against: the depth
// of the resting place, the grip offset and the starting distance to the mouth.
void DinoLMDietView::OnDragBegin(DragHandler* card, engine::PointerEventData& pointer) {
    engine::Camera* uiCamera = UICamera();
    if (uiCamera == nullptr) return;
    card->GetTransform()->SetAsLastSibling();
    SetDraggable(false, true, card);
    // Must precede MouthOnScreen below, as it sets the target whose position is read there.
    SetupDinoHeadLocatorUI(true);
    screenPosition = uiCamera->WorldToScreenPoint(card->startPos);
    // Keeps the card under the finger at the point where it was gripped. If the card is at x = 3
    // and the pointer maps to 2.6, the offset is 0.4, and a pointer at 5 later puts the card at
    // 5.4.
    dragOffset = card->GetTransform()->Position() -
                 uiCamera->ScreenToWorldPoint(Vector3(pointer.position.x, pointer.position.y, screenPosition.z));
    isDragging = true;
    const Vector3 mouth = MouthOnScreen();
    // A squared distance despite the short name; SetScale compares it with another squared one, so
    // no root is needed.
    minDist = (mouth.x - screenPosition.x) * (mouth.x - screenPosition.x) +
              (mouth.y - screenPosition.y) * (mouth.y - screenPosition.y);
    if (LMModeView* view = ModeView()) view->SetInfoText(false, "");
}

// Hiding removes the marker but leaves targetObj set, because the flight to the mouth, its scaling
// and LoadCorrectFoodItem still need that point afterwards.
void DinoLMDietView::SetupDinoHeadLocatorUI(bool doShow) {
    DinoLockModeManager* manager = Driver();
    if (!doShow) {
        if (manager != nullptr) manager->SetupDinoHeadLocatorForDiet(false);
        if (engine::GameObject* marker = headUI.Get()) engine::Destroy(marker);
        headUI.Reset();
        return;
    }
    if (manager == nullptr) return;
    engine::GameObject* target = manager->SetupDinoHeadLocatorForDiet(true);
    if (target == nullptr) {
        // A model without its food locator: the mouth is taken to be at the head, or the body.
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLMDietView/SetupDinoHeadLocatorUI] : No food locator for : " +
                                  dinoData->ModelKey);
        target = manager->GetDinoHeadOrTailLocator(true);
        if (target == nullptr && manager->GetDinoCollider() != nullptr) target = manager->GetDinoCollider()->GetGameObject();
    }
    targetObj = engine::Ref<engine::GameObject>(target);
    auto marker = manager->LoadObject("DinoLMDietHeadUI");
    engine::GameObject* instance = marker != nullptr ? engine::Instantiate(marker, GetTransform()) : nullptr;
    if (instance == nullptr) return;
    headUI = engine::Ref<engine::GameObject>(instance);
    instance->AddComponent<UIToFollow3DObject>()->Init(target, manager->RefCamera(), UICamera());
}

// Moves the card with the pointer and takes it as soon as it is close enough, without waiting for
// release. The limit of 40000 is squared, so it stands for 200 pixels.
void DinoLMDietView::OnDrag(DragHandler* card, engine::PointerEventData& pointer) {
    engine::Camera* uiCamera = UICamera();
    if (!isDragging || uiCamera == nullptr) return;
    card->GetTransform()->SetPosition(
        uiCamera->ScreenToWorldPoint(Vector3(pointer.position.x, pointer.position.y, screenPosition.z)) + dragOffset);
    if (SetScale(card) > DROP_DISTANCE_SQUARED) return;
    // Clearing this makes further drag events and the later OnDragEnd return early; otherwise
    // letting go would start a second flight, back to the resting place.
    isDragging = false;
    SetDraggable(false, false, card);
    SetupDinoHeadLocatorUI(false);
    StartCoroutine(SnapToPosition(engine::Ref<DragHandler>(card), uiCamera->ScreenToWorldPoint(MouthOnScreen()), true));
}

// Shrinks the card as it nears the mouth and returns the squared screen distance. With a start 600
// pixels away minDist is 360000; at 300 pixels the ratio is 90000 / 360000 = 0.25 and the scale
// 0.5 + 0.5 * 0.25 = 0.625. The ratio is capped at 1, so a card pulled further away does not grow
// beyond full size.
float DinoLMDietView::SetScale(DragHandler* card) {
    engine::Camera* uiCamera = UICamera();
    if (uiCamera == nullptr) return 0;
    const Vector3 onScreen = uiCamera->WorldToScreenPoint(card->GetTransform()->Position());
    const Vector3 mouth = MouthOnScreen();
    const float distance = (mouth.x - onScreen.x) * (mouth.x - onScreen.x) + (mouth.y - onScreen.y) * (mouth.y - onScreen.y);
    // Guards the division: with either distance at zero the card keeps the scale it has.
    if (distance > 0 && minDist > 0) {
        card->GetTransform()->SetLocalScale(Vector3::One() * (0.5f + 0.5f * std::min(distance / minDist, 1.0f)));
    }
    return distance;
}

// Reached with isDragging still set when the card was released too far from the mouth, so it flies
// home.
void DinoLMDietView::OnDragEnd(DragHandler* card, engine::PointerEventData& /*pointer*/) {
    if (!isDragging) return;
    isDragging = false;
    SetDraggable(false, false, card);
    SetupDinoHeadLocatorUI(false);
    StartCoroutine(SnapToPosition(engine::Ref<DragHandler>(card), card->startPos, false));
}

// Flies the card to endPos in 0.29 s, rescaling it on the way, so a returning card is back at full
// size when it reaches its resting place. With reachedTarget all cards stay locked and the choice
// is judged; without it they are opened again.
engine::Routine DinoLMDietView::SnapToPosition(engine::Ref<DragHandler> card, Vector3 endPos, bool reachedTarget) {
    DragHandler* moved = card.Get();
    if (moved == nullptr) co_return;
    const Vector3 start = moved->GetTransform()->Position();
    float t = 0;
    while (t < 1) {
        t = std::clamp(t + engine::Time::DeltaTime() / SNAP_SECONDS, 0.0f, 1.0f);
        if ((moved = card.Get()) == nullptr) co_return;
        moved->GetTransform()->SetPosition(Vector3::Lerp(start, endPos, t));
        SetScale(moved);
        co_await engine::EndOfFrame();
    }
    if ((moved = card.Get()) == nullptr) co_return;
    SetScale(moved);
    if (reachedTarget) {
        SetDraggable(true, false, nullptr);
        SelectedOption(moved);
    } else {
        SetDraggable(true, true, nullptr);
    }
}

// Judges the card by its object name. A wrong choice leaves the view's allowInteraction true, so
// the child can try again, while a right one clears it and later choices are ignored.
void DinoLMDietView::SelectedOption(DragHandler* card) {
    if (!allowInteraction) return;
    const bool right = !correctAnswer.empty() && card->GetGameObject()->Name() == correctAnswer;
    std::string key = WordOfWrongCard(card->GetGameObject()->Name());
    if (right) {
        // The record's own word is used for a right answer: a Piscivore record matches the middle
        // card, yet the sentence should say Piscivore and not Carnivore.
        key = dinoData->DietAnswer;
        allowInteraction = false;
    }
    StartCoroutine(ShowFeedback(right, engine::Ref<DragHandler>(card), key));
}

// Writes the answer into the question, then either celebrates and completes the tab or sends the
// card back. dietAnsKey is taken by value because the routine outlives the local string in
// SelectedOption.
engine::Routine DinoLMDietView::ShowFeedback(bool isSuccess, engine::Ref<DragHandler> card, std::string dietAnsKey) {
    const bool english = LanguageManager::CurrentLanguage() == DinoLanguages::English;
    SetTitleText(AnswerLine(dinoData->DietQuestion, LanguageManager::GetUIContentFromKey(dietAnsKey), isSuccess, english,
                            dietAnsKey == "Omnivore"));
    DinoLockModeManager* manager = Driver();
    if (isSuccess) {
        if (manager != nullptr) manager->PlaySFXAudio("success");
        const float length = manager != nullptr ? manager->PlayVOAudio(dinoData->ModelKey + "_dietans") : 0;
        StartCoroutine(ChewFoodImage(card));
        if (DragHandler* shown = card.Get()) SetButtonsState(false, true, shown->GetGameObject()->Name());
        // Leaves the spoken answer time to finish, plus one second, before the mode view is told
        // that the tab is complete.
        co_await engine::WaitForSeconds(length + 1.0);
        if (LMModeView* view = ModeView()) view->CompletedTab(this);
        co_return;
    }
    if (manager != nullptr) {
        manager->PlaySFXAudio("failure");
        if (auto animation = manager->LoadObject("wrong-answer-animation")) {
            LMModeView* view = ModeView();
            engine::GameObject* instance =
                engine::Instantiate(animation, view != nullptr ? view->GetTransform() : GetTransform());
            wrongAnimObj = engine::Ref<engine::GameObject>(instance);
        }
    }
    co_await engine::WaitForSeconds(1.0);
    // The flight back takes 0.29 s and opens the cards again at its end. The wait of 0.5 s below
    // outlasts it, so the question returns after the card is home.
    if (DragHandler* back = card.Get()) StartCoroutine(SnapToPosition(card, back->startPos, false));
    co_await engine::WaitForSeconds(0.5);
    SetTitleText(DefaultQuestion());
    if (engine::GameObject* animation = wrongAnimObj.Get()) engine::Destroy(animation);
    wrongAnimObj.Reset();
}

// Swaps the card for the 3D food at the mouth while the eating animation runs, then clears the
// food shortly before the animation is stopped.
engine::Routine DinoLMDietView::ChewFoodImage(engine::Ref<DragHandler> card) {
    DinoLockModeManager* manager = Driver();
    const float eating = manager != nullptr ? manager->StartEatingAnim(true) : 0;
    LoadCorrectFoodItem();
    DragHandler* eaten = card.Get();
    engine::Transform* image = eaten != nullptr ? Helper::FindDeepChild(eaten->GetTransform(), "ItemImage") : nullptr;
    const engine::Ref<engine::Image> picture(image != nullptr ? image->GetGameObject()->GetComponent<engine::Image>() : nullptr);
    // The picture is gone within a frame: the dinosaur has it now.
    float fill = 1;
    while (fill > 0 && picture.Get() != nullptr) {
        // At 16 ms a frame this takes off 0.016 / 0.0001 = 160, so a single pass already empties
        // the picture.
        fill -= engine::Time::DeltaTime() / 0.0001f;
        picture.Get()->SetFillAmount(std::max(fill, 0.0f));
        co_await engine::NextFrame();
    }
    if (engine::Image* empty = picture.Get()) empty->SetFillAmount(0);
    if ((eaten = card.Get()) != nullptr) eaten->GetTransform()->SetLocalScale(Vector3::Zero());
    SetButtonsState(true, false, "");
    // Splits the eating time so that the food goes 0.1 s before the end: with 2.5 s of eating it
    // is destroyed at 2.4 s. The max keeps a missing manager's 0 from giving a negative wait.
    co_await engine::WaitForSeconds(std::max(eating - 0.1f, 0.0f));
    if (engine::GameObject* food = food3dObj.Get()) engine::Destroy(food);
    co_await engine::WaitForSeconds(0.1);
    if ((manager = Driver()) != nullptr) manager->StartEatingAnim(false);
}

// Uses the target found at the start of the last drag, so the food appears where the card was
// dropped.
void DinoLMDietView::LoadCorrectFoodItem() {
    LoadFood3DItem(targetObj.Get(), Food3DName(dinoData->DietAnswer, dinoData->Category == DinoCategory::Water));
}

// Attaches the food to the locator at its origin, so it moves with the model. An empty name, a
// failed load or a missing locator ends in a warning and the quiz goes on without food.
void DinoLMDietView::LoadFood3DItem(engine::GameObject* foodLocatorRef, const std::string& foodItemName) {
    DinoLockModeManager* manager = Driver();
    auto food = manager != nullptr && !foodItemName.empty() ? manager->LoadObject(foodItemName) : nullptr;
    if (food == nullptr || foodLocatorRef == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoLMDietView/LoadFood3DItem] : No food to show : " + foodItemName);
        return;
    }
    engine::GameObject* instance = engine::Instantiate(food, foodLocatorRef->GetTransform());
    if (instance == nullptr) return;
    instance->SetName(foodItemName);
    instance->SetActive(true);
    instance->GetTransform()->SetLocalPosition(Vector3::Zero());
    if (engine::Transform* shadow = Helper::FindDeepChild(instance->GetTransform(), "ar-kit-food-shadow-plane")) {
        engine::Destroy(shadow->GetGameObject());
    }
    // Remembered so that ChewFoodImage, or HideView if the tab closes first, can destroy it.
    food3dObj = engine::Ref<engine::GameObject>(instance);
}

void DinoLMDietView::PlayHelperAuido() {
    HelperAudioGuard::Play(HELPER_AUDIO_PREF_KEY, PlayedHelperAudio(), DinoLockModeConstants::DietHelperVO01());
}

}  // namespace Zentor::Dino
