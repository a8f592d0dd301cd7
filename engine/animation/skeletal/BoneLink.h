#pragma once

#include "engine/animation/skeletal/SkeletonPart.h"
#include "engine/core/EnumNames.h"

#include <string>

namespace engine::skeletal {

enum class BoneLinkMode {
    // After the skeleton is posed, the node takes the bone's place.
    Follow,
    // Before the skeleton's world pose is computed, the bone takes the node's place, so moving
    // or zero-scaling the node moves or hides that part of the picture.
    Override,
};

}  // namespace engine::skeletal

template <>
struct engine::EnumNames<engine::skeletal::BoneLinkMode> {
    static constexpr std::pair<const char*, engine::skeletal::BoneLinkMode> values[] = {
        {"Follow", engine::skeletal::BoneLinkMode::Follow},
        {"Override", engine::skeletal::BoneLinkMode::Override},
    };
};

namespace engine::skeletal {

// Ties its node to a bone of a world skeleton; either may lead (see BoneLinkMode). Applied
// by SkeletalSystem in frame step 6 on every frame the link is active and enabled.
class BoneLink : public SkeletonPart {
public:
    static void Describe(TypeBuilder<BoneLink>& type);

    const std::string& BoneName() const { return m_boneName; }
    void SetBoneName(const std::string& name) { m_boneName = name; }
    BoneLinkMode Mode() const { return m_mode; }
    void SetMode(BoneLinkMode mode) { m_mode = mode; }
    bool UsePosition() const { return m_position; }
    void SetUsePosition(bool use) { m_position = use; }
    bool UseRotation() const { return m_rotation; }
    void SetUseRotation(bool use) { m_rotation = use; }
    bool UseScale() const { return m_scale; }
    void SetUseScale(bool use) { m_scale = use; }

    // Null while the skeleton is missing or uninitialised, or has no bone of that name.
    Bone* GetBone() const { return FindBone(m_boneName); }

    void Awake() override;

private:
    std::string m_boneName;
    BoneLinkMode m_mode = BoneLinkMode::Follow;
    bool m_position = true;
    bool m_rotation = true;
    bool m_scale = true;
};

}  // namespace engine::skeletal
