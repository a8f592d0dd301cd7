#include "engine/device/CameraDevices.h"

#include "engine/device/CameraPreview.h"

namespace engine {
namespace {

struct CameraState {
    std::vector<CameraDevice> devices{{"Back Camera", false}, {"Front Camera", true}};
    int latencyFrames = 1;
    std::optional<std::string> failure;
    std::filesystem::path pictureFile;
    int rotation = 0;
    bool mirrored = false;
};

CameraState& State() {
    static CameraState state;
    return state;
}

}  // namespace

const std::vector<CameraDevice>& CameraDevices::Devices() { return State().devices; }
void CameraDevices::SetDevices(std::vector<CameraDevice> devices) { State().devices = std::move(devices); }

std::optional<CameraDevice> CameraDevices::Current() {
    if (State().devices.empty()) return std::nullopt;
    return State().devices.front();
}

int CameraDevices::StartLatencyFrames() { return State().latencyFrames; }
void CameraDevices::SetStartLatencyFrames(int frames) { State().latencyFrames = frames < 0 ? 0 : frames; }
const std::optional<std::string>& CameraDevices::StartFailure() { return State().failure; }
void CameraDevices::SetStartFailure(std::optional<std::string> error) { State().failure = std::move(error); }

const std::filesystem::path& CameraDevices::PictureFile() { return State().pictureFile; }
void CameraDevices::SetPictureFile(const std::filesystem::path& path) { State().pictureFile = path; }

int CameraDevices::VideoRotationAngle() { return State().rotation; }
void CameraDevices::SetVideoRotationAngle(int degrees) { State().rotation = degrees; }
bool CameraDevices::VideoVerticallyMirrored() { return State().mirrored; }
void CameraDevices::SetVideoVerticallyMirrored(bool mirrored) { State().mirrored = mirrored; }

void CameraDevices::Tick() { CameraPreview::TickPendingStarts(); }

void CameraDevices::Reset() {
    State() = CameraState{};
    CameraPreview::ResetPendingStarts();
}

}  // namespace engine
