/*
 * Lets the child discover facts at points on the dinosaur. InitView makes a button for the fact
 * locators, and Update shows or hides each one as its locator turns towards or away from the
 * camera. A click runs ShowMoreInfoUI, which closes an open popup and starts ShowMoreInfoData to
 * open and voice the next. Two pieces of state tie this together: popupView, whose emptiness tells
 * the next fact that it may open, and m_refFactRoutine, the running fact that a closing popup
 * stops.
 */
#include "lockmode/DinoLMExtraInfoView.h"

#include "core/DinoData.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "lockmode/DinoLMFactPopupView.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeController.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"
#include "lockmode/UIToFollow3DObject.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zentor::Dino {
namespace {

using engine::Vector3;

struct Statics {
    bool playedHelperAudio = false;
    bool playedHelperAudioRepeat = false;
};

// Both flags live in one static object, so they are shared between views and outlast each of them.
Statics& State() {
    static engine::StaticState<Statics> state;
    return *state;
}

}  // namespace

void DinoLMExtraInfoView::Describe(engine::TypeBuilder<DinoLMExtraInfoView>& type) {
    type.Field("buttonsPanel", &DinoLMExtraInfoView::buttonsPanel)
        .Field("handMove", &DinoLMExtraInfoView::handMove)
        .Field("leftSidePanel", &DinoLMExtraInfoView::leftSidePanel)
        .Field("rightSidePanel", &DinoLMExtraInfoView::rightSidePanel);
}

bool& DinoLMExtraInfoView::PlayedHelperAudio() { return State().playedHelperAudio; }
bool& DinoLMExtraInfoView::PlayedHelperAudioRepeat() { return State().playedHelperAudioRepeat; }

// Collects the locators, the camera and the head, then builds the buttons. The lists are cleared
// first, so a second call does not add to the earlier entries.
void DinoLMExtraInfoView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    moreInfoButtons.clear();
    locators.clear();
    DinoLockModeManager* manager = Driver();
    if (manager != nullptr) {
        for (engine::GameObject* locator : manager->GetDinoFactLocators()) locators.emplace_back(locator);
        camera = engine::Ref<engine::Camera>(manager->RefCamera());
        camObj = engine::Ref<engine::GameObject>(camera.Get() != nullptr ? camera.Get()->GetGameObject() : nullptr);
        engine::GameObject* head = manager->GetDinoHeadOrTailLocator(true);
        dinoHeadTransform = engine::Ref<engine::Transform>(head != nullptr ? head->GetTransform() : nullptr);
    }
    auto buttonTemplate = manager != nullptr ? manager->LoadObject("FactBtn") : nullptr;
    if (buttonTemplate != nullptr && buttonsPanel.Get() != nullptr) {
        for (size_t i = 0; i < locators.size(); ++i) {
            engine::GameObject* instance = engine::Instantiate(buttonTemplate, buttonsPanel.Get());
            auto* button = instance != nullptr ? instance->GetComponent<engine::Button>() : nullptr;
            if (button == nullptr) continue;
            button->OnClick().RemoveAllListeners();
            // The index is captured by value, as the loop variable is gone by the time of a click;
            // it selects the fact in ShowMoreInfoData.
            button->OnClick().AddListener(this, [this, i] {
                if (DinoLockModeManager* driver = Driver()) driver->PlaySFXAudio("pop_up");
                if (DinoLockModeController* state = DinoLockModeController::Instance()) {
                    state->LockModeAnalytics.OnFunFactFoundAndClicked();
                }
                ShowMoreInfoUI(i);
            });
            // A hole in the locators gets a button that never shows.
            instance->AddComponent<UIToFollow3DObject>()->Init(locators[i].Get(), camera.Get(),
                                                               lmModeViewRef != nullptr ? lmModeViewRef->refUICamera.Get() : nullptr);
            moreInfoButtons.emplace_back(button);
        }
    }
    // Start and InitView may come in either order. If Start came first it found no data but set
    // isInit, so the step is begun here; otherwise Start begins it later.
    if (isInit) StartStep();
}

void DinoLMExtraInfoView::Start() { StartStep(); }

void DinoLMExtraInfoView::StartStep() {
    // Set before the data test, so that InitView can tell Start has already run.
    isInit = true;
    if (dinoData == nullptr) return;
    SetupMoreInfoButton(true, false, 0);
    if (LMModeView* view = ModeView()) {
        view->SetTitleText(false, "");
        view->SetInfoText(false, "");
    }
    RestartLoadData(LoadData());
}

// The popup is removed at once, without the shrinking animation, because the whole object is
// destroyed at the end.
void DinoLMExtraInfoView::HideView() {
    RemoveMoreInfoPopup();
    RemoveMoreInfoUI();
    StopLoadData();
    engine::Destroy(GetGameObject());
}

// Resetting popupView also releases a ShowMoreInfoData that is waiting for the old popup to go.
void DinoLMExtraInfoView::RemoveMoreInfoPopup() {
    if (DinoLMFactPopupView* popup = popupView.Get()) popup->HidePopup();
    popupView.Reset();
}

