/*
 * Lays a slider along the dinosaur's box on the screen and rewards the child for dragging it to
 * the end. Prepare blanks the tab and starts LoadData, which sets the slider's range, places the
 * bar with SetSliderUI and starts the arrow hint; the bar takes input only when the hint is over.
 * Reaching the maximum starts LoadMatchItems, which shows and speaks the sentence, adds the
 * pictures and completes the tab. SetSliderUI must run before LoadMatchItems, as it works out the
 * number and size of the pictures.
 */
#include "lockmode/DinoLMMeasureView.h"

#include "core/DinoData.h"
#include "core/Helper.h"
#include "core/TextLocalizationExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Image.h"
#include "lockmode/DinoLockModeConstants.h"
#include "lockmode/DinoLockModeManager.h"
#include "lockmode/HelperAudioGuard.h"
#include "lockmode/LMModeView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {
namespace {

using engine::Vector2;
using engine::Vector3;

// The corners of the collider's box, as the helper numbers them.
constexpr size_t kBottomFrontRight = 1;
constexpr size_t kBottomBackRight = 2;
constexpr size_t kBottomBackLeft = 3;
constexpr size_t kTopBackLeft = 7;
// A length bar with a single picture sits this much higher, to leave it room.
constexpr float kSingleItemRaise = 150;

}  // namespace

// Adds a step and takes off the remainder: 1000 leaves 40 over 15 steps of 64, so the result is
// 1000 + 64 - 40 = 1024.
float DinoLMMeasureView::BarLength(float a_fCanvasLength) {
    return a_fCanvasLength + BAR_STEP - std::fmod(a_fCanvasLength, BAR_STEP);
}

void DinoLMMeasureView::InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) {
    dinoData = std::move(dinoDataRef);
    lMModeView = engine::Ref<LMModeView>(lmModeViewRef);
    if (engine::Slider* bar = slider.Get()) bar->OnValueChanged().RemoveAllListeners();
    PrepareIfStarted();
}

void DinoLMMeasureView::Prepare() {
    if (engine::Text* text = titleText.Get()) TextLocalizationExtension::AddDynamicLocalizationText(text);
    isInit = true;
    engine::Slider* bar = slider.Get();
    if (bar != nullptr) bar->GetGameObject()->SetActive(false);
    ParkTitleBG();
    if (bar != nullptr) bar->SetInteractable(false);
    SetTitleText("");
    // Without a record the tab stays blank, with the bar hidden and locked, and LoadData isn't
    // started.
    if (dinoData == nullptr) return;
    if (bar != nullptr) {
        // Prepare can run more than once; clearing first keeps a single listener, so one change is
        // handled once.
        bar->OnValueChanged().RemoveAllListeners();
        bar->OnValueChanged().AddListener(this, [this](float value) { OnSliderValueChange(value); });
    }
    RestartLoadData(LoadData());
}

void DinoLMMeasureView::HideView() {
    StopLoadData();
    // Prepare empties the title and LoadMatchItems fills it, so text here means that the sentence
    // was reached.
    shownUI = titleText.Get() != nullptr && !titleText.Get()->GetText().empty();
    if (shownUI) {
        if (engine::Slider* bar = slider.Get()) bar->GetGameObject()->SetActive(false);
        if (engine::GameObject* panel = comparePanel.Get()) panel->SetActive(false);
    }
    DestroyOrSlideAway();
}

void DinoLMMeasureView::SetTitleText(const std::string& msg) {
    if (engine::Text* text = titleText.Get()) text->SetText(msg);
}

// False for the height tab whatever the category, so the wing title, voice-over and corners belong
// to length alone.
bool DinoLMMeasureView::Flying() const {
    return m_traits.measuresLength && dinoData != nullptr && dinoData->Category == DinoCategory::Air;
}

// Needs a record: this and the getters below read dinoData unchecked. Prepare returns before
// starting LoadData when it is null.
float DinoLMMeasureView::Measure() const { return m_traits.measuresLength ? dinoData->Length : dinoData->Height; }

