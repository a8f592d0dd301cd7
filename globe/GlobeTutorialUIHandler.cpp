/*
 * Runs the globe check's tutorial as two timed coroutines. Init hooks up the owner's completion
 * callback and starts PreARSequence, which animates the pictures and ends by permitting scanning,
 * at once or after the AR warning has finished. RequestShowPostARSequence starts the second part,
 * which stops the scan, shows the success picture and raises onCompleteTut. The debug skip button
 * cancels only the first part and hands over to GlobeCheckManager. References are tested before
 * use, so a picture absent from the template leaves the timing unchanged.
 */
#include "globe/GlobeTutorialUIHandler.h"

#include "core/DinoGameController.h"
#include "core/GameConfig.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"
#include "globe/GlobeCheckManager.h"

#include <algorithm>

namespace Zentor::Dino {
namespace {

// Elapsed over duration, clamped; a phase without duration is done in its one step.
float Progress(float a_fElapsed, float a_fDuration) {
    if (a_fDuration <= 0) return 1;
    // The animation loops add the frame time before they ask, so their last step overshoots: 2.01
    // of 2 seconds would give 1.005. The clamp makes each phase land exactly on its end value.
    return std::clamp(a_fElapsed / a_fDuration, 0.0f, 1.0f);
}

void SetActive(const engine::Ref<engine::GameObject>& a_refObject, bool a_bActive) {
    if (engine::GameObject* object = a_refObject.Get()) object->SetActive(a_bActive);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& a_refGroup, float a_fAlpha) {
    if (engine::CanvasGroup* group = a_refGroup.Get()) group->SetAlpha(a_fAlpha);
}

// Reached by two ways: the end of PreARSequence when no warning shows, or OnARWarningFinished.
void AllowScanning() {
    if (GlobeCheckManager* manager = GlobeCheckManager::Instance.Get()) manager->m_bIsScanningAllowed = true;
}

}  // namespace

void GlobeTutorialUIHandler::Describe(engine::TypeBuilder<GlobeTutorialUIHandler>& type) {
    // The strings are the names that template data uses, so renaming one here means changing the
    // templates with it. The two methods are listed so that they can be bound by name as well.
    type.Field("backgroundLayer", &GlobeTutorialUIHandler::backgroundLayer)
        .Field("foregroundLayer", &GlobeTutorialUIHandler::foregroundLayer)
        .Field("holdHereHolder", &GlobeTutorialUIHandler::holdHereHolder)
        .Field("ipadThingyHolder", &GlobeTutorialUIHandler::ipadThingyHolder)
        .Field("ipadInitialTargetScale", &GlobeTutorialUIHandler::ipadInitialTargetScale)
        .Field("ipadFinalTargetScale", &GlobeTutorialUIHandler::ipadFinalTargetScale)
        .Field("ipadFinalTargetScaleForPhone", &GlobeTutorialUIHandler::ipadFinalTargetScaleForPhone)
        .Field("dinoHintObj", &GlobeTutorialUIHandler::dinoHintObj)
        .Field("globeTransform", &GlobeTutorialUIHandler::globeTransform)
        .Field("perfectIndicator", &GlobeTutorialUIHandler::perfectIndicator)
        .Field("secondDialogBox", &GlobeTutorialUIHandler::secondDialogBox)
        .Field("secondDialogContent", &GlobeTutorialUIHandler::secondDialogContent)
        .Field("skipButton", &GlobeTutorialUIHandler::skipButton)
        .Field("initialSlideDownTimer", &GlobeTutorialUIHandler::initialSlideDownTimer)
        .Field("holdHereTimer", &GlobeTutorialUIHandler::holdHereTimer)
        .Field("ipadZoomInTimer", &GlobeTutorialUIHandler::ipadZoomInTimer)
        .Field("globeZoomTimer", &GlobeTutorialUIHandler::globeZoomTimer)
        .Field("globeScaleFactor", &GlobeTutorialUIHandler::globeScaleFactor)
        .Method("RequestShowPostARSequence", &GlobeTutorialUIHandler::RequestShowPostARSequence)
        .Method("OnARWarningFinished", &GlobeTutorialUIHandler::OnARWarningFinished);
}

engine::Vector3 GlobeTutorialUIHandler::FinalScale() const {
    // A ratio of 1.78 takes the phone scale and 1.33 the other; exactly 1.6 counts as a phone.
    return Helper::GetAspectRatio() >= PHONE_ASPECT_RATIO ? ipadFinalTargetScaleForPhone : ipadFinalTargetScale;
}

void GlobeTutorialUIHandler::Awake() {
    engine::Button* button = skipButton.Get();
    if (button == nullptr) return;
    // Outside debug builds the button is hidden and gets no listener from here.
    const bool isTester = GameConfig::IsDebugBuild();
    button->GetGameObject()->SetActive(isTester);
    if (!isTester) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(this, &GlobeTutorialUIHandler::OnSkipClicked);
}

void GlobeTutorialUIHandler::OnSkipClicked() {
    // The sequence must stop before the manager takes over, or its later steps would still switch
    // pictures and permit scanning after the skip.
    if (startCor) {
        StopCoroutine(startCor);
        startCor = {};
    }
    if (GlobeCheckManager* manager = GlobeCheckManager::Instance.Get()) manager->OnSkipButtonClicked();
}

engine::Routine GlobeTutorialUIHandler::PreARSequence() {
    co_await engine::WaitForSeconds(2);

    {
        engine::CanvasGroup* foreground = foregroundLayer.Get();
        engine::RectTransform* device = ipadThingyHolder.Get();
        // The start values are read once, before the loop. Each frame is computed from them, so
        // nothing builds up from frame to frame.
        const engine::Vector3 p = foreground != nullptr ? foreground->GetTransform()->Position() : engine::Vector3::Zero();
        const engine::Vector3 s = device != nullptr ? device->LocalScale() : engine::Vector3::One();
        const engine::Vector2 a = device != nullptr ? device->AnchoredPosition() : engine::Vector2();
        const engine::Vector3 r = device != nullptr ? device->LocalEulerAngles() : engine::Vector3::Zero();
        const float d = initialSlideDownTimer;
        // The test comes before the time is added, so a duration of 0 still gets a step, with
        // progress 1, and jumps straight to the end state.
        for (float e = 0; e <= d;) {
            e += engine::Time::DeltaTime();
            const float t = Progress(e, d);
            if (foreground != nullptr) {
                foreground->SetAlpha(1 - t);
                // Halfway through, the picture sits 150 units lower at alpha 0.5.
                foreground->GetTransform()->SetPosition(p - engine::Vector3(0, SLIDE_DOWN_DISTANCE * t, 0));
            }
            if (device != nullptr) {
                device->SetLocalScale(s + (ipadInitialTargetScale - s) * t);
                // Position and rotation shrink to zero: an offset of 80 is 40 at half time and 0
                // at the end. The device thus ends on its anchor, upright, at
                // ipadInitialTargetScale.
                device->SetAnchoredPosition(a * (1 - t));
                device->SetLocalEulerAngles(r * (1 - t));
            }
            co_await engine::NextFrame();
        }
        if (foreground != nullptr) foreground->GetGameObject()->SetActive(false);
    }

    co_await engine::WaitForSeconds(2);

    // The box opens with the text it already has; this sequence first sets its text at the globe
    // step.
    SetActive(secondDialogBox, true);
    for (float e = 0, d = holdHereTimer; e <= d;) {
        e += engine::Time::DeltaTime();
        SetAlpha(holdHereHolder, Progress(e, d));
        co_await engine::NextFrame();
    }

    co_await engine::WaitForSeconds(2);

    SetActive(secondDialogBox, false);
    SetAlpha(holdHereHolder, 0);
    {
        engine::RectTransform* device = ipadThingyHolder.Get();
        // Read afresh, so the zoom goes on from the scale that the slide-down left.
        const engine::Vector3 s = device != nullptr ? device->LocalScale() : engine::Vector3::One();
        for (float e = 0, d = ipadZoomInTimer; e <= d;) {
            e += engine::Time::DeltaTime();
            // FinalScale is asked for in every frame, so the target follows a change of screen
            // shape during the zoom, while the start stays fixed.
            if (device != nullptr) device->SetLocalScale(s + (FinalScale() - s) * Progress(e, d));
            co_await engine::NextFrame();
        }
    }

    co_await engine::WaitForSeconds(2);

    if (engine::RectTransform* globe = globeTransform.Get()) globe->GetGameObject()->SetActive(true);
    if (engine::Text* text = secondDialogContent.Get()) text->SetText(LanguageManager::GetUIContentFromKey("globe_check_3"));
    SetActive(secondDialogBox, true);

    co_await engine::WaitForSeconds(1);

    {
        engine::RectTransform* globe = globeTransform.Get();
        const engine::Vector3 g = globe != nullptr ? globe->LocalScale() : engine::Vector3::One();
        for (float e = 0, d = globeZoomTimer; e <= d;) {
            e += engine::Time::DeltaTime();
            // The factor multiplies the globe's own scale: with 1.5 it is 1.25 times its size
            // halfway and 1.5 times at the end. A globeZoomTimer of 0 makes this a jump.
            if (globe != nullptr) globe->SetLocalScale(g * (1 + Progress(e, d) * (globeScaleFactor - 1)));
            co_await engine::NextFrame();
        }
    }

    co_await engine::WaitForSeconds(1);

    // The dialog box stays open here with its new text; PostARSequence closes it.
    if (engine::RectTransform* globe = globeTransform.Get()) globe->GetGameObject()->SetActive(false);
    SetActive(backgroundLayer, false);
    SetActive(dinoHintObj, true);
    if (engine::Text* text = secondDialogContent.Get()) text->SetText(LanguageManager::GetUIContentFromKey("globe_check_4"));

    DinoGameController* controller = DinoGameController::Instance.Get();
    // While the warning shows, permission is left to OnARWarningFinished. With no controller or no
    // warning that event would not be waited for, so permission is given right here.
    if (controller != nullptr && controller->CheckAndShowARWarning()) {
        controller->ARWarningFinished.Subscribe(this, &GlobeTutorialUIHandler::OnARWarningFinished);
    } else {
        AllowScanning();
    }
}

engine::Routine GlobeTutorialUIHandler::PostARSequence() {
    // The steps below run from the next frame on, so the caller of RequestShowPostARSequence
    // finishes its own step first.
    co_await engine::NextFrame();
    if (GlobeCheckManager* manager = GlobeCheckManager::Instance.Get()) manager->StopARScanning();
    SetActive(secondDialogBox, false);
    SetActive(backgroundLayer, true);
    SetActive(dinoHintObj, false);
    SetActive(perfectIndicator, true);
    co_await engine::WaitForSeconds(2);
    // This has to stay the last statement: the callback removes this tutorial, so no member may be
    // used after it.
    onCompleteTut.Invoke();
}

void GlobeTutorialUIHandler::OnARWarningFinished() {
    if (DinoGameController* controller = DinoGameController::Instance.Get()) {
        // Dropped after one use, so a later warning does not permit scanning again through this
        // tutorial.
        controller->ARWarningFinished.Unsubscribe(this, &GlobeTutorialUIHandler::OnARWarningFinished);
    }
    AllowScanning();
}

void GlobeTutorialUIHandler::Init(engine::Object* a_refOwner, std::function<void()> onComplete) {
    // Subscribed before the sequence starts. Call Init once per tutorial: a second call would add
    // another callback and run a second sequence, while startCor holds just the newest one.
    onCompleteTut.Subscribe(a_refOwner, std::move(onComplete));
    startCor = StartCoroutine(PreARSequence());
}

// The handle is not kept, so OnSkipClicked cannot stop this part.
void GlobeTutorialUIHandler::RequestShowPostARSequence() { StartCoroutine(PostARSequence()); }

}  // namespace Zentor::Dino
