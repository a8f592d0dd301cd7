/*
 * Measures the dinosaur's collider and draws its height and length as two rows of markers with
 * labels. Init comes first: it places the info object at a corner of the box and puts the dot
 * template there, whose position is the origin of both rows. AddDots then turns the sizes into
 * marker counts, lays the rows, adds the labels and discards the templates. The labels step also
 * plays the voice-over and starts a timed routine that reports back to the environment handler
 * when it is over. Remove takes the display down again.
 */
#include "lockmode/DinoLockModeDimensionsInfoProject.h"

#include "core/AudioManager.h"
#include "core/DinoData.h"
#include "core/DinoGameController.h"
#include "core/LanguageManager.h"
#include "core/LookAtCamera.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/text/FloatText.h"
#include "engine/ui/Text.h"
#include "lockmode/DinoLockModeEnvironmentHandler.h"
#include "lockmode/DinoLockModeModelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {
namespace {

constexpr float METRES_TO_FEET = 3.2808f;

// Null when the template can't be loaded, so each caller checks the result. A null parent leaves
// the new object without one.
engine::GameObject* Spawn(const std::string& a_strTemplate, engine::Transform* a_refParent) {
    auto asset = engine::Resources::Load<engine::TemplateAsset>(a_strTemplate);
    return asset != nullptr ? engine::Instantiate(asset, a_refParent) : nullptr;
}

// Halves to even, as the counts and feet are rounded.
int RoundToEven(float a_fValue) { return static_cast<int>(std::nearbyint(a_fValue)); }

// Lets a reference be passed whether or not its object still exists, so cleaning up twice does no
// harm.
void DestroyIfAlive(const engine::Ref<engine::GameObject>& a_refObject) {
    if (engine::GameObject* object = a_refObject.Get()) engine::Destroy(object);
}

}  // namespace

float DinoLockModeDimensionsInfoProject::MarkerDensity(float a_fHeight, float a_fLength) {
    // The density falls in a straight line as the larger measure grows, which keeps big models
    // from being covered in dots. A size of 10 gives 10.421053 - 4.2105263, about 6.21 markers per
    // unit, so about 62 markers. Above 20 the floor of 2 takes over and the count grows again with
    // size: 30 units give 60.
    return std::max(10.421053f - 0.42105263f * std::max(a_fHeight, a_fLength), 2.0f);
}

std::string DinoLockModeDimensionsInfoProject::MeasureText(float a_fMetres, bool a_bMetric) {
    if (a_bMetric) return engine::FloatText::Shortest(a_fMetres) + " M";
    // Feet are whole numbers while metres keep their decimals: 2.5 m is 8.202 ft and shows as "8
    // FT", but in metric as "2.5 M".
    return std::to_string(RoundToEven(a_fMetres * METRES_TO_FEET)) + " FT";
}

void DinoLockModeDimensionsInfoProject::Init(DinoLockModeModelManager* dinoLockModeModelManager,
                                             engine::Camera* a_refCameraToLookAt, engine::BoxCollider* a_refDinoCollider) {
    m_refManager = engine::Ref<DinoLockModeModelManager>(dinoLockModeModelManager);
    m_refCameraToLookAt = engine::Ref<engine::Camera>(a_refCameraToLookAt);
    boxCollider = engine::Ref<engine::BoxCollider>(a_refDinoCollider);

    // Without a collider a unit cube around the origin stands in, so the display can still be laid
    // out.
    const engine::Vector3 centre = a_refDinoCollider != nullptr ? a_refDinoCollider->Center() : engine::Vector3::Zero();
    const engine::Vector3 size = a_refDinoCollider != nullptr ? a_refDinoCollider->Size() : engine::Vector3::One();
    engine::GameObject* info = Spawn(INFO_TEMPLATE_NAME, GetTransform());
    m_HWInfoObject = engine::Ref<engine::GameObject>(info);
    if (info != nullptr) {
        // The position is local to this object. A box of size (2, 3, 6) centred on zero puts the
        // info object at (-1.1, 0.1, 3): just outside the box's side, slightly above its base
        // level and at the front end.
        info->GetTransform()->SetLocalPosition({-size.x / 2 - centre.x - 0.1f, 0.1f, size.z / 2 + centre.z});
    }
    m_DotTemplate = engine::Ref<engine::GameObject>(Spawn(DOT_TEMPLATE_NAME, nullptr));
    m_ArrowTemplate = engine::Ref<engine::GameObject>(Spawn(ARROW_TEMPLATE_NAME, nullptr));
    dinoVTextTemplate = engine::Ref<engine::GameObject>(Spawn(TEXT_TEMPLATE_NAME, nullptr));
    // Both marker templates go to the info object's own origin. AddRow and AddDots later read the
    // dot template's world position as the starting corner, so this has to happen before AddDots.
    for (const auto& ref : {m_DotTemplate, m_ArrowTemplate}) {
        engine::GameObject* marker = ref.Get();
        if (marker == nullptr || info == nullptr) continue;
        marker->GetTransform()->SetParent(info->GetTransform(), false);
        marker->GetTransform()->SetLocalScale(engine::Vector3::One());
        marker->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    }
}

