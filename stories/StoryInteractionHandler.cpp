/*
 * Holds what the interaction kinds share: the set-up record, the on/off switch, the reports to the
 * scene view and helpers for pointer, sound, nodes and colliders. Init comes first, since the
 * reports and the skeleton lookups read the set-up it stores. A derived handler then works out for
 * itself when its interaction ends and calls ReportSuccess or ReportFailure, which pass the record
 * and kind to the callbacks from that set-up. The virtual methods that do nothing here are
 * defaults for kinds that have no use for them.
 */
#include "stories/StoryInteractionHandler.h"

#include "core/AudioManager.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/CutObjData.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/LoadStoryData.h"
#include "stories/SceneActionView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zentor::Dino {

// A second Init replaces the whole set-up, callbacks included, but leaves the on/off state and the
// remembered view as they were.
void StoryInteractionHandler::Init(InteractionHandlerSetup a_refSetup) { m_setup = std::move(a_refSetup); }

void StoryInteractionHandler::EnableInteraction(bool a_bEnable, bool /*a_bShowHighlight*/,
                                                SceneActionView* a_refSceneActionView) {
    // A record that forbids interaction blocks both directions: the call changes nothing, not even
    // when switching off. A handler without a record passes.
    if (m_setup.record != nullptr && !m_setup.record->AllowInteraction) return;
    m_bIsInteractable = a_bEnable;
    // The view is stored only when it switches the handler on. Switching off, or a call with null,
    // keeps the earlier one, so GetSceneActionView still works after a handler has switched itself
    // off.
    if (a_bEnable && a_refSceneActionView != nullptr) {
        m_refSceneActionView = engine::Ref<SceneActionView>(a_refSceneActionView);
    }
}

SceneActionView* StoryInteractionHandler::GetSceneActionView() const { return m_refSceneActionView.Get(); }

void StoryInteractionHandler::ResetToStart(bool /*a_bAlways*/) {}

void StoryInteractionHandler::SetToEndPosition() {}

void StoryInteractionHandler::ResetInteractionUI() {}

void StoryInteractionHandler::ShowHighlight(bool /*a_bShow*/) {}

// Together with the -1 below, a handler without several targets counts as complete and names no
// next action.
bool StoryInteractionHandler::AllEndPositionReached() const { return true; }

int StoryInteractionHandler::ReachedNextActionId() const { return -1; }

void StoryInteractionHandler::ReportSuccess() {
    const InteractbleData* record = m_setup.record.get();
    if (record == nullptr) return;
    bool heard = true;
    // For these kinds a NextActionId of -1 silences the report. The kinds that fall to the default
    // report success even with -1.
    switch (m_setup.kind) {
        case InteractionType::DRAG:
        case InteractionType::CLICK:
        case InteractionType::DRAG_MULTIPLE:
            heard = record->NextActionId != -1;
            break;
        case InteractionType::CUT:
            // The filter applies only to a cut without pieces: with NextActionId -1,
            // NoOfItemsToCut 0 stays silent while 3 still reports. A record that is not a
            // CutObjData also reports.
            if (const auto* cut = dynamic_cast<const CutObjData*>(record); cut != nullptr && cut->NoOfItemsToCut <= 0) {
                heard = record->NextActionId != -1;
            }
            break;
        default:
            break;
    }
    if (heard && m_setup.onSuccess) m_setup.onSuccess(*record, m_setup.kind);
}

// Unlike a success, a failure is not filtered by NextActionId; it needs only a record and a
// callback.
void StoryInteractionHandler::ReportFailure() {
    if (m_setup.record != nullptr && m_setup.onFailure) m_setup.onFailure(*m_setup.record, m_setup.kind);
}

bool StoryInteractionHandler::IsStoryPaused() {
    const DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    // Without a manager the story counts as running.
    return manager != nullptr && manager->isStoryPaused;
}

engine::Camera* StoryInteractionHandler::MainCamera() {
    DinoStoryManager* manager = DinoStoryManager::Instance.Get();
    return manager != nullptr ? manager->mainCamera.Get() : nullptr;
}

engine::Vector3 StoryInteractionHandler::PointerToWorld(engine::Vector2 a_vPointer, float a_fDepth, bool a_bClamp,
                                                        float a_fMarginX, float a_fMarginY) {
    if (a_bClamp) {
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A width of 1000 with margin 50 gives 50 to 950; a width of 80 would give
        // 30 as the upper bound, which is raised to 50, so x becomes 50.
        a_vPointer.x = std::clamp(a_vPointer.x, a_fMarginX, std::max(a_fMarginX, width - a_fMarginX));
        a_vPointer.y = std::clamp(a_vPointer.y, a_fMarginY, std::max(a_fMarginY, height - a_fMarginY));
    }
    engine::Camera* camera = MainCamera();
    // Without a camera the result is still in screen pixels, with z at 0 and the depth ignored.
    if (camera == nullptr) return {a_vPointer.x, a_vPointer.y, 0};
    return camera->ScreenToWorldPoint({a_vPointer.x, a_vPointer.y, a_fDepth});
}

