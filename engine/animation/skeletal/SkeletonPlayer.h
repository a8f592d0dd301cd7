#pragma once

#include "engine/animation/skeletal/AnimationState.h"
#include "engine/animation/skeletal/Skeleton.h"
#include "engine/animation/skeletal/SkeletonDataAsset.h"

#include <memory>
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::skeletal {

// What the world and the UI skeleton components share: the data asset, the skeleton and
// animation state made from it, the start animation and the skeleton's own time scale.
// Components made in code set the asset and then call Initialize(true); templates have
// their fields set before the component wakes, which initialises it.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    // The fields and calls both components take from templates (made for the two of them).
    template <class T>
    static void DescribePlayer(TypeBuilder<T>& type);

    const std::shared_ptr<SkeletonDataAsset>& GetSkeletonDataAsset() const { return m_dataAsset; }
    // Takes effect at the next Initialize(true).
    void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset) { m_dataAsset = std::move(asset); }
    const std::string& InitialSkinName() const { return m_initialSkinName; }
    void SetInitialSkinName(const std::string& name) { m_initialSkinName = name; }
    // Set on track 0 by Initialize; empty for none.
    const std::string& StartingAnimation() const { return m_startingAnimation; }
    void SetStartingAnimation(const std::string& name) { m_startingAnimation = name; }
    bool StartingLoop() const { return m_startingLoop; }
    void SetStartingLoop(bool loop) { m_startingLoop = loop; }

    // Multiplies the frame time this skeleton advances by (on top of the game time scale).
    float TimeScale() const { return m_timeScale; }
    // Negative values count as 0: track times never run backwards.
    void SetTimeScale(float timeScale);

    // Null until initialised with a data asset.
    skeletal::Skeleton* Skeleton() const { return m_skeleton.get(); }
    skeletal::AnimationState* AnimationState() const { return m_state.get(); }
    bool IsValid() const { return m_skeleton != nullptr; }

    // Builds the skeleton and state from the asset: initial skin, the start animation on
    // track 0, the pose. Without `overwrite` an initialised skeleton is left as it is.
    void Initialize(bool overwrite);

    // Advances the state by dt x TimeScale() (its callbacks run here), poses the bones and
    // computes their world transforms.
    void AdvanceState(float dt);

private:
    std::shared_ptr<SkeletonDataAsset> m_dataAsset;
    std::string m_initialSkinName;
    std::string m_startingAnimation;
    bool m_startingLoop = false;
    float m_timeScale = 1;
    // Shared so a state callback that re-initialises the skeleton cannot free what is running.
    std::shared_ptr<skeletal::Skeleton> m_skeleton;
    std::shared_ptr<skeletal::AnimationState> m_state;
};

}  // namespace engine::skeletal
