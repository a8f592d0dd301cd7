/*
 * Shows the device camera on a RawImage while the component is enabled. OnEnable starts a
 * coroutine that creates a preview, waits for it to start and puts its picture on the output;
 * OnDisable stops and drops that preview. Both work on `camera`, so the coroutine checks it again
 * after its wait. Awake prepares the fitter that later takes the picture's proportions.
 */
#include "capture/CameraCapture.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/device/CameraDevices.h"
#include "engine/device/CameraPreview.h"
#include "engine/device/Screen.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"

namespace Mintaloom::CaptureMemories {

CameraCapture::CameraCapture() = default;
CameraCapture::~CameraCapture() = default;

void CameraCapture::Describe(engine::TypeBuilder<CameraCapture>& type) {
    type.Field("cameraOutput", &CameraCapture::cameraOutput);
}

void CameraCapture::Awake() {
    engine::RawImage* output = cameraOutput.Get();
    // Without an output the fitter stays unset, and StartCamera then skips both the texture and
    // the ratio.
    if (output == nullptr) return;
    engine::GameObject* object = output->GetGameObject();
    engine::AspectRatioFitter* found = object->GetComponent<engine::AspectRatioFitter>();
    if (found == nullptr) found = object->AddComponent<engine::AspectRatioFitter>();
    found->SetAspectMode(engine::AspectMode::EnvelopeParent);
    fitter = engine::Ref<engine::AspectRatioFitter>(found);
}

void CameraCapture::OnEnable() { StartCoroutine(StartCamera()); }

void CameraCapture::OnDisable() {
    if (camera != nullptr && camera->IsRunning()) camera->Stop();
    // A start still pending fails with the preview's end, and nothing is shown from it.
    camera.reset();
}

void CameraCapture::StartCamCapture(bool a_bDoStart) { GetGameObject()->SetActive(a_bDoStart); }

bool CameraCapture::IsCameraRunning() const { return camera != nullptr && camera->IsRunning(); }

engine::Routine CameraCapture::StartCamera() {
    if (!engine::CameraDevices::Current()) {
        engine::Debug::LogWarning("[CameraCapture/StartCamera] : No camera found");
        co_return;
    }
    camera = std::make_unique<engine::CameraPreview>();
    engine::CameraPreview* started = camera.get();
    started->SetFrameOrientation(engine::ScreenOrientation::Portrait);
    started->SetRequestedResolution(engine::Screen::Width(), engine::Screen::Height());
    auto start = started->Start();
    co_await start;
    // OnDisable may have destroyed the preview during the wait, so `started` is only compared
    // here, not followed. This must come before anything is shown.
    if (camera.get() != started) co_return;
    if (!start->Succeeded()) {
        engine::Debug::LogWarning("[CameraCapture/StartCamera] : Camera did not start : " + start->Error());
        co_return;
    }
    const auto& picture = start->Picture();
    if (engine::RawImage* output = cameraOutput.Get()) output->SetTexture(picture);
    if (engine::AspectRatioFitter* f = fitter.Get(); f != nullptr && picture != nullptr && picture->Height() > 0) {
        // A 720 by 1280 picture gives 0.5625. The height check above prevents a division by zero.
        f->SetAspectRatio(static_cast<float>(picture->Width()) / static_cast<float>(picture->Height()));
    }
}

}  // namespace Mintaloom::CaptureMemories
