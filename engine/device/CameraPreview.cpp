/*
 * Runs camera starts on a State shared between a preview and a static list of pending starts.
 * Start files an operation with a frame count, TickPendingStarts counts it down, and Finish
 * completes it with a picture or an error; Stop can fail it sooner. The list holds weak pointers
 * only, so a destroyed preview's entry is simply skipped.
 */
#include "engine/device/CameraPreview.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/StaticState.h"

#include <optional>
#include <vector>

namespace engine {

struct CameraPreview::State {
    CameraDevice device;
    int requestedWidth = 0;
    int requestedHeight = 0;
    ScreenOrientation frameOrientation = ScreenOrientation::LandscapeLeft;
    bool running = false;
    std::shared_ptr<Texture2D> texture;
    int rotation = 0;
    bool mirrored = false;
    // Set from Start until Finish or Stop takes it out. Non-null means a start is under way, and
    // comparing it with a list entry's op shows whether that entry still counts.
    CameraStartOperationPtr pending;
    // Taken from CameraDevices when Start is called, so changing the setting during the latency
    // does not alter a start already under way.
    std::optional<std::string> failure;
};

namespace {

constexpr int kPatternWidth = 640;
constexpr int kPatternHeight = 480;

struct PendingStart {
    std::weak_ptr<CameraPreview::State> state;
    std::weak_ptr<CameraStartOperation> op;
    int framesLeft = 0;
};

std::vector<PendingStart>& PendingStarts() {
    static StaticState<std::vector<PendingStart>> pending;
    return *pending;
}

// Red rises with x and green with y. Dividing by size minus one makes the last pixel reach full
// value: x = 639 gives 639 * 255 / 639 = 255, while x = 320 gives 127.
std::shared_ptr<Texture2D> TestPattern() {
    auto picture = std::make_shared<Texture2D>(kPatternWidth, kPatternHeight);
    for (int y = 0; y < kPatternHeight; ++y) {
        for (int x = 0; x < kPatternWidth; ++x) {
            picture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 255 / (kPatternWidth - 1)),
                                     static_cast<std::uint8_t>(y * 255 / (kPatternHeight - 1)), 128, 255});
        }
    }
    return picture;
}

}  // namespace

namespace {

// Takes the operation out of the state before completing it, so a completion that calls Start
// again is not handed the operation that is just ending. On either failure path the preview stays
// not running and without a texture.
void Finish(CameraPreview::State& state) {
    CameraStartOperationPtr op = std::move(state.pending);
    state.pending.reset();
    if (!op) return;
    if (state.failure) {
        op->Fail(*state.failure);
        return;
    }
    std::shared_ptr<Texture2D> picture;
    // Picture file, rotation and mirroring are read here, after the latency, unlike the failure
    // text, which was fixed at Start.
    const std::filesystem::path& file = CameraDevices::PictureFile();
    if (file.empty()) {
        picture = TestPattern();
    } else {
        picture = std::make_shared<Texture2D>();
        if (!picture->LoadFromFile(file)) {
            op->Fail("cannot read camera picture " + file.string());
            return;
        }
    }
    picture->SetName("CameraPreview");
    // The state is filled in before Succeed, so code resumed by the completion already sees a
    // running preview with its texture.
    state.running = true;
    state.texture = picture;
    state.rotation = CameraDevices::VideoRotationAngle();
    state.mirrored = CameraDevices::VideoVerticallyMirrored();
    op->Succeed(std::move(picture));
}

}  // namespace

CameraPreview::CameraPreview() : CameraPreview(CameraDevices::Current().value_or(CameraDevice{})) {}

CameraPreview::CameraPreview(CameraDevice device) : m_state(std::make_shared<State>()) {
    m_state->device = std::move(device);
}

CameraPreview::~CameraPreview() { Stop(); }

const CameraDevice& CameraPreview::Device() const { return m_state->device; }

void CameraPreview::SetRequestedResolution(int width, int height) {
    m_state->requestedWidth = width;
    m_state->requestedHeight = height;
}

int CameraPreview::RequestedWidth() const { return m_state->requestedWidth; }
int CameraPreview::RequestedHeight() const { return m_state->requestedHeight; }
void CameraPreview::SetFrameOrientation(ScreenOrientation orientation) { m_state->frameOrientation = orientation; }
ScreenOrientation CameraPreview::FrameOrientation() const { return m_state->frameOrientation; }

CameraStartOperationPtr CameraPreview::Start() {
    State& state = *m_state;
    if (state.pending) return state.pending;
    if (state.running) {
        auto done = std::make_shared<CameraStartOperation>();
        done->Succeed(state.texture);
        return done;
    }
    auto op = std::make_shared<CameraStartOperation>();
    state.pending = op;
    state.failure = CameraDevices::StartFailure();
    const int latency = CameraDevices::StartLatencyFrames();
    // Without latency the start finishes inside this call, and the returned operation is already
    // done. The local op keeps it alive after Finish has emptied state.pending.
    if (latency <= 0) {
        Finish(state);
    } else {
        PendingStarts().push_back({m_state, op, latency});
    }
    return op;
}

bool CameraPreview::IsRunning() const { return m_state->running; }

// Clears the running state and detaches the operation before failing it, so a completion that
// restarts this preview finds it idle. On an idle preview this has no effect.
void CameraPreview::Stop() {
    State& state = *m_state;
    state.running = false;
    state.texture.reset();
    if (CameraStartOperationPtr op = std::move(state.pending)) {
        state.pending.reset();
        op->Fail("camera stopped");
    }
}

// The size comes from the delivered texture, not from the requested resolution, which is only
// stored and handed back here.
int CameraPreview::Width() const { return m_state->texture ? m_state->texture->Width() : 0; }
int CameraPreview::Height() const { return m_state->texture ? m_state->texture->Height() : 0; }
// The state keeps the last angle after Stop, so the running check is what brings this back to 0.
int CameraPreview::VideoRotationAngle() const { return m_state->running ? m_state->rotation : 0; }
bool CameraPreview::VideoVerticallyMirrored() const { return m_state->running && m_state->mirrored; }
std::shared_ptr<Texture2D> CameraPreview::Texture() const { return m_state->texture; }

void CameraPreview::TickPendingStarts() {
    // Completions may start or stop previews; work on this frame's list only.
    auto current = std::move(PendingStarts());
    // A moved-from vector has no promised contents, so it is emptied before completions append new
    // starts to it.
    PendingStarts().clear();
    std::vector<PendingStart> waiting;
    for (auto& entry : current) {
        // The locked pointer keeps the state alive through Finish, even if the completion destroys
        // the preview.
        std::shared_ptr<State> state = entry.state.lock();
        // A stopped and restarted preview has a newer entry; this one is stale.
        if (!state || !state->pending || state->pending != entry.op.lock()) continue;
        // A latency of 1 finishes on the first tick; a latency of 3 waits through two ticks and
        // finishes on the third.
        if (--entry.framesLeft > 0) {
            waiting.push_back(entry);
        } else {
            Finish(*state);
        }
    }
    auto& pending = PendingStarts();
    // Waiting entries go back in front of starts added by completions, which keeps start order.
    // Those new starts are first counted down on the next tick.
    pending.insert(pending.begin(), waiting.begin(), waiting.end());
}

}  // namespace engine
