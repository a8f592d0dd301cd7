/*
 * Runs the per-frame skeleton step over components that registered themselves. Advance first moves
 * every active skeleton's state on, then lets override links write bones, then places follow nodes
 * on the final bones, and last refreshes bounding-box colliders. The order matters: following
 * before overriding would put nodes on bones that are about to move. The lists hold Refs, so
 * destroyed components are noticed and dropped at the next Advance.
 */
#include "engine/animation/skeletal/SkeletalSystem.h"

#include "engine/animation/skeletal/BoneFollower.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/BoneSpace.h"
#include "engine/animation/skeletal/BoundingBoxFollower.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace engine::skeletal {
namespace {

// Two views of one skeleton component: the Ref tells whether it still exists, the player pointer
// reaches AdvanceState. This lets SkeletonAnimation and SkeletonGraphic share one list.
struct Registered {
    Ref<Component> component;
    SkeletonPlayer* player = nullptr;  // valid while `component` is alive
};

struct Registry {
    std::vector<Registered> skeletons;
    std::vector<Ref<BoneLink>> links;
    std::vector<Ref<BoneFollower>> followers;
    std::vector<Ref<BoundingBoxFollower>> boxes;
};

Registry& R() {
    static StaticState<Registry> registry;
    return *registry;
}

// Registration has no matching removal call, so the lists shrink only through pruning. The order
// of the remaining entries is kept, and the sorts below rely on it for ties.
template <class T>
void Prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.IsAlive(); });
}

// Number of ancestors: 0 for a root node, 2 for a grandchild of a root.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t != nullptr; t = t->Parent()) ++depth;
    return depth;
}

bool Runs(const SkeletonAnimation* skeleton) {
    return skeleton != nullptr && skeleton->IsActiveAndEnabled() && skeleton->Skeleton() != nullptr;
}

// Collects the override links whose link and skeleton are both active, orders them, then writes
// each node's pose into its bone. Everything is resolved afresh each frame, so a changed bone
// name, mode or skeleton takes effect on the next call.
void ApplyOverrides(const std::vector<Ref<BoneLink>>& links) {
    struct Override {
        SkeletonAnimation* skeleton;
        Bone* bone;
        BoneLink* link;
    };
    std::vector<Override> overrides;
    for (const Ref<BoneLink>& ref : links) {
        BoneLink* link = ref.Get();
        if (link == nullptr || !link->IsActiveAndEnabled() || link->Mode() != BoneLinkMode::Override) continue;
        SkeletonAnimation* skeleton = link->GetSkeleton();
        if (!Runs(skeleton)) continue;
        if (Bone* bone = link->GetBone()) overrides.push_back({skeleton, bone, link});
    }
    // Parents before children, so each bone is placed against its parent's final pose.
    std::stable_sort(overrides.begin(), overrides.end(), [](const Override& a, const Override& b) {
        // The instance id keeps each skeleton's bones together. Two links on one bone compare
        // equal and stay in registration order, so the later one wins on the channels both use.
        return std::make_tuple(a.skeleton->InstanceId(), a.bone->Index()) <
               std::make_tuple(b.skeleton->InstanceId(), b.bone->Index());
    });
    for (const Override& o : overrides) {
        BoneSpace::Override(*o.skeleton, *o.bone, *o.link->GetTransform(), o.link->UsePosition(),
                            o.link->UseRotation(), o.link->UseScale());
        // Recomputed after every single override, because the next one may be a child that reads
        // this bone's world transform. Doing it once after the loop would place that child against
        // the old parent pose.
        o.skeleton->Skeleton()->UpdateWorldTransform();
    }
}

