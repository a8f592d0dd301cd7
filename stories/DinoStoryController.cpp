/*
 * Connects the story view with the data it plays and prepares touch areas for skeleton pictures.
 * Start hands this controller to the view; LoadStoryData then plays a story's first scene, and
 * OnSceneFinished plays the next one or ends the story. The static helpers keep no state of their
 * own: they find or create nodes below a given parent, and SetBoundingBoxFollower copies a
 * skeleton outline into an ordinary collider.
 */
#include "stories/DinoStoryController.h"

#include "core/Helper.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/FieldCodec.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryView.h"
#include "stories/SceneActionData.h"

#include <fmt/format.h>

namespace Zentor::Dino {

void DinoStoryController::Describe(engine::TypeBuilder<DinoStoryController>& type) {
    type.Field("dinoStoryView", &DinoStoryController::dinoStoryView)
        .Method("OnQuitClickedInARScene", &DinoStoryController::OnQuitClickedInARScene);
}

void DinoStoryController::Awake() { Instance = engine::Ref<DinoStoryController>(this); }

void DinoStoryController::Start() {
    if (DinoStoryView* view = dinoStoryView.Get()) {
        // The view receives this controller, so it must be set up before a story is played.
        view->InitDinoStoryView(this);
    } else {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoStoryController/Start] : No story view set");
    }
}

void DinoStoryController::OnDestroy() {
    // Only the registered controller clears the reference; a newer one stays in place.
    if (Instance.Get() == this) Instance.Reset();
}

void DinoStoryController::LoadStoryData(const std::shared_ptr<SceneActionData>& a_refSceneActionData) {
    if (a_refSceneActionData == nullptr) return;
    if (DinoStoryManager* manager = DinoStoryManager::Instance.Get()) {
        // Stored before Play, so the manager already names the right story when the first action
        // starts.
        manager->currentStoryId = a_refSceneActionData->StoryIndex;
    }
    if (DinoStoryView* view = dinoStoryView.Get()) view->Play(a_refSceneActionData, a_refSceneActionData->StartActionId);
}

// The argument decides between going on and stopping: a scene is played from its own
// StartActionId, while null ends the story.
void DinoStoryController::OnSceneFinished(const std::shared_ptr<SceneActionData>& a_refNextSceneActionData) {
    DinoStoryView* view = dinoStoryView.Get();
    if (view == nullptr) return;
    if (a_refNextSceneActionData != nullptr) {
        view->Play(a_refNextSceneActionData, a_refNextSceneActionData->StartActionId);
        return;
    }
    engine::Debug::Log(fmt::format("[{0}] : Chapter Over as no more scenes.", "OnSceneFinished"));
    // True marks the story as completed; OnQuitClickedInARScene passes false for one that was
    // broken off.
    view->OnStoryOver(true);
}

void DinoStoryController::OnARSuccess(int a_iActionIDToPlayAfterAR) {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnARSuccess(a_iActionIDToPlayAfterAR);
}

void DinoStoryController::OnQuitClickedInARScene() {
    if (DinoStoryView* view = dinoStoryView.Get()) view->OnStoryOver(false);
}

engine::Transform* DinoStoryController::FindDeepChild(engine::Transform* aParent, const std::string& aName) {
    // Null also means "not found", and SetBoundingBoxFollower takes it as the sign to create the
    // node.
    if (aParent == nullptr || aName.empty()) return nullptr;
    return Helper::FindDeepChild(aParent, aName);
}

