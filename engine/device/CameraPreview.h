#pragma once

#include "engine/device/CameraDevices.h"
#include "engine/device/CameraStartOperation.h"
#include "engine/device/Screen.h"

#include <memory>

namespace engine {

class Texture2D;

// A live preview of one camera. Start is awaitable and finishes after the configured
// latency (CameraDevices); destroying or stopping the preview fails a pending start, so an
// awaiting routine always resumes.
class CameraPreview {
public:
    CameraPreview();  // the current device, or an unnamed one when there is none
    explicit CameraPreview(CameraDevice device);
    ~CameraPreview();
    CameraPreview(const CameraPreview&) = delete;
    CameraPreview& operator=(const CameraPreview&) = delete;

    const CameraDevice& Device() const;

    void SetRequestedResolution(int width, int height);
    int RequestedWidth() const;
    int RequestedHeight() const;
    void SetFrameOrientation(ScreenOrientation orientation);
    ScreenOrientation FrameOrientation() const;

    // While a start is pending the same operation is returned; while running, a finished one.
    CameraStartOperationPtr Start();
    bool IsRunning() const;
    void Stop();

    // The size of the pictures actually delivered; 0 until running.
    int Width() const;
    int Height() const;
    int VideoRotationAngle() const;
    bool VideoVerticallyMirrored() const;

    // The current frame; empty unless running.
    std::shared_ptr<Texture2D> Texture() const;

    // Called by CameraDevices.
    static void TickPendingStarts();

    struct State;  // shared with pending starts, so a start outliving its preview is harmless

private:
    std::shared_ptr<State> m_state;
};

}  // namespace engine
