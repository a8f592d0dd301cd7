#pragma once

#include "engine/animation/skeletal/SkeletonPart.h"

#include <string>

namespace engine::skeletal {

// Puts its own node on a bone of a world skeleton each frame (frame step 6, after the
// skeleton is posed), wherever the node sits in the hierarchy.
class BoneFollower : public SkeletonPart {
public:
    static void Describe(TypeBuilder<BoneFollower>& type);

    const std::string& BoneName() const { return m_boneName; }
    void SetBoneName(const std::string& name) { m_boneName = name; }
    bool FollowPosition() const { return m_followPosition; }
    void SetFollowPosition(bool follow) { m_followPosition = follow; }
    bool FollowRotation() const { return m_followRotation; }
    void SetFollowRotation(bool follow) { m_followRotation = follow; }
    bool FollowScale() const { return m_followScale; }
    void SetFollowScale(bool follow) { m_followScale = follow; }

    // Null while the skeleton is missing or uninitialised, or has no bone of that name.
    Bone* GetBone() const { return FindBone(m_boneName); }

    void Awake() override;

private:
    std::string m_boneName;
    bool m_followPosition = true;
    bool m_followRotation = true;
    bool m_followScale = false;
};

}  // namespace engine::skeletal
