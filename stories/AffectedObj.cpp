/*
 * Carries the extra nodes of an interaction through three phases. Init resolves each record's node
 * names to world positions and scales once, in parallel lists that share one index.
 * EnableAffection then switches the effect on or off, leaving the bone and start-position work to
 * a routine at the end of the frame. UpdateAffectedPos interpolates between the stored positions
 * while isAffected is set. Init has to run first, since the other methods work only on its lists.
 */
#include "stories/AffectedObj.h"

#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "stories/DinoStoryController.h"
#include "stories/StoryInteractionHandler.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

// Searches the transform tree under the skeleton first and asks the bone node spawner only when
// that finds nothing. An empty name or a null skeleton gives null, which lets records leave names
// blank.
engine::Transform* FindInSkeleton(engine::skeletal::SkeletonAnimation* a_refSkeleton, const std::string& a_strName) {
    if (a_refSkeleton == nullptr || a_strName.empty()) return nullptr;
    if (engine::Transform* found = DinoStoryController::FindDeepChild(a_refSkeleton->GetTransform(), a_strName)) {
        return found;
    }
    auto* spawner = a_refSkeleton->GetGameObject()->GetComponent<engine::skeletal::BoneNodeSpawner>();
    return DinoStoryController::FindDeepChildWithBoneNodes(a_refSkeleton, spawner, a_strName, nullptr);
}

// The zero vector stands for a node that was not found. The limit is on the squared length, so
// anything shorter than 0.00001 counts as unset, and so does a node standing exactly at the
// origin.
bool IsSet(const engine::Vector3& a_vPosition) { return a_vPosition.SqrMagnitude() >= 1e-10f; }

}  // namespace

void AffectedObj::Init(InteractionType a_eInteractionType, const std::vector<AffectedObjectData>& a_lstAffectedObjectDatas,
                       engine::skeletal::SkeletonAnimation* a_refSkeleton) {
    interactionType = a_eInteractionType;
    affectedObjectDatas = a_lstAffectedObjectDatas;
    skeleton = engine::Ref<engine::skeletal::SkeletonAnimation>(a_refSkeleton);
    const size_t count = affectedObjectDatas.size();
    affectedTransforms.assign(count, {});
    startPositions.assign(count, engine::Vector3::Zero());
    endPositions.assign(count, engine::Vector3::Zero());
    initScales.assign(count, engine::Vector3::One());
    for (size_t i = 0; i < count; ++i) {
        const AffectedObjectData& data = affectedObjectDatas[i];
        engine::Transform* node = FindInSkeleton(a_refSkeleton, data.AffectedObjName);
        // The slot stays empty instead of being removed, so index i still matches the record in
        // affectedObjectDatas.
        if (node == nullptr) continue;
        affectedTransforms[i] = engine::Ref<engine::Transform>(node);
        // Read before the ShowAtEnd step below sets the scale to zero; EnableAffection needs the
        // original value to show the node again.
        initScales[i] = node->LocalScale();
        if (engine::Transform* start = FindInSkeleton(a_refSkeleton, data.AffectedObjStart)) startPositions[i] = start->Position();
        if (engine::Transform* end = FindInSkeleton(a_refSkeleton, data.AffectedObjEnd)) endPositions[i] = end->Position();
        if (data.ShowAtEnd) {
            StoryInteractionHandler::FollowBone(node, false);
            node->SetLocalScale(engine::Vector3::Zero());
        }
    }
}

void AffectedObj::EnableAffection(bool a_bDoEnable, bool a_bAtEnd) {
    // The loops index these lists with the same i, so a mismatch ends the call before isAffected
    // changes.
    if (affectedTransforms.size() != startPositions.size()) {
        engine::Debug::LogWarning(fmt::format(
            "[EnableAffectionByRotate] : Incorrect Affected Objects data : T = {0}, S = {1}, E = {2}",
            affectedTransforms.size(), startPositions.size(), endPositions.size()));
        return;
    }
    isAffected = a_bDoEnable;
    if (a_bAtEnd) {
        for (size_t i = 0; i < affectedTransforms.size(); ++i) {
            engine::Transform* node = affectedTransforms[i].Get();
            if (node == nullptr) continue;
            if (IsSet(endPositions[i])) node->SetPosition(endPositions[i]);
            if (affectedObjectDatas[i].ShowAtEnd) node->SetLocalScale(initScales[i]);
            // Runs after the ShowAtEnd line, so a record with both flags set ends up hidden.
            if (affectedObjectDatas[i].HideAtEnd) node->SetLocalScale(engine::Vector3::Zero());
        }
    }
    // Bone following and start positions change only at the end of the frame, whereas isAffected
    // and the end positions above take effect at once.
    StartCoroutine(EnableDisable(a_bDoEnable));
}

engine::Routine AffectedObj::EnableDisable(bool a_bDoEnable) {
    co_await engine::EndOfFrame();
    for (size_t i = 0; i < affectedTransforms.size(); ++i) {
        engine::Transform* node = affectedTransforms[i].Get();
        if (node == nullptr) continue;
        StoryInteractionHandler::FollowBone(node, !a_bDoEnable);
        if (a_bDoEnable && IsSet(startPositions[i])) node->SetPosition(startPositions[i]);
    }
}

void AffectedObj::UpdateAffectedPos(float a_fDelta) {
    if (!isAffected) return;
    a_fDelta = std::clamp(a_fDelta, 0.0f, 1.0f);
    for (size_t i = 0; i < affectedTransforms.size(); ++i) {
        if (engine::Transform* node = affectedTransforms[i].Get()) {
            // Linear between the two positions: from x 2 to x 10, a progress of 0.25 gives 4. The
            // clamp makes 1.5 count as 1, so a node can't overshoot its end.
            node->SetPosition(startPositions[i] + (endPositions[i] - startPositions[i]) * a_fDelta);
        }
    }
}

}  // namespace Zentor::Dino
