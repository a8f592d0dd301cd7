#pragma once

#include "engine/tracking/TargetStatus.h"

namespace engine {

class ImageTarget;

// Told of every status change of the targets it observes (ImageTarget::AddObserver), in
// frame step 2, before the target's found/lost events.
class TargetObserver {
public:
    virtual ~TargetObserver() = default;
    virtual void OnTargetStatusChanged(ImageTarget& target, TargetStatus previous, TargetStatus current) = 0;
};

}  // namespace engine
