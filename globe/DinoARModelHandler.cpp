/*
 * Brings one dinosaur to life on a tracked marker. Init loads the model under the holder, and the
 * two objects then split the work: the holder keeps the record's placement, the tap box and the
 * click trigger, while the model's own scale is left free for animation. Several routines run side
 * by side from there and meet at m_bLoadingFinished, which the pop-in sets at its end; until then
 * the per-frame scaling stays off and the label routine waits. Objects are held through Ref and
 * looked up again after each wait, since they may be gone by then.
 */
#include "globe/DinoARModelHandler.h"

#include "core/DinoGameController.h"
#include "core/Helper.h"
#include "engine/assets/Material.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/EventTrigger.h"
#include "globe/DinoARModelTextManager.h"
#include "globe/DinoExploreController.h"
#include "globe/DinoExploreManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zentor::Dino {
namespace {

// Curve time per second: the pop-in runs from 0 to 1 in 1 / 1.5, about 0.67 seconds.
constexpr float POP_IN_SPEED = 1.5f;

void SetUniformScale(engine::GameObject* a_refObject, float a_fScale) {
    a_refObject->GetTransform()->SetLocalScale(engine::Vector3::One() * a_fScale);
}

}  // namespace

void DinoARModelHandler::Describe(engine::TypeBuilder<DinoARModelHandler>& type) {
    type.Field("m_refModelHolder", &DinoARModelHandler::m_refModelHolder);
}

// Returns early without a record, holder or model. No routine has started by then and
// m_bLoadingFinished stays false, so Update leaves such a handler alone.
void DinoARModelHandler::Init(std::shared_ptr<DinoData> dinoData, const std::string& a_strMarkerName) {
    m_refDinoData = std::move(dinoData);
    m_strMakerName = a_strMarkerName;
    if (m_refDinoData == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/Init] : No dinosaur record for : " + a_strMarkerName);
        return;
    }
    // A reference into the record, valid because m_refDinoData now shares ownership of it; the
    // dinoData parameter has been moved from and must not be used below.
    const std::string& key = m_refDinoData->ModelKey;

    engine::GameObject* holder = m_refModelHolder.Get();
    if (holder == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/Init] : No model holder for : " + key);
        return;
    }
    auto modelAsset = engine::Resources::Load<engine::ModelAsset>(MODELS_FOLDER + key);
    if (modelAsset == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/Init] : Model not found : " + MODELS_FOLDER + key);
        return;
    }
    engine::GameObject* model = modelAsset->Instantiate(holder->GetTransform());
    if (model == nullptr) return;
    m_refModel = engine::Ref<engine::GameObject>(model);
    engine::Transform* modelTransform = model->GetTransform();
    // The model sits at identity under the holder, so the record's placement lives on the holder
    // alone and the model's scale can be overwritten each frame without losing it.
    modelTransform->SetLocalPosition(engine::Vector3::Zero());
    modelTransform->SetLocalRotation(engine::Quaternion::Identity());
    modelTransform->SetLocalScale(engine::Vector3::One());

    engine::Transform* holderTransform = holder->GetTransform();
    holderTransform->SetLocalPosition(m_refDinoData->GetARPosForMarker(a_strMarkerName));
    holderTransform->SetLocalEulerAngles(m_refDinoData->GetARRotForMarker(a_strMarkerName));
    holderTransform->SetLocalScale(engine::Vector3::One() * m_refDinoData->GetARScaleForMarker(a_strMarkerName));

    // Has to be found before RandomizeAnimations starts, as that routine ends at once when there
    // is no animation.
    m_refAnimationComponent = engine::Ref<engine::Animation>(model->GetComponentInChildren<engine::Animation>());

    StartCoroutine(RandomizeAnimations());
    // Measured while the model still has scale one; the pop-in started below sets it to zero,
    // which would shrink the measured bounds.
    AddCollider();
    AddTrigger();
    StartCoroutine(IncreaseScaleToOne());
    StartCoroutine(LoadTextMeshAfterLoadingFinished(key));
    // Comes after AddCollider so that the shadow plane does not widen the tap box.
    AddShadowsIfNotPresent();
}