void DinoLockModeDimensionsInfoProject::PlaceUnderInfo(engine::GameObject* a_refObject, const engine::Vector3& a_vPosition,
                                                       float a_fWorldScale) {
    engine::GameObject* info = m_HWInfoObject.Get();
    engine::Transform* transform = a_refObject->GetTransform();
    // The parent is set first because the world position and the compensated scale below are
    // worked out against it.
    transform->SetParent(info != nullptr ? info->GetTransform() : nullptr, false);
    transform->SetPosition(a_vPosition);
    const engine::Vector3 parentScale =
        info != nullptr ? info->GetTransform()->LossyScale() : engine::Vector3::One();
    // Dividing by the parent's world scale cancels it out: under a parent of scale 2, a wanted
    // world scale of 1 becomes a local 0.5. No component of the parent's scale may be zero.
    transform->SetLocalScale({a_fWorldScale / parentScale.x, a_fWorldScale / parentScale.y, a_fWorldScale / parentScale.z});
}

void DinoLockModeDimensionsInfoProject::AddRow(int a_iCount, float a_fDensity, const engine::Vector3& a_vDirection,
                                               const engine::Vector3& a_vDotTurn, const engine::Vector3& a_vArrowTurn) {
    const engine::GameObject* dotTemplate = m_DotTemplate.Get();
    // AddDots destroys the dot template when it is done, so without a new Init no further row is
    // drawn.
    if (dotTemplate == nullptr) return;
    const engine::Vector3 origin = dotTemplate->GetTransform()->Position();
    const engine::Quaternion holderRotation = GetTransform()->Rotation();
    for (int i = 0; i < a_iCount; ++i) {
        // The arrow takes the last place in the count and is not an extra marker. With a count of
        // 1 the only marker is the arrow, and with 0 the row is empty.
        const bool isArrow = i == a_iCount - 1;
        engine::GameObject* marker = Spawn(isArrow ? ARROW_TEMPLATE_NAME : DOT_TEMPLATE_NAME, nullptr);
        if (marker == nullptr) continue;
        // Markers stand 1 / density apart and grow with that gap: a density of 10 gives steps of
        // 0.1 and a scale of 2, a density of 2 gives steps of 0.5 and a scale of 10.
        PlaceUnderInfo(marker, origin + a_vDirection * (static_cast<float>(i) / a_fDensity), 20 / a_fDensity);
        // The marker itself is aligned with the model, and the turn that suits the row goes on its
        // first child, so both rows can share the same templates.
        marker->GetTransform()->SetRotation(holderRotation);
        if (engine::Transform* first = marker->GetTransform()->GetChild(0)) {
            first->SetLocalEulerAngles(isArrow ? a_vArrowTurn : a_vDotTurn);
        }
        // The row starts at the model's corner, where no dot is drawn.
        if (i == 0 && !isArrow) marker->SetActive(false);
    }
}

void DinoLockModeDimensionsInfoProject::AddDots(const std::string& dinoKey) {
    const DinoLockModeModelManager* model = m_refManager.Get();
    const std::shared_ptr<DinoData> record = model != nullptr ? model->GetDinoData() : nullptr;
    const engine::BoxCollider* box = boxCollider.Get();
    const engine::Vector3 size = box != nullptr ? box->Size() : engine::Vector3::One();
    // The collider's size is unscaled, so it is multiplied by this object's own scale. Only x is
    // read, which assumes a uniform scale.
    const float holderScale = GetTransform()->LocalScale().x;
    const bool isFlyer = record != nullptr && record->Category == DinoCategory::Air;
    const float height = size.y * holderScale;
    const float length = (isFlyer ? size.x : size.z) * holderScale;
    engine::Debug::Log("heightScale : " + engine::FloatText::Shortest(height) +
                       "  :: lengthScale : " + engine::FloatText::Shortest(length));
    // Both rows share one density, taken from the larger measure, so their dots have equal
    // spacing. A box of height 3 and length 6 at scale 1 gives about 7.895, hence 24 markers up
    // (23.68 rounded) and 47 along (47.37 rounded).
    const float density = MarkerDensity(height, length);
    engine::Debug::Log("magicNumber : " + engine::FloatText::Shortest(density));
    const int heightCount = RoundToEven(height * density);
    const int lengthCount = RoundToEven(length * density);
    engine::Debug::Log("hcount " + std::to_string(heightCount));
    engine::Debug::Log("lcount " + std::to_string(lengthCount));

    const engine::Transform* holder = GetTransform();
    const engine::Vector3 up = holder->Up();
    const engine::Vector3 forward = holder->Forward();
    AddRow(heightCount, density, up, {0, -90, 0}, {0, -90, 0});
    // The length row runs backwards because the starting corner is at the front of the model.
    AddRow(lengthCount, density, -forward, {-90, 90, 90}, {-90, 90, -90});

    const engine::GameObject* dotTemplate = m_DotTemplate.Get();
    const engine::Vector3 origin = dotTemplate != nullptr ? dotTemplate->GetTransform()->Position() : holder->Position();
    // A twentieth of height plus length: 3 and 6 give 0.45. It serves both as the labels' world
    // scale and as the distance they are lifted.
    const float labelScale = (height + length) * 0.5f / 10;
    // Count divided by density is one step beyond the arrow, as the arrow stands at count - 1. In
    // the example the height label ends up about 3.04 + 0.45 above the corner.
    Add_H_W_Text(dinoKey, origin - forward * (static_cast<float>(lengthCount) / density) + up * labelScale,
                 origin + up * (static_cast<float>(heightCount) / density) + up * labelScale, labelScale);
    // The templates are destroyed only now because the rows and label positions above start from
    // the dot template's place.
    DestroyIfAlive(m_DotTemplate);
    DestroyIfAlive(m_ArrowTemplate);
}