// Silences the voice and stops the running fact, but leaves an open popup alone.
void DinoLMExtraInfoView::RemoveMoreInfoUI() {
    if (DinoLockModeManager* manager = Driver()) manager->StopVOAudio();
    if (m_refFactRoutine) StopCoroutine(m_refFactRoutine);
    m_refFactRoutine = {};
}

// With all set, id is ignored and every button follows doShow; otherwise the button at id follows
// it and the others are hidden.
void DinoLMExtraInfoView::SetupMoreInfoButton(bool all, bool doShow, size_t id) {
    for (size_t i = 0; i < moreInfoButtons.size(); ++i) {
        engine::Button* button = moreInfoButtons[i].Get();
        if (button == nullptr) continue;
        button->GetGameObject()->SetActive(all ? doShow : (i == id && doShow));
    }
}

// Fills three parallel lists, so one index gives a fact's text, voice clip and picture. With the
// key "abc", index 1 means Fact2, "abc_ff2" and "abc_fact2". The hand hint runs alongside and does
// not delay the rest.
engine::Routine DinoLMExtraInfoView::LoadData() {
    co_await engine::NextFrame();
    factsList = {dinoData->Fact1, dinoData->Fact2, dinoData->Fact3};
    const std::string key = SelectedModelKey();
    factsAudios = {key + "_ff1", key + "_ff2", key + "_ff3"};
    factsImages = {key + "_fact1", key + "_fact2", key + "_fact3"};
    StartCoroutine(ShowHandMove());
    engine::Debug::LogWarning(fmt::format("[LoadData]: ExtraInfoView Init {0}", dinoData->Title));
    if (LMModeView* view = ModeView()) view->SetTitleText(true, DinoLockModeConstants::RotateSecrets());
    PlayHelperAuido();
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
}

// Compares the way each locator points with the way the camera looks. A locator facing the camera
// points against its view, at 180 degrees, so a large angle means visible.
void DinoLMExtraInfoView::Update() {
    engine::GameObject* cameraObject = camObj.Get();
    if (locators.empty() || cameraObject == nullptr) return;
    const Vector3 cameraForward = cameraObject->GetTransform()->Forward();
    for (size_t i = 0; i < locators.size(); ++i) {
        engine::GameObject* locator = locators[i].Get();
        if (locator == nullptr) continue;
        const float angle = Vector3::Angle(locator->GetTransform()->Forward(), cameraForward);
        engine::Button* button = i < moreInfoButtons.size() ? moreInfoButtons[i].Get() : nullptr;
        if (angle > FACING_ANGLE) {
            // The locator's own active flag remembers the last state, so sound and button change
            // once per crossing and not in every frame. It also means that buttons hidden by
            // ShowMoreInfoUI are not brought back here until their locator has turned away and
            // returned.
            if (locator->ActiveSelf()) continue;
            locator->SetActive(true);
            if (button != nullptr) button->GetGameObject()->SetActive(true);
            if (DinoLockModeManager* manager = Driver()) manager->PlaySFXAudio("pop_up");
        } else {
            if (!locator->ActiveSelf()) continue;
            locator->SetActive(false);
            if (button != nullptr) button->GetGameObject()->SetActive(false);
            // Closes whichever popup is open, not just one belonging to this locator.
            ClosePopup();
        }
    }
}

void DinoLMExtraInfoView::ClosePopup() {
    if (DinoLMFactPopupView* popup = popupView.Get()) {
        StartCoroutine(PopupOrHide(engine::Ref<engine::Transform>(popup->GetTransform()), false));
    }
}

// The order matters: closing a popup stops whatever m_refFactRoutine holds, so it is asked for
// before the new routine is stored there.
void DinoLMExtraInfoView::ShowMoreInfoUI(size_t infoId) {
    ClosePopup();
    SetupMoreInfoButton(true, false, 0);
    RemoveMoreInfoUI();
    m_refFactRoutine = StartCoroutine(ShowMoreInfoData(infoId));
}