int DinoLMMeasureView::IconCount() const {
    return m_traits.measuresLength ? dinoData->LengthNumberofIcons : dinoData->HeightNumberofIcons;
}

std::string DinoLMMeasureView::Sentence() const {
    return m_traits.measuresLength ? dinoData->LengthSentence : dinoData->HeightSentence;
}

std::string DinoLMMeasureView::IconName() const {
    return m_traits.measuresLength ? dinoData->LengthIconToUse : dinoData->HeightIconToUse;
}

std::string DinoLMMeasureView::ModeTitle() const {
    if (!m_traits.measuresLength) return DinoLockModeConstants::HowTallIamText();
    return Flying() ? DinoLockModeConstants::HowLongWingsText() : DinoLockModeConstants::HowLongIamText();
}

std::string DinoLMMeasureView::HelperVoiceOver() const {
    if (!m_traits.measuresLength) return DinoLockModeConstants::HeightHelperVO01();
    return Flying() ? DinoLockModeConstants::LengthHelperVO02() : DinoLockModeConstants::LengthHelperVO01();
}

engine::Routine DinoLMMeasureView::LoadData() {
    co_await engine::NextFrame();
    // The format string comes from the traits at run time, so fmt can't check it while compiling
    // and needs the runtime wrapper.
    engine::Debug::LogWarning(fmt::format(fmt::runtime(m_traits.loadLog), dinoData->Title));
    if (LMModeView* view = ModeView()) view->SetTitleText(true, ModeTitle());
    PlayHelperAuido();
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(Measure());
        bar->SetMinValue(0);
        bar->SetValue(0);
    }
    // On a first load the flag is still false while the range and value are set above, so a change
    // event from those setters is ignored.
    allowInteraction = true;
    SetSliderUI();
    if (LMModeView* view = ModeView()) view->TabViewInitFinished();
    StartCoroutine(AnimateArrowHandle());
}

// A height bar starts at the scaled corner. A length bar takes only x from the corner and sits at
// half the screen's height. The raise is added before scaling: with a screen 1024 high the scale
// is 2, and a single picture gives y = (150 + 512) * 2 = 1324.
Vector2 DinoLMMeasureView::BarPosition(Vector2 a_vStartOnScreen, float a_fScale) const {
    if (!m_traits.measuresLength) return a_vStartOnScreen * a_fScale;
    const float raise = IconCount() == 1 ? kSingleItemRaise : 0;
    return {a_vStartOnScreen.x * a_fScale, (raise + static_cast<float>(engine::Screen::Height() / 2)) * a_fScale};
}

Vector2 DinoLMMeasureView::PanelOffset() const { return m_traits.measuresLength ? Vector2(0, -500) : Vector2(150, 0); }