// Because the box starts at the origin, the result contains the origin even when no renderer is
// near it, and an empty list gives a box of no size.
engine::Bounds DinoARModelHandler::Encapsulate(const std::vector<engine::Renderer*>& renderers) {
    engine::Bounds bounds;
    for (const engine::Renderer* renderer : renderers) bounds.Encapsulate(renderer->GetBounds());
    return bounds;
}

// Puts the tap box on the holder rather than the model, so it keeps its size while the model pops
// in and is scaled by its place in the view. A box supplied with the model is preferred; otherwise
// one is measured from the enabled renderers.
void DinoARModelHandler::AddCollider() {
    engine::GameObject* holder = m_refModelHolder.Get();
    engine::GameObject* model = m_refModel.Get();
    if (holder == nullptr || model == nullptr) return;

    auto* box = holder->GetComponent<engine::BoxCollider>();
    if (box == nullptr) box = holder->AddComponent<engine::BoxCollider>();

    if (const auto* ownBox = model->GetComponent<engine::BoxCollider>()) {
        // The values can be copied as they are because the model is at identity under the holder,
        // so both share the same local space.
        box->SetCenter(ownBox->Center());
        box->SetSize(ownBox->Size());
        return;
    }

    // Measured in a neutral pose, so the box is in the holder's own units.
    engine::Transform* holderTransform = holder->GetTransform();
    // Position and rotation are saved in world space but scale in local space, matching the
    // setters that restore them at the end.
    const engine::Vector3 worldPosition = holderTransform->Position();
    const engine::Quaternion worldRotation = holderTransform->Rotation();
    const engine::Vector3 localScale = holderTransform->LocalScale();
    engine::Transform* parent = holderTransform->Parent();

    // Detaching comes first: with a parent still attached, a local scale of one would carry the
    // marker's own scale into the world bounds.
    holderTransform->SetParent(nullptr, true);
    holderTransform->SetPosition(engine::Vector3::Zero());
    holderTransform->SetRotation(engine::Quaternion::Identity());
    holderTransform->SetLocalScale(engine::Vector3::One());

    // Skinned bounds are only trusted when they follow the pose off screen too.
    for (auto* skinned : holder->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (skinned->Enabled()) skinned->SetUpdateWhenOffscreen(true);
    }
    std::vector<engine::Renderer*> renderers;
    for (auto* renderer : holder->GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->Enabled()) renderers.push_back(renderer);
    }
    const engine::Bounds bounds = Encapsulate(renderers);
    // The holder is at the origin here, so world bounds equal local ones. Bounds from (-1, 0, -2)
    // to (1, 3, 2) give the centre (0, 1.5, 0).
    box->SetCenter(bounds.center - holderTransform->Position());
    // Extents are half sizes: (1, 1.5, 2) becomes a box of (2, 3, 4).
    box->SetSize(bounds.extents * 2.0f);

    // The parent goes back before the transform is restored, because reparenting with the world
    // pose kept recalculates the local values, and the saved scale must be the last word.
    holderTransform->SetParent(parent, true);
    holderTransform->SetPosition(worldPosition);
    holderTransform->SetRotation(worldRotation);
    holderTransform->SetLocalScale(localScale);
}

void DinoARModelHandler::AddTrigger() {
    engine::GameObject* holder = m_refModelHolder.Get();
    if (holder == nullptr) return;
    auto* trigger = holder->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = holder->AddComponent<engine::EventTrigger>();
    // Bound to PointerClick, a completed tap, although the handler is named after pointer down.
    trigger->AddListener(engine::EventTriggerType::PointerClick, this,
                         [this](engine::BaseEventData& a_refData) { OnPointerDownDelegate(a_refData); });
}

void DinoARModelHandler::OnPointerDownDelegate(engine::BaseEventData& /*a_refData*/) {
    if (m_refDinoData == nullptr) return;
    DinoGameController* controller = DinoGameController::Instance.Get();
    // While a model is already selected further taps are dropped, so a second dinosaur cannot be
    // opened on top of the first.
    if (controller == nullptr || !controller->DinoModelSelected.empty()) return;
    if (DinoExploreController* state = DinoExploreController::Instance.Get()) {
        state->OnModelClicked(m_strMakerName, m_refDinoData->ModelKey, DinoGameStates::Explore);
    }
}

