/*
 * Builds a skeleton and its animation state from a data asset and moves both forward frame by
 * frame. Initialize must have succeeded before AdvanceState does anything; the setters only store
 * values that Initialize or the next advance reads. Both paths end the same way: the state is
 * applied to the bones, then world transforms are computed from them.
 */
#include "engine/animation/skeletal/SkeletonPlayer.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>

namespace engine::skeletal {

template <class T>
void SkeletonPlayer::DescribePlayer(TypeBuilder<T>& type) {
    type.Field("skeletonDataAsset", Setter(&SkeletonPlayer::SetSkeletonDataAsset))
        .Field("initialSkinName", Setter(&SkeletonPlayer::SetInitialSkinName))
        .Field("startingAnimation", Setter(&SkeletonPlayer::SetStartingAnimation))
        .Field("startingLoop", Setter(&SkeletonPlayer::SetStartingLoop))
        .Field("timeScale", Setter(&SkeletonPlayer::SetTimeScale))
        .Method("Initialize", &SkeletonPlayer::Initialize);
}

// The template body is visible only here, so both component types are instantiated explicitly;
// another component type would need its own line to link.
template void SkeletonPlayer::DescribePlayer(TypeBuilder<SkeletonAnimation>& type);
template void SkeletonPlayer::DescribePlayer(TypeBuilder<SkeletonGraphic>& type);

void SkeletonPlayer::SetTimeScale(float timeScale) {
    // NaN and infinity also become 0, which pauses the skeleton: -1 gives 0, 0.5 stays 0.5.
    m_timeScale = std::isfinite(timeScale) && timeScale > 0 ? timeScale : 0.0f;
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    // The old pair is dropped before the asset is checked, so overwriting without usable data
    // leaves IsValid() false.
    m_skeleton.reset();
    m_state.reset();
    if (m_dataAsset == nullptr || m_dataAsset->Data() == nullptr) {
        Debug::EngineLog("[Skeleton] no skeleton data asset; nothing to initialise");
        return;
    }
    const std::shared_ptr<const SkeletonData>& data = m_dataAsset->Data();
    // Built in locals and stored in the members at the end, once the pose is complete. The
    // `skeletal::` prefix is needed because the accessors Skeleton() and AnimationState() hide the
    // type names.
    auto skeleton = std::make_shared<skeletal::Skeleton>(data);
    auto state = std::make_shared<skeletal::AnimationState>(data);
    // An unknown skin or start animation only logs a warning; the skeleton is still built.
    if (!m_initialSkinName.empty() && !skeleton->SetSkin(m_initialSkinName)) {
        Debug::LogWarning("[Skeleton] skeleton " + data->Name() + " has no skin " + m_initialSkinName);
    }
    skeleton->SetSlotsToSetupPose();
    if (!m_startingAnimation.empty()) {
        if (data->HasAnimation(m_startingAnimation)) {
            state->SetAnimation(0, m_startingAnimation, m_startingLoop);
        } else {
            Debug::LogWarning("[Skeleton] skeleton " + data->Name() + " has no animation " + m_startingAnimation);
        }
    }
    // Applied without advancing time, so bones have a pose and world transforms before the first
    // AdvanceState.
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
    m_skeleton = std::move(skeleton);
    m_state = std::move(state);
}

void SkeletonPlayer::AdvanceState(float dt) {
    // Local owners keep both objects alive while callbacks run inside Update, even if one of them
    // calls Initialize(true).
    std::shared_ptr<skeletal::AnimationState> state = m_state;
    std::shared_ptr<skeletal::Skeleton> skeleton = m_skeleton;
    if (state == nullptr || skeleton == nullptr) return;
    state->Update(dt * m_timeScale);
    // A callback may have re-initialised: pose whatever is current now.
    if (m_state == nullptr || m_skeleton == nullptr) return;
    m_state->Apply(*m_skeleton);
    m_skeleton->UpdateWorldTransform();
}

}  // namespace engine::skeletal