void DinoLMMeasureView::SetSliderUI() {
    DinoLockModeManager* manager = Driver();
    engine::BoxCollider* body = manager != nullptr ? manager->GetDinoCollider() : nullptr;
    engine::Camera* camera = manager != nullptr ? manager->RefCamera() : nullptr;
    engine::Slider* bar = slider.Get();
    // The height check also protects the division for the scale below. Returning here skips
    // SetActive, so a bar that Prepare hid stays hidden.
    if (body == nullptr || camera == nullptr || bar == nullptr || engine::Screen::Height() <= 0) {
        engine::Debug::LogWarning(
            fmt::format("WWWWWWWWWW :: [{0}/SetSliderUI] : No dinosaur box or camera to measure", m_traits.name));
        return;
    }
    const auto corners = Helper::GetColliderVertexPositions(body->GetGameObject());
    Vector3 from = corners[kBottomBackLeft];
    Vector3 to = corners[kTopBackLeft];
    // Length runs from front to back along the right side, or from right to left across the back
    // for a flyer. Both ends are lifted by half the box's height, so the span is measured at
    // mid-body and not at the ground.
    if (m_traits.measuresLength) {
        const Vector3 raise(0, body->GetBounds().Size().y / 2, 0);
        from = (Flying() ? corners[kBottomBackRight] : corners[kBottomFrontRight]) + raise;
        to = (Flying() ? corners[kBottomBackLeft] : corners[kBottomBackRight]) + raise;
    }
    const Vector3 fromOnScreen = camera->WorldToScreenPoint(from);
    // Canvas units per screen pixel. On a screen 1024 high this is 2048 / 1024 = 2, so ends 500
    // apart give 1000 units, which BarLength rounds up to 1024.
    const float scale = CANVAS_HEIGHT / static_cast<float>(engine::Screen::Height());
    const float length = BarLength(Vector3::Distance(fromOnScreen, camera->WorldToScreenPoint(to)) * scale);

    const Vector2 position = BarPosition(fromOnScreen.XY(), scale);
    if (engine::RectTransform* rect = bar->GetGameObject()->GetRectTransform()) {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({length, BAR_THICKNESS});
    }
    bar->GetGameObject()->SetActive(true);
    if (engine::GameObject* panel = comparePanel.Get()) {
        if (engine::RectTransform* rect = panel->GetRectTransform()) rect->SetAnchoredPosition(position + PanelOffset());
    }
    noOfCompareItems = static_cast<float>(IconCount());
    // The pictures share the bar evenly: 1024 over 4 icons gives 256 each. With no icons the size
    // is 0, avoiding a division by zero, and LoadMatchItems makes no items.
    perCompareItemSize = noOfCompareItems > 0 ? length / noOfCompareItems : 0;
}

engine::Routine DinoLMMeasureView::MoveHandle(engine::Transform* a_refHandle, Vector3 a_vFrom, Vector3 a_vTo) {
    // Held as a Ref and looked up again each frame, because the handle may be destroyed while the
    // coroutine waits; the move then just ends.
    const engine::Ref<engine::Transform> handle(a_refHandle);
    float t = 0;
    while (t < 1) {
        // Progress follows frame time: a frame of 0.1 s adds 0.1 / 0.5 = 0.2. The clamp makes the
        // last step land exactly on the target, even after a long frame.
        t = std::clamp(t + engine::Time::DeltaTime() / HINT_MOVE_SECONDS, 0.0f, 1.0f);
        engine::Transform* moved = handle.Get();
        if (moved == nullptr) co_return;
        moved->SetPosition(Vector3::Lerp(a_vFrom, a_vTo, t));
        co_await engine::EndOfFrame();
    }
}

engine::Routine DinoLMMeasureView::AnimateArrowHandle() {
    engine::Slider* bar = slider.Get();
    engine::Transform* handle = bar != nullptr ? Helper::FindDeepChild(bar->GetTransform(), "Handle") : nullptr;
    if (handle != nullptr) {
        const Vector3 initial = handle->Position();
        // The hint shifts the handle's transform along the bar's direction and doesn't set the
        // slider's value.
        const Vector3 step = m_traits.measuresLength ? Vector3(HINT_DISTANCE, 0, 0) : Vector3(0, HINT_DISTANCE, 0);
        for (int cycle = 0; cycle < HINT_CYCLES; ++cycle) {
            const Vector3 start = handle->Position();
            co_await MoveHandle(handle, start, start + step);
            const Vector3 back = m_traits.measuresLength ? initial : handle->Position() - step;
            co_await MoveHandle(handle, handle->Position(), back);
        }
    }
    // Kept outside the handle check, so that a slider without a "Handle" child skips the hint but
    // still becomes usable.
    if (engine::Slider* interactable = slider.Get()) interactable->SetInteractable(true);
}

void DinoLMMeasureView::OnSliderValueChange(float value) {
    if (!allowInteraction) return;
    engine::Slider* bar = slider.Get();
    if (bar == nullptr) return;
    // Only the exact maximum counts as finished; any value short of it clears the compare panel
    // and lets the child go on.
    if (value != bar->MaxValue()) {
        ClearCompareItem();
        return;
    }
    // Lowered before the coroutine starts, so further change events can't start a second
    // LoadMatchItems.
    allowInteraction = false;
    bar->SetInteractable(false);
    StartCoroutine(LoadMatchItems());
}