engine::Vector3 StoryInteractionHandler::ScreenPointOf(const engine::Transform* a_refNode) {
    engine::Camera* camera = MainCamera();
    if (camera == nullptr || a_refNode == nullptr) return {};
    return camera->WorldToScreenPoint(a_refNode->Position());
}

void StoryInteractionHandler::PlayStorySFX(const std::string& a_strTag, const std::string& a_strName) {
    // An empty name means no sound is wanted and returns silently; only a name whose clip cannot
    // be loaded is logged.
    if (a_strName.empty()) return;
    auto clip = LoadStoryData::LoadStorySFXAudioClip(a_strName);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}] : No SFX file found for fileName = {1}", a_strTag, a_strName));
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(clip, 1, false, true);
}

void StoryInteractionHandler::FollowBone(engine::Transform* a_refNode, bool a_bFollow) {
    if (a_refNode == nullptr) return;
    if (auto* link = a_refNode->GetGameObject()->GetComponent<engine::skeletal::BoneLink>()) {
        link->SetMode(a_bFollow ? engine::skeletal::BoneLinkMode::Follow : engine::skeletal::BoneLinkMode::Override);
    }
}

void StoryInteractionHandler::ShowAt(engine::Transform* a_refNode, bool a_bShow, const engine::Vector3& a_vScale) {
    // Hiding works through the scale alone, so the game object's active state is untouched. The
    // caller has to keep the original scale, because zero overwrites it here.
    if (a_refNode != nullptr) a_refNode->SetLocalScale(a_bShow ? a_vScale : engine::Vector3::Zero());
}

engine::Transform* StoryInteractionHandler::SkeletonNode() const {
    engine::skeletal::SkeletonAnimation* own = m_setup.skeleton.Get();
    return own != nullptr ? own->GetTransform() : nullptr;
}

engine::Transform* StoryInteractionHandler::FindBelow(engine::Transform* a_refParent, const std::string& a_strName) const {
    if (a_refParent == nullptr || a_strName.empty()) return nullptr;
    // An existing node wins; the bone lookup runs only when the search by name finds nothing.
    if (engine::Transform* found = DinoStoryController::FindDeepChild(a_refParent, a_strName)) return found;
    engine::skeletal::SkeletonAnimation* own = m_setup.skeleton.Get();
    if (own == nullptr) return nullptr;
    auto* spawner = own->GetGameObject()->GetComponent<engine::skeletal::BoneNodeSpawner>();
    return DinoStoryController::FindDeepChildWithBoneNodes(own, spawner, a_strName, a_refParent);
}

engine::PolygonCollider2D* StoryInteractionHandler::OwnOrBoundingBoxCollider(engine::Transform* a_refNode,
                                                                             const std::string& a_strSlot) const {
    if (a_refNode == nullptr) return nullptr;
    if (auto* own = a_refNode->GetGameObject()->GetComponent<engine::PolygonCollider2D>()) return own;
    engine::PolygonCollider2D* made = DinoStoryController::SetBoundingBoxFollower(
        m_setup.skeleton.Get(), a_refNode, a_strSlot, DinoStoryController::BOUNDING_BOX_PREFIX);
    // Only a newly made collider is switched off. One already on the node is returned in whatever
    // state it has, so callers must set the enabled state themselves.
    if (made != nullptr) made->SetEnabled(false);
    return made;
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's data could dangle after the wait.
engine::Routine StoryInteractionHandler::LoadObject(std::string a_strObjectToLoad, engine::Vector3 a_vAt) {
    auto asset = LoadStoryData::LoadPictureObject(a_strObjectToLoad);
    if (asset == nullptr) co_return;
    engine::GameObject* copy = engine::Instantiate(asset);
    if (copy == nullptr) co_return;
    // The copy may be destroyed by something else during the wait, so it is held through a Ref and
    // checked again before Destroy.
    engine::Ref<engine::GameObject> played(copy);
    copy->GetTransform()->SetPosition(a_vAt);
    copy->GetTransform()->SetRotation(engine::Quaternion::Identity());
    float end = 0;
    if (auto* picture = copy->GetComponent<engine::skeletal::SkeletonAnimation>();
        picture != nullptr && picture->AnimationState() != nullptr) {
        // The wait is fixed here from the entry on track 0, so an animation started later does not
        // prolong it. Without a skeleton or a current entry, end stays 0 and the copy goes after a
        // wait of zero seconds.
        if (auto entry = picture->AnimationState()->GetCurrent(0)) end = entry->AnimationEnd();
    }
    co_await engine::WaitForSeconds(end);
    if (engine::GameObject* still = played.Get()) engine::Destroy(still);
}

}  // namespace Zentor::Dino