// Gathers follow links and BoneFollowers into one list so that both kinds are ordered together by
// node depth; handling them separately could move a parent after its child had been placed.
void ApplyFollows(const std::vector<Ref<BoneLink>>& links, const std::vector<Ref<BoneFollower>>& followers) {
    struct Follow {
        int depth;
        SkeletonAnimation* skeleton;
        Bone* bone;
        Transform* node;
        bool position;
        bool rotation;
        bool scale;
    };
    std::vector<Follow> follows;
    for (const Ref<BoneLink>& ref : links) {
        BoneLink* link = ref.Get();
        if (link == nullptr || !link->IsActiveAndEnabled() || link->Mode() != BoneLinkMode::Follow) continue;
        SkeletonAnimation* skeleton = link->GetSkeleton();
        if (!Runs(skeleton)) continue;
        if (Bone* bone = link->GetBone()) {
            follows.push_back({Depth(*link->GetTransform()), skeleton, bone, link->GetTransform(), link->UsePosition(),
                               link->UseRotation(), link->UseScale()});
        }
    }
    for (const Ref<BoneFollower>& ref : followers) {
        BoneFollower* follower = ref.Get();
        if (follower == nullptr || !follower->IsActiveAndEnabled()) continue;
        SkeletonAnimation* skeleton = follower->GetSkeleton();
        if (!Runs(skeleton)) continue;
        if (Bone* bone = follower->GetBone()) {
            follows.push_back({Depth(*follower->GetTransform()), skeleton, bone, follower->GetTransform(),
                               follower->FollowPosition(), follower->FollowRotation(), follower->FollowScale()});
        }
    }
    // Upper nodes first: placing a node moves its subtree, so its descendants go after it.
    std::stable_sort(follows.begin(), follows.end(), [](const Follow& a, const Follow& b) { return a.depth < b.depth; });
    // At equal depth links come before followers, as they were collected, so on a node that has
    // both, the BoneFollower has the last word on the channels it follows.
    for (const Follow& f : follows) BoneSpace::Follow(*f.skeleton, *f.bone, *f.node, f.position, f.rotation, f.scale);
}

}  // namespace

void SkeletalSystem::Advance(float scaledDt) {
    // A NaN, infinite or negative step becomes 0, and AdvanceState is still called with it, so
    // time never runs backwards and a bad value cannot enter the track times.
    float dt = std::isfinite(scaledDt) && scaledDt > 0 ? scaledDt : 0.0f;
    Registry& r = R();
    std::erase_if(r.skeletons, [](const Registered& s) { return !s.component.IsAlive(); });
    // Snapshots: state callbacks may create or destroy components.
    std::vector<Registered> skeletons = r.skeletons;
    for (const Registered& s : skeletons) {
        // Checked again for each entry, as a callback from an earlier skeleton may have destroyed
        // or disabled this one. A skeleton registered during this loop is not in the copy and is
        // first advanced on the next call.
        Component* component = s.component.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) s.player->AdvanceState(dt);
    }
    Prune(r.links);
    Prune(r.followers);
    Prune(r.boxes);
    // Copied only after all skeletons have advanced, so links and followers created by their
    // callbacks already take part in this frame.
    std::vector<Ref<BoneLink>> links = r.links;
    std::vector<Ref<BoneFollower>> followers = r.followers;
    std::vector<Ref<BoundingBoxFollower>> boxes = r.boxes;
    ApplyOverrides(links);
    ApplyFollows(links, followers);
    for (const Ref<BoundingBoxFollower>& ref : boxes) {
        BoundingBoxFollower* follower = ref.Get();
        // Refresh may rebuild and so add or destroy colliders; walking the copy keeps this loop
        // valid if that changes the registered lists.
        if (follower != nullptr && follower->IsActiveAndEnabled()) follower->Refresh();
    }
}

// Duplicates are not filtered: a skeleton registered twice would advance twice per frame, so each
// must register once.
void SkeletalSystem::Register(SkeletonAnimation* skeleton) {
    R().skeletons.push_back({Ref<Component>(skeleton), skeleton});
}

void SkeletalSystem::Register(SkeletonGraphic* skeleton) {
    R().skeletons.push_back({Ref<Component>(skeleton), skeleton});
}

void SkeletalSystem::Register(BoneLink* link) { R().links.emplace_back(link); }
void SkeletalSystem::Register(BoneFollower* follower) { R().followers.emplace_back(follower); }
void SkeletalSystem::Register(BoundingBoxFollower* follower) { R().boxes.emplace_back(follower); }

}  // namespace engine::skeletal