// Waits for the old popup to vanish, opens the new one and then plays its voice clip. Closing the
// popup stops this routine, so the repeat help at the end is heard after a fact that was left open
// to its finish.
engine::Routine DinoLMExtraInfoView::ShowMoreInfoData(size_t infoId) {
    while (popupView.Get() != nullptr) co_await engine::NextFrame();
    // There may be more locators than facts, and the lists are empty until LoadData has run; such
    // a click opens nothing. The three lists have equal length, so one test covers them all.
    if (infoId >= factsList.size()) co_return;
    const std::string text = fmt::format("{0}", factsList[infoId]);
    const std::string audio = factsAudios[infoId];
    DinoLockModeManager* manager = Driver();
    auto popupTemplate = manager != nullptr ? manager->LoadObject("FactPopup") : nullptr;
    engine::GameObject* instance = popupTemplate != nullptr ? engine::Instantiate(popupTemplate, GetTransform()) : nullptr;
    DinoLMFactPopupView* popup = instance != nullptr ? instance->GetComponent<DinoLMFactPopupView>() : nullptr;
    if (popup != nullptr) {
        popupView = engine::Ref<DinoLMFactPopupView>(popup);
        // The popup goes to the side away from the head; without a head, to the right.
        bool headOnRight = false;
        engine::Camera* view = camera.Get();
        if (engine::Transform* head = dinoHeadTransform.Get(); head != nullptr && view != nullptr) {
            // Viewport x runs from 0 at the left to 1 at the right. A head at 0.7 counts as right,
            // so the popup takes the left panel.
            headOnRight = view->WorldToViewportPoint(head->Position()).x >= 0.5f;
        }
        engine::Transform* side = headOnRight ? leftSidePanel.Get() : rightSidePanel.Get();
        if (side != nullptr) instance->GetTransform()->SetPosition(side->Position());
        popup->InitPopupView(text, audio, factsImages[infoId], headOnRight);
        // PopupOrHide starts from the current scale, so this zero is what makes the popup grow
        // from nothing.
        instance->GetTransform()->SetLocalScale(Vector3::Zero());
        StartCoroutine(PopupOrHide(engine::Ref<engine::Transform>(instance->GetTransform()), true));
    }
    engine::Debug::LogWarning("Done ShowTitleData");
    // Lets the popup finish growing before the voice starts. It is looked up again afterwards, as
    // it may have been closed meanwhile.
    co_await engine::WaitForSeconds(POPUP_SECONDS);
    DinoLMFactPopupView* open = popupView.Get();
    if (open == nullptr) co_return;
    co_await engine::WaitForSeconds(open->PlayAudio(audio));
    PlayerHelperAudioRepeat();
}

// Grows or shrinks the popup from its present scale, so one closed half way through opening
// shrinks from there. Hiding first stops the fact's routine and voice, and drops the popup at the
// end.
engine::Routine DinoLMExtraInfoView::PopupOrHide(engine::Ref<engine::Transform> objTransform, bool popup) {
    if (!popup) {
        if (m_refFactRoutine) StopCoroutine(m_refFactRoutine);
        m_refFactRoutine = {};
        if (DinoLockModeManager* manager = Driver()) {
            manager->StopVOAudio();
            manager->PlaySFXAudio("pop_up");
        }
    }
    engine::Transform* scaled = objTransform.Get();
    if (scaled == nullptr) co_return;
    const Vector3 start = scaled->LocalScale();
    const Vector3 end = popup ? Vector3::One() : Vector3::Zero();
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / POPUP_SECONDS;
        // Leaves the loop and not the routine, so that a hide still reaches RemoveMoreInfoPopup.
        if ((scaled = objTransform.Get()) == nullptr) break;
        scaled->SetLocalScale(Vector3::Lerp(start, end, t));
        co_await engine::EndOfFrame();
    }
    if (!popup) RemoveMoreInfoPopup();
}

// Moves the hand evenly over a_fSeconds, which must be above zero because it divides the frame
// time. It ends quietly if the hand is gone.
engine::Routine DinoLMExtraInfoView::MoveHand(Vector3 a_vFrom, Vector3 a_vTo, float a_fSeconds) {
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / a_fSeconds;
        engine::GameObject* hand = handMove.Get();
        if (hand == nullptr) co_return;
        hand->GetTransform()->SetPosition(Vector3::Lerp(a_vFrom, a_vTo, t));
        co_await engine::EndOfFrame();
    }
}

// Awaits each move in turn: from x = 4 the hand goes to 3, across to 5 and back to 4, in 0.5 +
// 1.29 + 0.5 = 2.29 s, and is then hidden.
engine::Routine DinoLMExtraInfoView::ShowHandMove() {
    engine::GameObject* hand = handMove.Get();
    if (hand == nullptr) co_return;
    const Vector3 initial = hand->GetTransform()->Position();
    const Vector3 left = initial - Vector3(1, 0, 0);
    const Vector3 right = initial + Vector3(1, 0, 0);
    co_await MoveHand(initial, left, 0.5f);
    co_await MoveHand(left, right, 1.29f);
    co_await MoveHand(right, initial, 0.5f);
    if ((hand = handMove.Get()) != nullptr) hand->SetActive(false);
}

void DinoLMExtraInfoView::PlayHelperAuido() {
    HelperAudioGuard::Play(HELPER_AUDIO_PREF_KEY, PlayedHelperAudio(), DinoLockModeConstants::FactsHelperVO01());
}

// Has its own key and flag, apart from those of the opening help, so playing one does not use up
// the other.
void DinoLMExtraInfoView::PlayerHelperAudioRepeat() {
    HelperAudioGuard::Play(REPEAT_AUDIO_PREF_KEY, PlayedHelperAudioRepeat(), DinoLockModeConstants::Mode01HelperVO01());
}

}  // namespace Zentor::Dino
