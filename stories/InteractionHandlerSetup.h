#pragma once

#include "engine/core/Ref.h"
#include "stories/InteractbleData.h"
#include "stories/InteractionType.h"

#include <functional>
#include <memory>

namespace engine {
class PolygonCollider2D;
class Slider;
class Transform;
namespace skeletal {
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

// How a handler reports the end of its object's interaction: its own record and its kind.
using InteractionReport = std::function<void(const InteractbleData&, InteractionType)>;

// What the scene view gives an interaction handler when it sets it up; each kind reads the
// inputs it is given (the rest stay empty).
struct InteractionHandlerSetup {
    // A copy of the object's record (its own kind's record type), kept for as long as the
    // handler serves it.
    std::shared_ptr<const InteractbleData> record;
    InteractionType kind = InteractionType::DRAG;
    engine::Ref<engine::skeletal::SkeletonAnimation> skeleton;
    // Drag, click and rotate: the first polygon collider among the object and its descendants.
    engine::Ref<engine::PolygonCollider2D> collider;
    // Drag: the target and the start node; move: the target.
    engine::Ref<engine::Transform> endNode;
    engine::Ref<engine::Transform> startNode;
    // Drag, click and rotate switch themselves off after a success.
    bool stopOnSuccess = false;
    // Multi-target drag: the scene has exactly one such object.
    bool showHighlightAlways = false;
    // Swipe-clear: the brush.
    engine::Ref<engine::Transform> brushNode;
    // Draw path: the object node the path's nodes are found below.
    engine::Ref<engine::Transform> pathRoot;
    // Cut: the time meter of the play screen.
    engine::Ref<engine::Slider> dinoMeter;
    InteractionReport onSuccess;
    InteractionReport onFailure;
};

}  // namespace Zentor::Dino
