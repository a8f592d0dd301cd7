/*
 * Runs the size comparison: the dinosaur grows from its room scale to life size, then a marker
 * appears in front of it, and pressing done repeats the growth and puts a human figure there
 * instead. Each growth runs in its own routine and calls a placing method at its end. Hiding stops
 * the running routines, shrinks the dinosaur to its recorded scale and destroys the view's object.
 * The model belongs to another view that may disappear at any time, so it is looked up through a
 * ref and tested.
 */
#include "roomar/ARCompareView.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "roomar/ARLogText.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/DinoModelView.h"
#include "roomar/HelperVoiceOver.h"
#include "roomar/RoomARTiming.h"

namespace ARKitMode {
namespace {

using engine::Vector3;

struct Statics {
    bool playedHelperAudio = false;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

void SetActive(engine::GameObject* a_refObject, bool a_bActive) {
    if (a_refObject != nullptr) a_refObject->SetActive(a_bActive);
}

// Without a UI manager the answer is no, and neither the marker nor the human is created.
bool ShowsFigures() {
    ARUIManager* ui = ARUIManager::Instance();
    return ui != nullptr && ui->showHLCompareModel;
}

}  // namespace

void ARCompareView::Describe(engine::TypeBuilder<ARCompareView>& type) {
    type.Field("compareObj", &ARCompareView::compareObj)
        .Field("comparePopup", &ARCompareView::comparePopup)
        .Field("compareTitle", &ARCompareView::compareTitle)
        .Field("compareSubHeader", &ARCompareView::compareSubHeader)
        .Field("doneButton", &ARCompareView::doneButton);
}

// Hands out the flag itself, not a copy. It belongs to no single view, so it outlasts this one.
bool& ARCompareView::PlayedHelperAudio() { return State().playedHelperAudio; }

engine::GameObject* ARCompareView::Holder() const {
    DinoModelView* view = dinoModelView.Get();
    return view != nullptr ? view->GetGameObject() : nullptr;
}

engine::BoxCollider* ARCompareView::DinoCollider() const {
    DinoModelView* view = dinoModelView.Get();
    return view != nullptr ? view->GetDinoCollider() : nullptr;
}

void ARCompareView::InitView(std::shared_ptr<Zentor::Dino::DinoData> a_dinoData, DinoModelView* a_dinoModelView,
                             bool a_doLeftAlign) {
    dinoData = std::move(a_dinoData);
    dinoModelView = engine::Ref<DinoModelView>(a_dinoModelView);
    if (engine::Text* title = compareTitle.Get()) {
        TextLocalizationExtension::AddDynamicLocalizationText(title);
        title->SetText(DinoARKitModeConstants::ARCompareTitle());
    }
    if (engine::Text* subHeader = compareSubHeader.Get()) {
        TextLocalizationExtension::AddDynamicLocalizationText(subHeader);
        subHeader->SetText(DinoARKitModeConstants::ARCompareSubHeader());
    }
    doLeftAlign = a_doLeftAlign;
    objectsSpawned.clear();
    // Until Start() has run once, start-up is left to the engine. After that a repeated InitView()
    // has to run Start() by hand to take up the new dinosaur.
    if (isInit) Start();
}

void ARCompareView::Start() {
    // Set before the data check, so that even a start that failed for lack of data lets a later
    // InitView() start again.
    isInit = true;
    if (dinoData == nullptr) {
        engine::Debug::LogWarning("[ARCompareView/Start] : null dino data");
        return;
    }
    SetActive(compareObj.Get(), false);
    if (engine::Button* done = doneButton.Get()) {
        done->GetGameObject()->SetActive(false);
        // Start() can run more than once; without this, one click would call OnDoneButtonClick
        // once for each run.
        done->OnClick().RemoveAllListeners();
        engine::Ref<ARCompareView> self(this);
        done->OnClick().AddListener(this, [self] {
            if (ARCompareView* view = self.Get()) view->OnDoneButtonClick();
        });
    }
    // Read before LoadData() begins the growth, because HideView() later shrinks the dinosaur back
    // to this value.
    if (engine::GameObject* holder = Holder()) startScale = holder->GetTransform()->LocalScale();
    loadDataRoutine.Start(*this, LoadData());
}

engine::Routine ARCompareView::LoadData() {
    co_await engine::NextFrame();
    SetActive(comparePopup.Get(), true);
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText(DinoARKitModeConstants::ARCompareTitle(), true);
    PlayHelperAuido();
    // Only starts the growth and returns, so the popup's time below runs alongside it, not after
    // it.
    GrowToLifeSize(&ARCompareView::SpawnToGoToModel);
    engine::Debug::LogWarning("ARCompareView load init done : isLeft = " + ARLogText::Of(doLeftAlign));
    co_await engine::WaitForSeconds(POPUP_SECONDS);
    SetActive(comparePopup.Get(), false);
}

// The placing method is a parameter: the marker on first load, the human after done. It runs only
// when the growth has ended, so the collider's corners are measured at life size.
void ARCompareView::GrowToLifeSize(void (ARCompareView::*place)(engine::BoxCollider*)) {
    engine::Ref<ARCompareView> self(this);
    // Every growth begins at the recorded scale, so pressing done drops the dinosaur back to room
    // size first. With no recorded scale both ends are one: nothing visibly grows, but the placing
    // still follows.
    scaleUpCor.Start(*this, ScaleUpDino(startScale.value_or(Vector3::One()), Vector3::One(), GROW_SECONDS,
                                        [self, place] {
                                            ARCompareView* view = self.Get();
                                            if (view == nullptr) return;
                                            SetActive(view->compareObj.Get(), true);
                                            (view->*place)(view->DinoCollider());
                                        }));
}

engine::Routine ARCompareView::ScaleUpDino(Vector3 startSize, Vector3 endSize, float duration,
                                           std::function<void()> OnEnd) {
    // The holder may be gone (a new dinosaur, a reset): then nothing is scaled or placed.
    engine::Ref<engine::GameObject> holder(Holder());
    // A duration of zero or less skips the steps and goes straight to the end size.
    if (duration > 0) {
        float t = 0;
        do {
            t += RoomARTiming::Fraction(engine::Time::DeltaTime(), duration);
            engine::GameObject* scaled = holder.Get();
            if (scaled == nullptr) co_return;
            scaled->GetTransform()->SetLocalScale(Vector3::Lerp(startSize, endSize, t));
            // The test lets exactly 1 through. If every frame adds 0.25, t runs 0.25, 0.5, 0.75, 1
            // and 1.25, so there are five steps.
            co_await engine::EndOfFrame();
        } while (t <= 1);
    }
    engine::GameObject* scaled = holder.Get();
    if (scaled == nullptr) co_return;
    // The last t can lie past 1, so the exact end size is set before OnEnd measures or places
    // anything.
    scaled->GetTransform()->SetLocalScale(endSize);
    if (OnEnd) OnEnd();
}

// Takes the middle of corners 2 and 3 and moves forward by half their distance. With corners (-1,
// 0, 2) and (1, 0, 2) and forward (0, 0, 1), the middle is (0, 0, 2), the width 2 and the result
// (0, 0, 3). The collider must not be null; both callers check it.
Vector3 ARCompareView::FrontPoint(engine::BoxCollider* collider) {
    const auto c = Helper::GetColliderVertexPositions(collider->GetGameObject());
    const Vector3 middle = (c[2] + c[3]) * 0.5f;
    const float width = Vector3::Distance(c[2], c[3]);
    return middle + collider->GetTransform()->Forward() * (width / 2);
}

void ARCompareView::SpawnToGoToModel(engine::BoxCollider* collider) {
    engine::GameObject* holder = Holder();
    ARManager* manager = ARManager::Instance();
    if (!ShowsFigures() || collider == nullptr || holder == nullptr || manager == nullptr) return;
    engine::GameObject* container = engine::GameObject::Create("Container", holder->GetTransform());
    // The marker itself has a local scale of one, so its size comes from this container.
    container->GetTransform()->SetLocalScale(Vector3::One() * 1.2f);
    container->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // FrontPoint gives a world position, so it is set as one although the container is a child of
    // the holder.
    container->GetTransform()->SetPosition(FrontPoint(collider));
    toGoToObj = engine::Ref<engine::GameObject>(container);
    auto asset = manager->LoadObject("ToGoToObj");
    if (engine::GameObject* marker = asset != nullptr ? engine::Instantiate(asset, container->GetTransform()) : nullptr) {
        marker->GetTransform()->SetLocalScale(Vector3::One());
        marker->GetTransform()->SetLocalPosition(Vector3::Zero());
    }
}

void ARCompareView::SpawnCompareModel(engine::BoxCollider* collider) {
    engine::GameObject* holder = Holder();
    ARManager* manager = ARManager::Instance();
    if (!ShowsFigures() || collider == nullptr || holder == nullptr || manager == nullptr) return;
    // The human takes the marker's place, so the marker goes first and its ref is cleared.
    if (engine::GameObject* marker = toGoToObj.Get()) engine::Destroy(marker);
    toGoToObj.Reset();
    engine::GameObject* container = engine::GameObject::Create("Container", holder->GetTransform());
    container->GetTransform()->SetPosition(FrontPoint(collider));
    container->GetTransform()->SetLocalScale(Vector3::One());
    container->GetTransform()->SetLocalEulerAngles(Vector3(0, -145, 0));
    auto asset = manager->LoadObject("HumanForARHeight");
    if (asset != nullptr) engine::Instantiate(asset, container->GetTransform());
    // Only the human's container is listed; the marker is tracked by toGoToObj and destroyed
    // separately.
    objectsSpawned.emplace_back(container);
}

void ARCompareView::OnDoneButtonClick() {
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText("", true);
    if (engine::Button* done = doneButton.Get()) done->GetGameObject()->SetActive(false);
    // Hidden only for the second growth; SpawnCompareModel destroys it when that ends.
    SetActive(toGoToObj.Get(), false);
    GrowToLifeSize(&ARCompareView::SpawnCompareModel);
}

float ARCompareView::PlayHelperAuido() {
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARHeightVO(), HELPER_PREF_KEY, HELPER_AUDIO_MAX_COUNT,
                                 PlayedHelperAudio());
}

void ARCompareView::HideView() {
    // Stopped first, so that a load still waiting for its first frame cannot start a growth after
    // the view is hidden.
    loadDataRoutine.Stop();
    if (engine::GameObject* marker = toGoToObj.Get()) engine::Destroy(marker);
    toGoToObj.Reset();
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopSFXAudio(true, "");
    DestroySpawned();
    // Must come before the shrinking starts. Otherwise two routines would set the scale in turn,
    // and the growth's end would show the comparison again.
    scaleUpCor.Stop();
    SetActive(compareObj.Get(), false);
    StartCoroutine(ShrinkAndRemove());
}

engine::Routine ARCompareView::ShrinkAndRemove() {
    // Without a recorded room scale the dinosaur keeps the scale it has.
    if (startScale) {
        engine::GameObject* holder = Holder();
        // Hiding can interrupt a growth, so the shrinking begins at the present scale, without a
        // jump.
        const Vector3 from = holder != nullptr ? holder->GetTransform()->LocalScale() : *startScale;
        co_await ScaleUpDino(from, *startScale, SHRINK_SECONDS, nullptr);
    } else {
        co_await engine::WaitForSeconds(SHRINK_SECONDS);
    }
    // Comes last because it removes the object this routine belongs to. If the holder is gone,
    // ScaleUpDino returns early and this follows at once.
    engine::Destroy(GetGameObject());
}

void ARCompareView::OnTakeScreenshot(bool isTaking) {
    if (isTaking) {
        engine::GameObject* shown = compareObj.Get();
        // Read before the hiding below; afterwards it would be false every time.
        isCompareShowing = shown != nullptr && shown->ActiveSelf();
        SetActive(shown, false);
        SetActive(comparePopup.Get(), false);
        SetActive(toGoToObj.Get(), false);
        return;
    }
    // If the comparison was not showing before the picture, nothing is switched on, so it does not
    // appear early.
    if (!isCompareShowing) return;
    SetActive(compareObj.Get(), true);
    SetActive(toGoToObj.Get(), true);
}

}  // namespace ARKitMode
