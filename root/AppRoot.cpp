/*
 * Starts and ends a run of the app by calling the engine and the services in a fixed order. Boot
 * fills the type registry before Launch loads a scene, because scenes name their components by
 * registered type. ConnectHosts comes in between, so the hosts are known before the first frame.
 */
#include "root/AppRoot.h"

#include "capture/CaptureTypes.h"
#include "core/CoreTypes.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Platform.h"
#include "engine/scene/SceneManager.h"
#include "globe/GlobeTypes.h"
#include "lockmode/LockModeTypes.h"
#include "roomar/RoomARTypes.h"
#include "services/AssetBundleManager.h"
#include "services/DinoAPIManager.h"
#include "services/ServicesTypes.h"
#include "stories/StoriesTypes.h"

void AppRoot::Boot(const engine::PlatformSettings& settings,
                   const Zentor::Dino::DebugAccessSettings::Values& debugAccess) {
    engine::Platform::Boot(settings);
    RegisterAppTypes(engine::TypeRegistry::Instance());
    Zentor::Dino::DebugAccessSettings::Load(debugAccess);
}

void AppRoot::ConnectHosts(std::vector<Zentor::Dino::RemoteHostConfig> contentHosts, const std::string& apiBaseUrl) {
    Zentor::Dino::AssetBundleManager::SetContentHosts(std::move(contentHosts));
    Zentor::Dino::DinoAPIManager::SetAPIBaseURL(apiBaseUrl);
}

void AppRoot::Launch() {
    engine::SceneManager::LoadScene(FirstSceneName());
    // Runs exactly one frame; the later frames are up to the caller.
    engine::Application::StepFrame();
}

void AppRoot::Shutdown() {
    // The platform goes down while the statics still hold their state, and only then are they
    // reset.
    engine::Platform::Shutdown();
    engine::StaticResets::ResetAll();
}

void AppRoot::RegisterAppTypes(engine::TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterGlobeTypes(registry);
    RegisterLockModeTypes(registry);
    RegisterServicesTypes(registry);
    RegisterRoomARTypes(registry);
    RegisterCaptureTypes(registry);
    RegisterStoriesTypes(registry);
}

const char* AppRoot::FirstSceneName() { return "DinoSplashscreen"; }