// Turns the model's place in the view into a scale. The larger of the horizontal and vertical
// offsets counts, so closeness falls off in rectangles that follow the screen's shape.
float DinoARModelHandler::UpdateScaleValueFromCentre() {
    engine::GameObject* model = m_refModel.Get();
    engine::Camera* camera = engine::Camera::Main();
    DinoExploreManager* manager = DinoExploreManager::Instance.Get();
    // Without a view or the Explore curves the model keeps its full size.
    if (model == nullptr || camera == nullptr || manager == nullptr) {
        m_fScaleValue = 1;
        return m_fScaleValue;
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(model->GetTransform()->Position());
    // The centre is at 0.5 and the edges at 0 and 1, so doubling the offset gives 0 at the centre
    // and 1 at an edge. A viewport point of (0.75, 0.6) gives 0.5 and 0.2, hence a distance of 0.5
    // and a closeness of 0.5.
    const float a = std::fabs(viewport.x - 0.5f) * 2;
    const float b = std::fabs(viewport.y - 0.5f) * 2;
    const float distance = std::max(a, b);
    // Capped at 1 so that a model beyond the edge gets closeness 0 and the curve is not asked for
    // a negative time.
    const float closeness = 1 - std::min(distance, 1.0f);
    m_fScaleValue = manager->m_refARScaleCurve.Evaluate(closeness);
    return m_fScaleValue;
}

// Pops the model in from nothing: the loading curve is multiplied by the centre factor, so the
// model grows straight to the size its place in the view calls for.
engine::Routine DinoARModelHandler::IncreaseScaleToOne() {
    float t = 0;
    if (engine::GameObject* model = m_refModel.Get()) SetUniformScale(model, 0);
    co_await engine::EndOfFrame();

    // Sampled once and held for the whole pop-in; Update follows the view again afterwards.
    const float centreFactor = UpdateScaleValueFromCentre();
    do {
        const DinoExploreManager* manager = DinoExploreManager::Instance.Get();
        // Without the manager there is no curve, and a factor of 1 shows the model at its centre
        // scale at once.
        const float popIn = manager != nullptr ? manager->m_refCurveForLoadingModels.Evaluate(t) : 1;
        if (engine::GameObject* model = m_refModel.Get()) SetUniformScale(model, centreFactor * popIn);
        co_await engine::EndOfFrame();
        t += POP_IN_SPEED * engine::Time::DeltaTime();
    } while (t <= 1);

    // The last curve sample falls short of time 1 on most frame rates, so the end size is set
    // outright.
    if (engine::GameObject* model = m_refModel.Get()) SetUniformScale(model, m_fScaleValue);
    // Hands the model's scale over to Update and releases the label routine.
    m_bLoadingFinished = true;
}

void DinoARModelHandler::Update() {
    // During the pop-in IncreaseScaleToOne owns the scale; writing it here as well would make the
    // two fight.
    if (!m_bLoadingFinished) return;
    engine::GameObject* model = m_refModel.Get();
    if (model == nullptr || engine::Camera::Main() == nullptr || DinoExploreManager::Instance.Get() == nullptr) return;
    SetUniformScale(model, UpdateScaleValueFromCentre());
}

// Loops idle, a random clip, then idle again until the animation or its default clip is gone. The
// component is fetched anew after each wait because the model may have been destroyed meanwhile.
engine::Routine DinoARModelHandler::RandomizeAnimations() {
    const std::string key = m_refDinoData != nullptr ? m_refDinoData->ModelKey : std::string();
    engine::Animation* animation = m_refAnimationComponent.Get();
    if (animation == nullptr || animation->DefaultClip() == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/RandomizeAnimations] : No default animation for : " +
                                  key);
        co_return;
    }
    while (true) {
        animation = m_refAnimationComponent.Get();
        if (animation == nullptr || animation->DefaultClip() == nullptr) co_return;
        animation->Play("idle");
        // Wakes 0.2 seconds before the clip ends, after 2.8 seconds for a 3 second clip, so the
        // next clip takes over before idle has run out.
        co_await engine::WaitForSeconds(animation->DefaultClip()->Length() - 0.2);

        animation = m_refAnimationComponent.Get();
        if (animation == nullptr || animation->DefaultClip() == nullptr) co_return;
        const int pick = engine::Random::Range(0, 3);
        std::string clipName = pick == 2 ? "roar" : pick == 1 ? "action idle" : "idle";
        // Not each model has to carry the extra clips; a missing one falls back to idle.
        if (animation->GetClip(clipName) == nullptr) clipName = "idle";
        engine::AnimationState* playing = animation->PlayQueued(clipName, engine::Animation::QueueMode::PlayNow);
        // With nothing queued there is no length to wait for, and the routine moves on to idle.
        co_await engine::WaitForSeconds(playing != nullptr ? playing->Length() : 0);

        animation = m_refAnimationComponent.Get();
        if (animation == nullptr || animation->DefaultClip() == nullptr) co_return;
        animation->Play("idle");
        co_await engine::WaitForSeconds(animation->DefaultClip()->Length());
    }
}