// Makes up for the empty margin trimmed off a packed sprite by moving the picture half of the
// missing share, up for length and left for height. A sprite 200 high packed to 150 in a rect 256
// high moves by 0.5 * 256 * 0.25 = 32. Sprites with a zero side are left alone, since their size
// is a divisor.
void DinoLMMeasureView::AlignPicture(engine::Image* a_refPicture) const {
    engine::RectTransform* rect = a_refPicture->GetGameObject()->GetRectTransform();
    const std::shared_ptr<engine::Sprite>& sprite = a_refPicture->GetSprite();
    if (rect == nullptr || sprite == nullptr || sprite->Size().x <= 0 || sprite->Size().y <= 0) return;
    const Vector2 size = rect->Size();
    const engine::Rect packed = sprite->TextureRect();
    Vector2 nudge;
    if (m_traits.measuresLength) {
        nudge.y = 0.5f * size.y * (1 - packed.height / sprite->Size().y);
    } else {
        nudge.x = -0.5f * size.x * (1 - packed.width / sprite->Size().x);
    }
    rect->SetAnchoredPosition(rect->AnchoredPosition() + nudge);
}

engine::Routine DinoLMMeasureView::LoadMatchItems() {
    if (LMModeView* view = ModeView()) view->SetTitleText(false, "");
    SetTitleText(fmt::format("{0}", Sentence()));
    SetTitleBG(true, false);
    co_await engine::WaitForSeconds(SENTENCE_DELAY_SECONDS);

    DinoLockModeManager* manager = Driver();
    // The recording is named by the model key plus the tab's suffix. Without a manager the length
    // is 0, no pictures are made, and the tab still completes after the closing pause.
    const float length = manager != nullptr ? manager->PlayVOAudio(SelectedModelKey() + m_traits.sentenceSuffix) : 0;
    auto itemTemplate = manager != nullptr ? manager->LoadObject(m_traits.matchItemTemplate) : nullptr;
    // A template can only have come from the manager, so the manager isn't null in this branch.
    if (itemTemplate != nullptr) {
        std::shared_ptr<engine::Sprite> picture = manager->LoadSprite(IconName());
        for (int made = 0; static_cast<float>(made) < noOfCompareItems; ++made) {
            // Looked up again for each item, because a frame passes between items and the panel
            // may be gone by then; the loop then stops.
            engine::GameObject* panel = comparePanel.Get();
            engine::GameObject* item = panel != nullptr ? engine::Instantiate(itemTemplate, panel->GetTransform()) : nullptr;
            if (item == nullptr) break;
            if (auto* image = item->GetComponentInChildren<engine::Image>(true)) {
                image->SetSprite(picture);
                // Sized before AlignPicture, which works out its shift from the picture's current
                // rect.
                if (engine::RectTransform* rect = item->GetRectTransform()) {
                    rect->SetSizeDelta({perCompareItemSize, perCompareItemSize});
                }
                AlignPicture(image);
            }
            co_await engine::EndOfFrame();
        }
    }
    // Counted from the last item, not from the start of the voice, so the frames spent making
    // items come on top.
    co_await engine::WaitForSeconds(length + AFTER_SENTENCE_SECONDS);
    if (LMModeView* view = ModeView()) view->CompletedTab(this);
}

void DinoLMMeasureView::ClearCompareItem() {
    engine::GameObject* panel = comparePanel.Get();
    if (panel == nullptr) return;
    // Loops over a copy of the child list, so that destroying a child can't disturb the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(panel->GetTransform()->Children())) {
        engine::Destroy(child->GetGameObject());
    }
}

void DinoLMMeasureView::PlayHelperAuido() {
    // The flag comes from the subclass, so height and length each remember their own helper audio.
    HelperAudioGuard::Play(m_traits.helperPrefKey, PlayedHelperAudio(), HelperVoiceOver());
}

}  // namespace Zentor::Dino
