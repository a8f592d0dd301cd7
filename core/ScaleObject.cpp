/*
 * While two fingers are down, each change in the distance between them is added to the scale of
 * the transform that Start fetched. The distance is carried from frame to frame in prevDistance,
 * which is set when the second finger lands.
 */
#include "core/ScaleObject.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

namespace {

constexpr float SCALE_PER_PIXEL = 0.01f;
constexpr float MIN_SCALE = 0.1f;

}  // namespace

void ScaleObject::Describe(engine::TypeBuilder<ScaleObject>& type) {
    type.Field("scaleInput", &ScaleObject::scaleInput)
        .Field("scaleFactor", &ScaleObject::scaleFactor);
}

void ScaleObject::Start() { attachedTransform = Ref<Transform>(GetTransform()); }

void ScaleObject::Update() {
    if (Input::TouchCount() != 2) return;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // This frame only sets the starting distance; measuring against the one left by an earlier
    // pinch would make the scale jump.
    if (second.phase == TouchPhase::Began) {
        prevDistance = Vector2::Distance(first.position, second.position);
        return;
    }
    Transform* transform = attachedTransform.Get();
    if (transform == nullptr) return;
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
        const float distance = Vector2::Distance(first.position, second.position);
        scaleInput = distance - prevDistance;
        prevDistance = distance;
        currDistance = distance;
        // A spread growing from 200 to 250 pixels adds 0.5 to each axis at a scaleFactor of 1.
        transform->SetLocalScale(transform->LocalScale() + Vector3::One() * (scaleInput * scaleFactor * SCALE_PER_PIXEL));
    }
    if (transform->LocalScale().x < MIN_SCALE) transform->SetLocalScale(Vector3(MIN_SCALE, MIN_SCALE, MIN_SCALE));
}