// Each call makes a further holder and label beside the one Init starts; the second parameter is
// ignored.
void DinoARModelHandler::LoadTextMesh(const std::string& model, engine::GameObject* /*l_refTRSValueModifier*/) {
    StartCoroutine(LoadTextMeshAfterLoadingFinished(model));
}

// Takes the key by value: the routine outlives the call that started it, so a reference to the
// caller's string could dangle.
engine::Routine DinoARModelHandler::LoadTextMeshAfterLoadingFinished(std::string model) {
    // At scale zero all locators collapse onto the model's own position, so their heights can be
    // compared only after the pop-in.
    co_await engine::WaitUntil([this] { return m_bLoadingFinished; });
    engine::GameObject* dinoModel = m_refModel.Get();
    if (dinoModel == nullptr) co_return;

    engine::GameObject* textMeshHolder = engine::GameObject::Create(model + "_TextMesh", dinoModel->GetTransform());
    textMeshHolder->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    m_goTextMeshHolder = engine::Ref<engine::GameObject>(textMeshHolder);

    engine::GameObject* locators = Helper::GetChildObjectFromName(dinoModel, NAME_LOCATORS_NAME);
    if (locators == nullptr || locators->GetTransform()->ChildCount() == 0) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/LoadTextMeshAfterLoadingFinished] : No name locator for : " +
                                  model);
        co_return;
    }
    // The lowest locator on the screen at this moment carries the label for good.
    engine::Transform* chosen = locators->GetTransform()->GetChild(0);
    if (engine::Camera* camera = engine::Camera::Main()) {
        // Starts from the first locator, and the strict comparison below keeps the earlier one on
        // a tie. Without a camera the first locator is used.
        float lowest = camera->WorldToViewportPoint(chosen->Position()).y;
        for (engine::Transform* locator : locators->GetTransform()->Children()) {
            const float y = camera->WorldToViewportPoint(locator->Position()).y;
            if (y < lowest) {
                lowest = y;
                chosen = locator;
            }
        }
    }
    engine::Transform* holderTransform = textMeshHolder->GetTransform();
    // Parented without keeping the world pose and then reset, so the label sits exactly on the
    // locator and moves with the animated model.
    holderTransform->SetParent(chosen, false);
    holderTransform->SetLocalPosition(engine::Vector3::Zero());
    holderTransform->SetLocalRotation(engine::Quaternion::Identity());
    holderTransform->SetLocalScale(engine::Vector3::One());

    engine::GameObject* label = engine::Instantiate(TEXT_MESH_TEMPLATE_NAME, holderTransform);
    if (label == nullptr) co_return;
    if (auto* textManager = label->GetComponent<DinoARModelTextManager>()) {
        textManager->Initialize(model, dinoModel->GetTransform(), false);
    }
}

void DinoARModelHandler::AddShadowsIfNotPresent() {
    engine::GameObject* model = m_refModel.Get();
    // A model that brings its own child named by SHADOWS_NAME keeps it and gets no plane.
    if (model == nullptr || Helper::GetChildObjectFromName(model, SHADOWS_NAME) != nullptr) return;
    // Placed under the model, not the holder, so the shadow grows and shrinks with the dinosaur.
    engine::GameObject* shadow = engine::Instantiate(SHADOW_TEMPLATE_NAME, model->GetTransform());
    if (shadow == nullptr) return;
    auto* renderer = shadow->GetComponentInChildren<engine::Renderer>(true);
    engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
    if (material == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoARModelHandler/AddShadowsIfNotPresent] : No shadow material");
        return;
    }
    engine::Color color = material->GetColor("_Color");
    color.a = 120;
    material->SetColor("_Color", color);
    engine::Debug::Log(fmt::format("alpha{}", material->GetColor("_Color").a));
}

}  // namespace Zentor::Dino
