#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/IMintaloomLoginManager.h"
#include "services/MintaloomLoginSource.h"
#include "services/MintaloomUser.h"

#include <filesystem>
#include <string>

namespace Mintaloom {

// The maker's login service: owns the user record and its file, opens the login screen and
// reports a confirmed e-mail or a skip. Made with Create by whoever keeps it, who holds it
// through a Ref.
class MintaloomLoginManager : public IMintaloomLoginManager {
public:
    // Appended to the persistent data folder.
    static inline const std::string MINTALOOM_USER_FILE_PATH = "/zentordinouser.zentor";
    static inline const std::string ANALYTICS_SIGNUP_EVENT_NAME = "SignUp";
    // Set on every save: the file holds the current record type.
    static inline const std::string PORTED_OLD_DINO_USER_PREF_KEY = "PORTED_OLD_DINO_USER";
    static inline const std::string DEBUG_ID_LOGIN_PREF_KEY = "IsDebugIDLogin";
    // Owner-only: the record holds the grown-up's e-mail address.
    static constexpr unsigned USER_FILE_PERMISSIONS = 0600;

    // Raised after a confirmed e-mail was stored, and after a skip was stored.
    engine::Event<MintaloomLoginManager, const MintaloomUser&> LoginProceeded;
    engine::Event<MintaloomLoginManager> SkipClicked;

    engine::Ref<engine::GameObject> m_refGOLoginUI;
    engine::Ref<engine::Component> m_refLoginUIHandler;
    MintaloomUser m_refUser;
    MintaloomLoginSource m_eLoginSource = MintaloomLoginSource::None;

    // A fresh record for the analytics id, then the stored one when there is one.
    MintaloomLoginManager();
    // On an object of its own, kept across loads; destroying that object ends it.
    static MintaloomLoginManager* Create();

    // No file: the fresh record is saved. A current record is used as it is; a record of an
    // earlier version is moved to the current type and saved. A file that cannot be read is
    // reported and left as it is: the fresh record stays, and the next save sets the file
    // aside instead of writing over it.
    void LoadUserData();
    // Written atomically with owner-only permissions; false (reported) when it was not.
    bool SaveUserData();
    // Deletes the user record file when there is one; the record in memory stays.
    static void ClearUserData();
    static std::filesystem::path UserFilePath();

    // False, with the warning, when a login screen is already open; false as well when the
    // template cannot be opened.
    bool ShowLoginScreen(const std::string& templateName, const std::string& emailToPrefill, bool showBackButton,
                         MintaloomLoginSource source);
    void OnProceedClicked(const std::string& email, MintaloomLoginType type) override;
    void OnSkipClicked() override;
    void RemoveLoginUI();

    MintaloomUser& User() { return m_refUser; }
    bool IsLoginUIShown() const { return m_refGOLoginUI.IsAlive(); }

    // The e-mail ending that marks a debug tester; empty (the default) marks nobody. Set at
    // start from the deployment's settings (DebugAccessSettings); never logged or shown.
    static void SetDebugTesterSuffix(const std::string& a_strSuffix);
    // Whether the e-mail ends with the suffix and has something before it.
    static bool HasDebugTesterSuffix(const std::string& a_strEmail);

private:
    void SendLoginAnalytics(const MintaloomUser& a_refUser) const;

    // The file could not be read: it is kept, and moved aside before anything is written.
    bool m_bSetFileAsideBeforeSave = false;
};

}  // namespace Mintaloom
