/*
 * Runs one measuring tab from opening to closing. InitView takes the dinosaur's data and Start
 * hooks up the slider and launches LoadData, which a frame later sets the slider's range and has
 * SetSliderUI lay the canvas against the dinosaur's box. Update then watches for the camera's
 * centre ray resting on the handle; a full dwell starts LerpTowardsMax, and the slider reaching
 * its maximum leads through OnSliderValueChange to LoadMatchItems, which adds the size label and
 * plays the sentence. The stages are linked by the flags allowInteraction and completed, so their
 * order matters. HideView undoes the tab.
 */
#include "roomar/ARMeasureView.h"

#include "core/AudioManager.h"
#include "core/DinoMiscConstants.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "core/TextLocalizationExtension.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "roomar/ARLogText.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/DinoModelView.h"
#include "roomar/HelperVoiceOver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ARKitMode {
namespace {

using engine::Vector3;

// Rounds to the nearest whole number, a half to the even neighbour.
float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float rest = value - floor;
    if (rest < 0.5f) return floor;
    if (rest > 0.5f) return floor + 1;
    // An exact half goes to the even side: 2.5 has floor 2, which is even, and gives 2; 3.5 has
    // floor 3 and gives 4.
    return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

// Looked up afresh at each use because the placed object can change or be absent; callers must
// handle null.
engine::GameObject* Holder() {
    ARManager* manager = ARManager::Instance();
    return manager != nullptr ? manager->spwanedObject.Get() : nullptr;
}

}  // namespace

std::string ARMeasureView::SizeText(float metres) {
    if (Zentor::Dino::LanguageManager::IsCurrLanguageUsesMetric()) return fmt::format("{0} m", ARLogText::Of(metres));
    const float feet = metres * Zentor::Dino::DinoMiscConstants::MeterToFeetRatio;
    // The value is already whole, so the cast loses nothing and only makes it print as an integer.
    return fmt::format("{0} ft", static_cast<long>(RoundHalfToEven(feet)));
}

void ARMeasureView::InitView(std::shared_ptr<Zentor::Dino::DinoData> a_dinoData, DinoModelView* a_dinoModelView,
                             bool a_doLeftAlign) {
    dinoData = std::move(a_dinoData);
    dinoModelView = engine::Ref<DinoModelView>(a_dinoModelView);
    doLeftAlign = a_doLeftAlign;
    objectsSpawned.clear();
    if (auto* canvas = GetComponent<engine::Canvas>(); canvas != nullptr && a_dinoModelView != nullptr) {
        canvas->SetWorldCamera(a_dinoModelView->ARCam());
    }
    if (engine::GameObject* holder = Holder()) GetTransform()->SetPosition(holder->GetTransform()->Position());
    // Start adds the listener again on a repeated opening; without this, one slider change would
    // be handled twice.
    if (engine::Slider* bar = slider.Get()) bar->OnValueChanged().RemoveAllListeners();
    // isInit is set by Start itself, so the first opening leaves Start to the engine and only a
    // reused view calls it here.
    if (isInit) Start();
}

void ARMeasureView::SetGazeRaycaster(bool own) {
    ARManager* manager = ARManager::Instance();
    EyeRaycaster* gaze = manager != nullptr ? manager->gazeRayCaster.Get() : nullptr;
    if (gaze == nullptr) return;
    // With own false the gaze is handed null, which detaches it from this canvas.
    auto* raycaster = own ? GetComponentInChildren<engine::GraphicRaycaster>(true) : nullptr;
    if (raycaster != nullptr) raycaster->SetIgnoreReversedGraphics(false);
    gaze->SetGrahpicRaycaster(raycaster);
}

void ARMeasureView::Start() {
    SetGazeRaycaster(true);
    isInit = true;
    engine::Slider* bar = slider.Get();
    // The slider stays hidden until SetSliderUI has placed and scaled it, so it is not seen at a
    // wrong spot.
    if (bar != nullptr) bar->GetGameObject()->SetActive(false);
    if (dinoData == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}/Start] : null dino data", m_traits.name));
        return;
    }
    if (bar != nullptr) {
        // The listener holds a Ref and tests it on each call, so a change arriving after the view
        // is gone does nothing.
        engine::Ref<ARMeasureView> self(this);
        bar->OnValueChanged().AddListener(this, [self](float value) {
            if (ARMeasureView* view = self.Get()) view->OnSliderValueChange(value);
        });
    }
    loadDataRoutine.Start(*this, LoadData());
}