engine::Transform* DinoStoryController::FindDeepChildWithBoneNodes(
    engine::skeletal::SkeletonAnimation* skeletonAnimation, engine::skeletal::BoneNodeSpawner* boneNodeSpawner,
    const std::string& aName, engine::Transform* parent) {
    if (skeletonAnimation == nullptr || boneNodeSpawner == nullptr || skeletonAnimation->Skeleton() == nullptr) {
        return nullptr;
    }
    // Checked first, so the spawner is asked only for bones the skeleton has.
    if (skeletonAnimation->Skeleton()->FindBone(aName) == nullptr) return nullptr;
    // The spawner must know the skeleton before it can make a node for one of its bones.
    boneNodeSpawner->SetSkeleton(skeletonAnimation);
    if (boneNodeSpawner->SpawnBoneNode(aName, parent) == nullptr) return nullptr;
    // Searches from where the node was made. Because the search goes by name, a node of the same
    // name nearer to the start would be returned instead.
    return FindDeepChild(parent != nullptr ? parent : skeletonAnimation->GetTransform(), aName);
}

// Works in three steps: find the slot by name, let a follower node build the outline collider,
// then copy that outline to the parent and switch the follower off. The follower is thus only a
// tool for reading the shape.
engine::PolygonCollider2D* DinoStoryController::SetBoundingBoxFollower(
    engine::skeletal::SkeletonAnimation* skeletonAnimation, engine::Transform* parent,
    const std::string& BoundingBoxName, const std::string& Prefix) {
    if (skeletonAnimation == nullptr || skeletonAnimation->Skeleton() == nullptr || parent == nullptr) return nullptr;
    const engine::skeletal::Skeleton& skeleton = *skeletonAnimation->Skeleton();
    const engine::skeletal::Slot* slot = nullptr;
    for (const engine::skeletal::Slot& candidate : skeleton.Slots()) {
        // Names must match exactly, and the first matching slot is used.
        if (candidate.Name() == BoundingBoxName) {
            slot = &candidate;
            break;
        }
    }
    if (slot == nullptr) {
        engine::Debug::LogError(fmt::format("Unable to find a hitbox slot of name {0} in skeleton {1} (Skin: {2})",
                                            BoundingBoxName, skeleton.Data().Name(), skeleton.SkinName()));
        return nullptr;
    }

    // With the prefix "[BoundingBox] " and a slot "head" the node is called "[BoundingBox] head".
    // The fixed name lets a later call find the node again instead of adding another.
    const std::string followerName = Prefix + slot->Name();
    engine::Transform* followerNode = FindDeepChild(parent, followerName);
    if (followerNode == nullptr) {
        engine::GameObject* created = engine::GameObject::Create(followerName, parent);
        // The new node takes over the parent's layer, so both are treated alike by anything that
        // filters by layer.
        created->SetLayer(parent->GetGameObject()->Layer());
        followerNode = created->GetTransform();
    }
    engine::GameObject* follower = followerNode->GetGameObject();
    auto* boxes = follower->GetComponent<engine::skeletal::BoundingBoxFollower>();
    if (boxes == nullptr) boxes = follower->AddComponent<engine::skeletal::BoundingBoxFollower>();
    boxes->SetIsTrigger(true);
    boxes->SetSkeleton(skeletonAnimation);
    boxes->SetSlotName(slot->Name());
    // Comes after the skeleton and slot are set and before the collider is looked up, since the
    // follower builds its collider from those settings.
    boxes->Initialize(true);

    auto* own = parent->GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    // Inactive too: a follower node left by an earlier call has been switched off.
    auto* made = follower->GetComponentInChildren<engine::PolygonCollider2D>(true);
    // A collider the parent already has is kept with its shape unchanged, so a repeated call
    // returns the same one.
    if (made != nullptr && own == nullptr) {
        own = parent->GetGameObject()->AddComponent<engine::PolygonCollider2D>();
        // Copies the first outline only, as it is at this moment. The copy does not follow the
        // skeleton's later movement.
        own->SetPath(0, made->GetPath(0));
        // Both are disabled so that the parent's copy is the one that answers touches, not a
        // second collider in the same place.
        made->SetEnabled(false);
        boxes->SetEnabled(false);
    } else if (made == nullptr) {
        engine::Debug::LogError("[SetBoundingBoxFollower] : No PolygonCollider2D found");
    }
    follower->SetActive(false);
    return own;
}

}  // namespace Zentor::Dino
