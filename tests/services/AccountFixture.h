/*
 * Puts a scripted web host under the account screens and gives tests short helpers that drive
 * those screens by object name. SetUp lets the services fixture start first, then hands a
 * FakeWebTransport to WebRequest and keeps a raw pointer to it for scripting answers and counting
 * requests. NextRun restarts the services and installs a new host, so answers scripted before it
 * are gone. The helpers look up an object, act on its component and turn a missing one into a test
 * failure or a marker text.
 */
#pragma once

#include "core/DinoMiscConstants.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/net/FakeWebTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/AssetBundleManager.h"
#include "services/DinoGradeSelectionHandler.h"
#include "services/DinoHelpHandler.h"
#include "services/InternetNeededPopupHandler.h"
#include "services/LanguageSelectionHandler.h"
#include "services/MintaloomLoginManager.h"
#include "services/ZentorDinoSyncHandler.h"
#include "tests/services/ServicesFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The services fixture with the account screens registered, a scripted web host for the
// registration call and the account flows back to a fresh run.
class AccountFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        InstallWebHost();
    }

    // Registrations succeed unless a test scripts otherwise.
    void InstallWebHost() {
        auto transport = std::make_unique<engine::FakeWebTransport>();
        // Taken before the move below, which empties the unique_ptr. The transport then belongs to
        // WebRequest, so this pointer is good only while that transport stays installed.
        web = transport.get();
        web->Respond(engine::WebMethod::Post, Zentor::Dino::DinoAPIManager::LOGIN_API_PATH, 200, "{}");
        engine::WebRequest::SetTransport(std::move(transport));
        Zentor::Dino::DinoAPIManager::SetAPIBaseURL("https://api.test");
    }

    // The next run of the same install: statics start over, the files and preferences stay.
    void NextRun() {
        // Comes before the restart, so that preferences changed in this run are there for the next
        // one.
        engine::Prefs::Save();
        BootServices();
        // The new transport has an empty request list, so Registrations() counts from zero again
        // after a restart.
        InstallWebHost();
    }

    static std::filesystem::path UserFile() { return Mintaloom::MintaloomLoginManager::UserFilePath(); }

    static std::string ReadFile(const std::filesystem::path& a_refPath) {
        auto bytes = engine::AtomicFile::Read(a_refPath);
        // A file that can't be read gives the same empty string as an empty file.
        return bytes.has_value() ? *bytes : std::string();
    }

    // Holds the gate's two required pictures together until it is solved.
    void SolveGate() {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(IsShown("ParentalDino1")) << "no gate shown";
        FingerDown(0, "ParentalDino1");
        // The second finger goes down while the first is still held, and both stay down for the
        // 3.2 s.
        FingerDown(1, "ParentalDino4");
        StepSeconds(3.2);
        FingerUp(0);
        FingerUp(1);
        StepFrames(1);
    }

    static bool Toggle(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        auto* toggle = found != nullptr ? found->GetComponent<engine::Toggle>() : nullptr;
        if (toggle == nullptr || !toggle->Press()) {
            ADD_FAILURE() << "'" << a_strName << "' cannot be toggled";
            return false;
        }
        return true;
    }

    static bool Type(const std::string& a_strName, const std::string& a_strText) {
        engine::GameObject* found = FindOne(a_strName);
        auto* field = found != nullptr ? found->GetComponent<engine::InputField>() : nullptr;
        if (field == nullptr || !field->TypeText(a_strText)) {
            ADD_FAILURE() << "cannot type into '" << a_strName << "'";
            return false;
        }
        return true;
    }

    static std::string TextOf(const std::string& a_strName) {
        engine::GameObject* found = FindOne(a_strName);
        auto* label = found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
        // Returns a marker instead of failing, so a comparison in the test shows that the label
        // was missing.
        return label != nullptr ? label->GetText() : "<none>";
    }

    // Fills the login screen and confirms it.
    void LogInOnScreen(const std::string& a_strEmail, bool a_bParent = true) {
        ASSERT_TRUE(Type("EmailField", a_strEmail));
        if (a_bParent) {
            ASSERT_TRUE(Toggle("ParentsToggle"));
        }
        ASSERT_TRUE(Toggle("TermsToggle"));
        ASSERT_TRUE(Press("LoginDoneButton"));
        ASSERT_TRUE(Press("ConfirmEmailButton"));
    }

    size_t Registrations() const {
        size_t count = 0;
        // The comparison adds 0 or 1. It looks at the path alone, so a registration the host
        // answered with an error counts too.
        for (const auto& request : web->Requests()) count += request.path == Zentor::Dino::DinoAPIManager::LOGIN_API_PATH;
        return count;
    }

    // Not owned. InstallWebHost points it at the newest transport.
    engine::FakeWebTransport* web = nullptr;
};
