#include "app/Driver.h"

#include "app/AppTypes.h"
#include "app/LocalHost.h"
#include "app/ScriptRunner.h"
#include "app/TourScript.h"
#include "app/TranscriptPrinter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Platform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "services/AssetBundleManager.h"
#include "services/DinoAPIManager.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

Driver::Driver(DriverOptions options) : m_options(std::move(options)) {}

Driver::~Driver() {
    if (!m_tempData.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_tempData, ignored);
    }
}

int Driver::Run() {
    std::filesystem::path data = m_options.dataDir;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "dinoglobe-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "dinoglobe: error: cannot make a temporary data folder\n";
            return 2;
        }
        m_tempData = data = pattern;
    }
    if (!engine::AtomicFile::CreateFolders(data)) {
        std::cerr << "dinoglobe: error: cannot use data folder " << data << ": " << std::strerror(errno) << "\n";
        return 2;
    }
    m_options.platform.persistentDataPath = data;

    std::string script;
    if (m_options.mode == "run") {
        std::ifstream in(m_options.scriptPath);
        if (!in) {
            std::cerr << "dinoglobe: error: cannot read script " << m_options.scriptPath << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    } else if (m_options.mode == "tour") {
        script = TourScript();
    }

    TranscriptPrinter printer(std::cout, m_options.engineLog, m_options.times);
    // The in-process host answers at once: frames wait for it, so runs replay frame for frame.
    if (m_options.contentHost == "local" && m_options.apiHost == "local") m_options.platform.frameWaitBoundSeconds = 10;
    engine::Platform::Boot(m_options.platform);
    ResetAppStatics();
    RegisterAppTypes(engine::TypeRegistry::Instance());
    Zentor::Dino::DebugAccessSettings::Load(m_options.debugAccess);

    // The local host serves the packed built-in bundles and answers the web API, so every
    // language can be run end to end without outside hosts.
    LocalHost host(engine::Paths::ContentRoot() / "bundles", data / "local-host");
    bool needHost = m_options.contentHost == "local" || m_options.apiHost == "local";
    if (needHost && !host.Start()) {
        std::cerr << "dinoglobe: error: cannot start the local host: " << host.Error() << "\n";
        return 2;
    }
    std::string contentHost = m_options.contentHost == "local" ? host.BaseUrl() : m_options.contentHost;
    if (!contentHost.ends_with('/')) contentHost += '/';
    Zentor::Dino::AssetBundleManager::SetContentHosts({Zentor::Dino::RemoteHostConfig{"content-host", contentHost}});
    Zentor::Dino::DinoAPIManager::SetAPIBaseURL(m_options.apiHost == "local" ? host.BaseUrl() : m_options.apiHost);

    engine::SceneManager::LoadScene(FirstSceneName());
    engine::Application::StepFrame();

    ScriptRunner runner;
    int status = 0;
    if (m_options.mode == "play") {
        status = runner.RunStream(std::cin);
    } else {
        std::istringstream in(script);
        status = runner.RunStream(in);
    }
    engine::Platform::Shutdown();
    engine::Application::ResetForTests();
    host.Stop();
    return status;
}
