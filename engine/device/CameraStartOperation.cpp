/*
 * The first outcome wins: it is stored before Complete, and calls after IsDone are ignored.
 */
#include "engine/device/CameraStartOperation.h"

#include "engine/assets/Texture2D.h"

namespace engine {

void CameraStartOperation::Succeed(std::shared_ptr<Texture2D> picture) {
    if (IsDone()) return;
    m_picture = std::move(picture);
    Complete();
}

void CameraStartOperation::Fail(std::string error) {
    if (IsDone()) return;
    // Succeeded recognises a failure by its non-empty error, so an empty text must be replaced.
    m_error = error.empty() ? "camera failed" : std::move(error);
    Complete();
}

}  // namespace engine