engine::Routine ARMeasureView::LoadData() {
    co_await engine::NextFrame();
    engine::Slider* bar = slider.Get();
    if (bar == nullptr) co_return;
    // The traits' member pointer picks which field of the data is measured, so both tabs share
    // this code.
    bar->SetMaxValue(dinoData.get()->*m_traits.size);
    bar->SetMinValue(0);
    bar->SetValue(0);
    // Raised after the range and start value are in: OnSliderValueChange ignores changes while
    // this is false, so on a first opening the set-up above triggers nothing.
    allowInteraction = true;
    SetSliderUI();
    if (engine::Transform* handle = Helper::FindDeepChild(bar->GetTransform(), m_traits.handleName)) {
        const engine::Vector2 size = handle->GetGameObject()->GetRectTransform() != nullptr
                                         ? handle->GetGameObject()->GetRectTransform()->Size()
                                         : engine::Vector2(1, 1);
        const float side = std::max(size.x, size.y);
        auto* box = handle->GetGameObject()->GetComponent<engine::BoxCollider>();
        if (box == nullptr) box = handle->GetGameObject()->AddComponent<engine::BoxCollider>();
        // Update finds the handle with a physics ray, which needs a collider. A 60 by 100 handle
        // gets a 100 by 100 box, centred at x = 50 when shifted.
        box->SetSize(Vector3(side, side, 0.2f));
        box->SetCenter(Vector3(m_traits.handleBoxShifted ? side / 2 : 0, 0, 0));
    }
    bar->SetValue(bar->MinValue());
    // The slider can't be dragged; its value is moved from code by LerpTowardsMax.
    bar->SetInteractable(false);
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText(DinoARKitModeConstants::ARHeight(), true);
    PlayHelperAuido();
    engine::Debug::LogWarning(
        fmt::format("{0} load init done : isLeft = {1}", m_traits.name, ARLogText::Of(doLeftAlign)));
}

void ARMeasureView::SetSliderUI() {
    DinoModelView* view = dinoModelView.Get();
    engine::GameObject* holder = Holder();
    engine::BoxCollider* body = view != nullptr ? view->GetDinoCollider() : nullptr;
    if (holder == nullptr || body == nullptr) return;
    const auto c = Helper::GetColliderVertexPositions(body->GetGameObject());
    engine::Transform* own = GetTransform();
    engine::Transform* holderTransform = holder->GetTransform();
    const float yaw = holderTransform->EulerAngles().y;
    // Both axes are read before the canvas is turned below, so the gap follows its orientation on
    // entry.
    const Vector3 right = own->Right();
    const Vector3 forward = own->Forward();

    Vector3 anchor;
    float width = 0;
    float height = 0;
    float turn = yaw - 90;
    const bool flying = dinoData != nullptr && dinoData->Category == Zentor::Dino::DinoCategory::Air;
    // The three cases differ in the corner the canvas hangs from and the box edges that give its
    // width and height. With a holder yaw of 110, the flying length case turns the canvas to 290
    // and the other two to 20.
    if (m_traits.measuresLength && flying) {
        anchor = c[2] + forward * SIDE_GAP;
        width = Vector3::Distance(c[2], c[3]);
        height = Vector3::Distance(c[1], c[5]);
        turn = yaw + 180;
    } else if (doLeftAlign) {
        anchor = c[0] - right * SIDE_GAP;
        width = Vector3::Distance(c[0], c[3]);
        height = Vector3::Distance(c[0], c[4]);
    } else {
        anchor = c[1] + right * SIDE_GAP;
        width = Vector3::Distance(c[1], c[2]);
        height = Vector3::Distance(c[1], c[5]);
    }
    const Vector3 holderScale = holderTransform->LocalScale();
    // Dividing by the layout size turns canvas units into world size, and dividing by the holder's
    // scale cancels what the canvas inherits from it. A width of 5.464 under a holder scale of 2
    // gives 5.464 / 2732 / 2 = 0.001. The holder's scale must not be zero.
    own->SetLocalScale(Vector3(width / CANVAS_WIDTH / holderScale.x, height / CANVAS_HEIGHT / holderScale.y, 1));
    own->SetPosition(anchor);
    own->SetRotation(engine::Quaternion::Euler(0, turn, 0));

    if (m_traits.measuresLength) {
        // view can't be null here, since body came from it and a null body has already returned.
        engine::Camera* camera = view->ARCam();
        if (camera != nullptr && engine::Screen::Height() > 0) {
            const float onScreen = Vector3::Distance(camera->WorldToScreenPoint(c[3]), camera->WorldToScreenPoint(c[7]));
            engine::Debug::LogWarning("screenpoints - length : " +
                                      ARLogText::Of(onScreen * CANVAS_HEIGHT / static_cast<float>(engine::Screen::Height())));
        }
    }
    if (engine::Slider* bar = slider.Get()) bar->GetGameObject()->SetActive(true);
    if (ARManager* manager = ARManager::Instance()) manager->SetupGazeUI(true);
}

void ARMeasureView::Update() {
    ARManager* manager = ARManager::Instance();
    // Leaves the dwell as it stands, without a Reset, while the too-close popup is up or once the
    // measuring is done.
    if (manager == nullptr || manager->toCloseToDino || completed) return;
    engine::Camera* camera = manager->arCamera.Get();
    EyeRaycaster* gaze = manager->gazeRayCaster.Get();
    if (camera == nullptr || gaze == nullptr) return;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0));
    if (engine::Physics::Raycast(ray, hit, GAZE_RAY_LENGTH, engine::LayerMask::GetMask({HANDLE_LAYER}))) {
        const bool full = gaze->StartLoading();
        isMatching = true;
        if (!full) return;
        manager->PlaySFXAudio("complete_glaze_sfx");
        // Set before the fill starts, so later frames return early and can't start it again.
        completed = true;
        manager->SetupGazeUI(false);
        lerpTowardsMax.Start(*this, LerpTowardsMax());
        return;
    }
    // Any frame off the handle resets the dwell; isMatching makes the leaving sound play once per
    // departure, not every frame.
    gaze->Reset();
    if (isMatching) {
        manager->PlaySFXAudio("move_out_of_line_sfx");
        isMatching = false;
    }
}

