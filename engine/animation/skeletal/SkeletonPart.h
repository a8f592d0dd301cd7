#pragma once

#include "engine/animation/skeletal/Bone.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine::skeletal {

class SkeletonAnimation;

// A component that works with a world skeleton: the one set, else the nearest one on its
// object or above, so a template can leave it out.
class SkeletonPart : public Component {
public:
    SkeletonAnimation* GetSkeleton() const;
    void SetSkeleton(SkeletonAnimation* skeleton);

protected:
    // Null while the skeleton is missing or uninitialised, or has no bone of that name.
    Bone* FindBone(const std::string& name) const;

private:
    Ref<SkeletonAnimation> m_skeleton;
};

}  // namespace engine::skeletal
