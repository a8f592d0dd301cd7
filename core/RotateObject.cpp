/*
 * Each frame with exactly two touches, the sideways movement of both fingers is averaged and added
 * to the local yaw of the transform that Start fetched. Fingers too far apart, or not moving the
 * same way sideways, leave the rotation alone.
 */
#include "core/RotateObject.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

namespace {

// Finger spread is measured as on a 264-dpi screen.
constexpr float REFERENCE_DPI = 264.0f;
constexpr float MAX_FINGER_SPREAD = 300.0f;
constexpr float DEGREES_PER_PIXEL = -0.1f;

}  // namespace

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& type) {
    type.Field("rotInput", &RotateObject::rotInput)
        .Field("rotFactor", &RotateObject::rotFactor);
}

void RotateObject::Start() { attachedTransform = Ref<Transform>(GetTransform()); }

void RotateObject::Update() {
    if (Input::TouchCount() != 2) return;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);

    float spread = Vector2::Distance(first.position, second.position);
    // An unknown density leaves the spread in plain pixels rather than dividing by zero.
    const float dpi = Screen::Dpi();
    // At 528 dpi a spread of 400 pixels counts as 200 and passes the limit below.
    if (dpi > 0) spread = spread * REFERENCE_DPI / dpi;
    if (spread >= MAX_FINGER_SPREAD) return;
    // The product is positive only when both fingers move the same way, so a still finger ends
    // here too.
    if (first.deltaPosition.x * second.deltaPosition.x <= 0) return;

    rotInput = (first.deltaPosition.x + second.deltaPosition.x) / 2.0f;
    Transform* transform = attachedTransform.Get();
    if (transform == nullptr) return;
    Vector3 euler = transform->LocalEulerAngles();
    // Movements of 10 and 20 pixels average 15, which at a rotFactor of 1 turns the object by -1.5
    // degrees.
    euler.y += rotInput * rotFactor * DEGREES_PER_PIXEL;
    transform->SetLocalEulerAngles(euler);
}
