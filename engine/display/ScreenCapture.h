#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

struct ScreenshotRequest {
    // Screen pixels; an empty rect takes the whole screen.
    Rect area;
    bool save = false;
    // Where a saved picture goes: <data>/Gallery/<album>/<fileName>.<fileType> (names made safe,
    // never overwriting an earlier photo).
    std::string album;
    std::string fileName;
    std::string fileType = "jpeg";
};

// Screenshots of what the screen shows. A request made in frame N is composed from the
// display list in the render step (7b) of frame N; the picture is reported captured in the
// platform-event step (2) of frame N+1; a request to save is then saved, and reported saved
// or failed, in step 2 of frame N+2. Every request ends with exactly one of: captured (not
// saving), captured then saved, captured then failed, or failed. Reports carry the request id.
class ScreenCapture {
public:
    enum class FailAt { Capture, Save };

    // The request id (positive, increasing).
    static int Request(const ScreenshotRequest& request);
    // The whole screen, not saved.
    static int CaptureScreenshotAsTexture() { return Request({}); }

    static Event<ScreenCapture, int, std::shared_ptr<Texture2D>>& Captured();
    // The saved file's path.
    static Event<ScreenCapture, int, const std::string&>& Saved();
    // Why it failed.
    static Event<ScreenCapture, int, const std::string&>& Failed();

    // Tests: the next request fails at that stage.
    static void InjectFailure(FailAt stage);
    static int PendingCount();

    // Frame step 7b: composes the requests not composed yet.
    static void ComposePending();
    // Frame step 2: reports (and saves) what is due.
    static void DeliverResults();

private:
    static void Fail(int id, const std::string& reason);
};

}  // namespace engine
