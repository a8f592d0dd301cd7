/*
 * Starts and ends a run. Boot resets the static services, keeps a copy of the settings and hands
 * each value to the service that uses it, then rebuilds the type registry and loads the
 * preferences last. An unknown permission or plane mode is logged as a warning and does not stop
 * the boot.
 */
#include "engine/runtime/Platform.h"

#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/device/HeadlessPackages.h"
#include "engine/device/HeadlessPermissions.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/planes/HeadlessPlaneSession.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

PlatformSettings& Current() {
    static StaticState<PlatformSettings> settings;
    return *settings;
}

}  // namespace

void Platform::Boot(const PlatformSettings& settings) {
    // Must come first, since a later reset would undo what is set up below.
    StaticResets::ResetAll();
    Current() = settings;

    Paths::SetPersistentDataPath(settings.persistentDataPath);
    // An empty root is not passed on, so the path service keeps its own default.
    if (!settings.contentRoot.empty()) Paths::SetContentRoot(settings.contentRoot);
    if (!settings.authoringRoot.empty()) Paths::SetAuthoringRoot(settings.authoringRoot);

    Time::SetStartTime(settings.startTime);
    Random::InitState(settings.seed);
    // The XOR gives the Guid generator a different starting value from Random's while still
    // following the seed: seed 1 turns the final 15 into 14, and different seeds never give the
    // same value.
    Guid::InitState(0x9E3779B97F4A7C15ull ^ settings.seed);

    HeadlessScreen::Device().SetResolution(settings.screenWidth, settings.screenHeight);
    PermissionMode permission = PermissionMode::Granted;
    if (!HeadlessPermissions::ParseMode(settings.cameraPermission, permission)) {
        Debug::LogWarning("Unknown camera permission mode '" + settings.cameraPermission + "', using granted");
    }
    HeadlessPermissions::Device().SetMode(permission);
    HeadlessDeviceInfo& device = HeadlessDeviceInfo::Device();
    device.SetAppVersion(settings.appVersion);
    device.SetDeviceName(settings.deviceName);
    device.SetDeviceModel(settings.deviceModel);
    device.SetFreeDiskSpaceOverride(settings.freeDiskSpaceMB);
    if (!HeadlessPlaneSession::Device().SetSupport(settings.planeAr)) {
        Debug::LogWarning("Unknown plane AR mode '" + settings.planeAr + "', using supported");
    }
    // The platform AR service counts as installed only where the device supports it as is;
    // an accepted install adds it later.
    if (settings.planeAr == "supported") HeadlessPackages::Device().Install(PlaneSession::kServicePackage);
    AnalyticsClient::SetInitializationFrame(settings.analyticsReadyFrame);
    Reachability::Set(settings.offline ? NetworkReachability::NotReachable
                                       : NetworkReachability::ReachableViaLocalAreaNetwork);
    WebRequest::SetFrameWaitBound(settings.frameWaitBoundSeconds);
    CurlTransport::SetCaFile(settings.caFile);

    // Cleared so that a second Boot in one process does not register the types on top of the
    // earlier ones.
    TypeRegistry::Instance().Clear();
    RegisterEngineTypes(TypeRegistry::Instance());

    Prefs::Load();
}

// Saves outright, where the frame loop and Pause go through SaveIfDirty.
void Platform::Shutdown() {
    Prefs::Save();
}

// Refers to the live settings, so copy whatever must outlast the next Boot.
const PlatformSettings& Platform::Settings() { return Current(); }

}  // namespace engine
