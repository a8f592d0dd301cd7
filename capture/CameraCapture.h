#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

namespace engine {
class AspectRatioFitter;
class CameraPreview;
class RawImage;
}  // namespace engine

namespace Mintaloom::CaptureMemories {

// The device camera's preview, filling its parent: it runs while its object is shown.
class CameraCapture : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraCapture>& type);

    CameraCapture();
    ~CameraCapture() override;

    // Set in the scene: the picture element the preview is shown in.
    engine::Ref<engine::RawImage> cameraOutput;
    // Its aspect-ratio fitter (added when it has none), enveloping the parent.
    engine::Ref<engine::AspectRatioFitter> fitter;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows or hides its object, which starts or stops the camera.
    void StartCamCapture(bool a_bDoStart);
    bool IsCameraRunning() const;

private:
    engine::Routine StartCamera();

    // The preview of the latest start; a start that finds another one here when it
    // completes was superseded and leaves the picture alone.
    std::unique_ptr<engine::CameraPreview> camera;
};

}  // namespace Mintaloom::CaptureMemories