engine::GameObject* DinoLockModeDimensionsInfoProject::AddLabel(const engine::Vector3& a_vPosition, float a_fScale,
                                                                 const std::string& a_strText) {
    engine::GameObject* label = Spawn(TEXT_TEMPLATE_NAME, nullptr);
    if (label == nullptr) return nullptr;
    PlaceUnderInfo(label, a_vPosition, a_fScale);
    engine::Vector3 turn = label->GetTransform()->LocalEulerAngles();
    // Only the y angle is replaced; the template's other two angles are kept.
    turn.y = 90;
    label->GetTransform()->SetLocalEulerAngles(turn);
    label->AddComponent<Mintaloom::LookAtCamera>()->StartLookAt(m_refCameraToLookAt.Get());
    if (auto* text = label->GetComponentInChildren<engine::Text>(true)) text->SetText(a_strText);
    return label;
}

void DinoLockModeDimensionsInfoProject::Add_H_W_Text(const std::string& /*dinoKey*/, const engine::Vector3& lengthTextPos,
                                                     const engine::Vector3& heightTextPos, float scalMod) {
    const DinoLockModeModelManager* model = m_refManager.Get();
    const std::shared_ptr<DinoData> record = model != nullptr ? model->GetDinoData() : nullptr;
    const bool metric = LanguageManager::IsCurrLanguageUsesMetric();
    // The figures come from the dinosaur's record, not from the collider that sets the rows'
    // lengths. Without a record both labels read zero.
    AddLabel(lengthTextPos, scalMod, MeasureText(record != nullptr ? record->Length : 0, metric));
    AddLabel(heightTextPos, scalMod, MeasureText(record != nullptr ? record->Height : 0, metric));
    DestroyIfAlive(dinoVTextTemplate);

    const DinoGameController* controller = DinoGameController::Instance.Get();
    // The voice-over follows the game controller's current selection, not the key passed in. For a
    // key "abc" the clip is looked for at "abc/abc_length_height".
    const std::string key = controller != nullptr ? controller->DinoModelSelected : std::string();
    float wait = 0.5f;
    if (auto clip = engine::Resources::Load<engine::AudioClip>(key + "/" + key + "_length_height")) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
        // The routine waits for the clip plus half a second: a 3-second clip gives 3.5. With no
        // clip it still runs after 0.5, so the step that waits for the report is not held up.
        wait += clip->Length();
    }
    StartCoroutine(OnComplete(wait));
}

engine::Routine DinoLockModeDimensionsInfoProject::OnComplete(float timeToWait) {
    co_await engine::WaitForSeconds(timeToWait);
    // The model is looked up after the wait, since it or the environment handler may have gone in
    // the meantime; then no report is made.
    DinoLockModeModelManager* model = m_refManager.Get();
    if (DinoLockModeEnvironmentHandler* environment = model != nullptr ? model->m_refManager.Get() : nullptr) {
        environment->OnLengthHeightUIShown();
    }
}

void DinoLockModeDimensionsInfoProject::Remove() {
    // Destroying the info object takes the rows and labels parented to it along. The templates are
    // listed as well for the case that Remove comes before AddDots has discarded them.
    for (const auto& ref : {m_HWInfoObject, m_DotTemplate, m_ArrowTemplate, dinoVTextTemplate}) DestroyIfAlive(ref);
}

}  // namespace Zentor::Dino