engine::Routine ARMeasureView::LerpTowardsMax() {
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime() / FILL_SECONDS;
        engine::Slider* bar = slider.Get();
        if (bar == nullptr) co_return;
        // The clamp stops the last step overshooting. With a minimum of 0 the final value is
        // exactly the maximum, which OnSliderValueChange needs to see. At 60 frames a second the
        // fill takes about 90 steps.
        bar->SetValue(bar->MinValue() + engine::Mathf::Clamp01(t) * (bar->MaxValue() - bar->MinValue()));
        co_await engine::EndOfFrame();
    }
}

void ARMeasureView::OnSliderValueChange(float value) {
    engine::Slider* bar = slider.Get();
    // A maximum of 0 is refused, because a value of 0 would otherwise count as full at once.
    if (!allowInteraction || bar == nullptr || bar->MaxValue() == 0) return;
    if (value < bar->MaxValue()) {
        ClearCompareItem();
        return;
    }
    bar->SetValue(bar->MaxValue());
    // Lowered before the routine starts, so further slider changes can't launch a second label and
    // sentence.
    allowInteraction = false;
    bar->SetInteractable(false);
    StartCoroutine(LoadMatchItems());
}

void ARMeasureView::ClearCompareItem() {
    engine::GameObject* panel = comparePanel.Get();
    if (panel == nullptr) return;
    // Walks a copy of the child list, so destroying children can't disturb the loop.
    for (engine::Transform* child : std::vector<engine::Transform*>(panel->GetTransform()->Children())) {
        engine::Destroy(child->GetGameObject());
    }
}

engine::Routine ARMeasureView::LoadMatchItems() {
    engine::Debug::Log(m_traits.doneLog);
    ARManager* manager = ARManager::Instance();
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText("", true);
    if (manager == nullptr) co_return;
    manager->SetupGazeUI(false);
    manager->PlaySFXAudio("complete_line_sfx");

    auto asset = manager->LoadObject(LABEL_TEMPLATE);
    engine::GameObject* holder = Holder();
    DinoModelView* view = dinoModelView.Get();
    engine::BoxCollider* body = view != nullptr ? view->GetDinoCollider() : nullptr;
    if (asset != nullptr && holder != nullptr && body != nullptr) {
        if (engine::GameObject* label = engine::Instantiate(asset, holder->GetTransform())) {
            const Vector3 extents = body->GetBounds().extents;
            const float s = holder->GetTransform()->LocalScale().y;
            // The box is in world units, so it is divided by the holder's scale. With extents.y
            // 1.5 and s 2 the label sits at 3 / 2 + 0.25 = 1.75 in the holder's space. The y scale
            // serves for all axes, which expects a uniform holder scale.
            label->GetTransform()->SetLocalPosition(Vector3(0, 2 * extents.y / s + 0.25f, 0));
            label->GetTransform()->SetLocalScale(Vector3::One() * (std::max(2 * extents.x, 2 * extents.y) * 0.5f / s));
            if (engine::Text* text = label->GetComponentInChildren<engine::Text>(true)) {
                TextLocalizationExtension::AddDynamicLocalizationText3D(text);
                text->SetText(SizeText(dinoData.get()->*m_traits.size));
            }
            // The label hangs under the holder, so destroying this view's object doesn't remove
            // it; it is recorded here to be cleared separately.
            objectsSpawned.emplace_back(label);
            co_await engine::NextFrame();
        }
    }
    co_await engine::WaitForSeconds(0.1);
    // The manager is fetched again because it may have gone during the waits. The sentence plays
    // even when no label could be made.
    if (ARManager* arManager = ARManager::Instance()) arManager->PlayVOAudio(arManager->modelKey + m_traits.sentenceSuffix);
    co_await engine::WaitForSeconds(0.5);
    if (engine::Slider* bar = slider.Get()) bar->GetGameObject()->SetActive(false);
}

float ARMeasureView::PlayHelperAuido() {
    return HelperVoiceOver::Play(m_traits.voiceOver, m_traits.helperPrefKey, HELPER_AUDIO_MAX_COUNT, PlayedHelperAudio());
}

void ARMeasureView::HideView() {
    // Stopped first, so a pending LoadData can't lay out the slider or start the helper voice on a
    // closing view.
    loadDataRoutine.Stop();
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopSFXAudio(true, "");
    DestroySpawned();
    // Done before the object is destroyed, so the gaze doesn't keep pointing at this canvas's
    // raycaster.
    SetGazeRaycaster(false);
    engine::Destroy(GetGameObject());
}

}  // namespace ARKitMode
