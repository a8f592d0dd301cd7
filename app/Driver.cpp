#include "app/Driver.h"

#include "app/AppTypes.h"
#include "app/ScriptRunner.h"
#include "app/TourScript.h"
#include "app/TranscriptPrinter.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Platform.h"
#include "engine/scene/SceneManager.h"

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
    std::error_code created;
    std::filesystem::create_directories(data, created);
    if (created) {
        std::cerr << "dinoglobe: error: cannot use data folder " << data << ": " << created.message() << "\n";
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
    engine::Platform::Boot(m_options.platform);
    ResetAppStatics();
    RegisterAppTypes(engine::TypeRegistry::Instance());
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
    return status;
}
