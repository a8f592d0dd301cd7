/*
 * Carries screenshot requests through their stages across frames. Request queues one,
 * ComposePending gives it a picture, and DeliverResults announces that picture in a later frame
 * and, if asked, saves it in a frame after that. All of them work on the one list behind C(). A
 * request leaves the list just before its last event fires: captured when nothing is to be saved,
 * otherwise saved, or failed.
 */
#include "engine/display/ScreenCapture.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/device/Gallery.h"
#include "engine/display/ScreenComposer.h"
#include "engine/log/Debug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {
namespace {

// Stages only move forward; Captured is reached only by requests that also save.
enum class Stage { Requested, Composed, Captured };

struct Pending {
    int id = 0;
    ScreenshotRequest request;
    std::optional<ScreenCapture::FailAt> failAt;
    Stage stage = Stage::Requested;
    // The frame in which the current stage was reached; DeliverResults waits until it has passed.
    int64_t stageFrame = 0;
    std::shared_ptr<Texture2D> picture;
};

struct CaptureState {
    int nextId = 1;
    std::vector<Pending> pending;
    // Waits for the next request, which takes it over.
    std::optional<ScreenCapture::FailAt> injected;
    Event<ScreenCapture, int, std::shared_ptr<Texture2D>> captured;
    Event<ScreenCapture, int, const std::string&> saved;
    Event<ScreenCapture, int, const std::string&> failed;
};

CaptureState& C() {
    static StaticState<CaptureState> state;
    return *state;
}

// The pointer goes stale once the list gains or loses an entry, so it must not be used after
// Remove or an event.
Pending* Find(int id) {
    for (Pending& p : C().pending) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void Remove(int id) {
    std::erase_if(C().pending, [id](const Pending& p) { return p.id == id; });
}

std::shared_ptr<Texture2D> Crop(const Texture2D& screen, const Rect& area) {
    // An area without size asks for the whole screen.
    const bool whole = area.width <= 0 || area.height <= 0;
    if (whole) {
        auto picture = std::make_shared<Texture2D>(screen);
        picture->SetName("Screenshot");
        return picture;
    }
    // Rounds outward so that partly covered pixels are kept: 10.2 to 20.5 becomes 10 to 21.
    // Clamping cuts off what lies beyond the screen, and an area wholly outside gives an empty
    // picture.
    const int x0 = whole ? 0 : std::clamp(static_cast<int>(std::floor(area.XMin())), 0, screen.Width());
    const int y0 = whole ? 0 : std::clamp(static_cast<int>(std::floor(area.YMin())), 0, screen.Height());
    const int x1 = whole ? screen.Width() : std::clamp(static_cast<int>(std::ceil(area.XMax())), 0, screen.Width());
    const int y1 = whole ? screen.Height() : std::clamp(static_cast<int>(std::ceil(area.YMax())), 0, screen.Height());
    auto picture = std::make_shared<Texture2D>(std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) picture->SetPixel(x - x0, y - y0, screen.GetPixel(x, y));
    }
    picture->SetName("Screenshot");
    return picture;
}

}  // namespace

void ScreenCapture::Fail(int id, const std::string& reason) {
    Debug::EngineLog(fmt::format("ScreenCapture: request {} failed: {}", id, reason));
    // Removed before the event, so a handler that reads PendingCount no longer finds this request.
    Remove(id);
    C().failed.Invoke(id, reason);
}

int ScreenCapture::Request(const ScreenshotRequest& request) {
    auto& c = C();
    Pending p;
    p.id = c.nextId++;
    p.request = request;
    p.failAt = c.injected;
    // Cleared at once, so an injected failure hits a single request.
    c.injected.reset();
    c.pending.push_back(std::move(p));
    return c.pending.back().id;
}

Event<ScreenCapture, int, std::shared_ptr<Texture2D>>& ScreenCapture::Captured() { return C().captured; }
Event<ScreenCapture, int, const std::string&>& ScreenCapture::Saved() { return C().saved; }
Event<ScreenCapture, int, const std::string&>& ScreenCapture::Failed() { return C().failed; }

void ScreenCapture::InjectFailure(FailAt stage) { C().injected = stage; }

int ScreenCapture::PendingCount() { return static_cast<int>(C().pending.size()); }

void ScreenCapture::ComposePending() {
    auto& c = C();
    const bool any = std::any_of(c.pending.begin(), c.pending.end(),
                                 [](const Pending& p) { return p.stage == Stage::Requested; });
    // Skips the costly composition in frames where nobody asked.
    if (!any) return;
    // One picture of the screen serves every request of this frame.
    const Texture2D screen = ScreenComposer::ComposeScreen();
    for (Pending& p : c.pending) {
        if (p.stage != Stage::Requested) continue;
        p.picture = Crop(screen, p.request.area);
        p.stage = Stage::Composed;
        p.stageFrame = Time::FrameCount();
    }
}

void ScreenCapture::DeliverResults() {
    const int64_t frame = Time::FrameCount();
    std::vector<int> ids;
    for (const Pending& p : C().pending) ids.push_back(p.id);
    // Handlers may make new requests or reset the service; each id is looked up again.
    for (int id : ids) {
        Pending* p = Find(id);
        // With composition in frame 10, the captured event comes in frame 11 at the earliest and
        // the save in frame 12. A request no longer in the list is passed over.
        if (p == nullptr || p->stageFrame >= frame) continue;
        if (p->stage == Stage::Composed) {
            if (p->failAt == FailAt::Capture) {
                Fail(id, "capture failed");
                continue;
            }
            // Held in its own pointer because Remove, or a handler, can destroy the entry while
            // the picture is still needed.
            std::shared_ptr<Texture2D> picture = p->picture;
            if (p->request.save) {
                // Moved on before the event fires, since p may be stale once handlers have run.
                p->stage = Stage::Captured;
                p->stageFrame = frame;
            } else {
                Remove(id);
            }
            C().captured.Invoke(id, picture);
        } else if (p->stage == Stage::Captured) {
            if (p->failAt == FailAt::Save) {
                Fail(id, "save failed");
                continue;
            }
            const ScreenshotRequest request = p->request;
            const std::shared_ptr<Texture2D> picture = p->picture;
            const std::string file =
                request.fileType.empty() ? request.fileName : request.fileName + "." + request.fileType;
            std::optional<std::filesystem::path> path = Gallery::SaveImage(*picture, request.album, file);
            if (!path) {
                Fail(id, "could not be saved");
                continue;
            }
            // The request and picture were copied above, so the entry can go before handlers hear
            // of the saved path.
            Remove(id);
            C().saved.Invoke(id, path->string());
        }
    }
}

}  // namespace engine
