/*
 * Keeps one user record in memory with a copy in a file, and runs the login screen that changes
 * it. Construction loads the record; ShowLoginScreen hands the manager to the screen, which
 * answers through OnProceedClicked or OnSkipClicked. Both take the screen down, change the record,
 * send analytics, save and then raise their event, so listeners find the record already updated. A
 * failed read leaves a flag behind that SaveUserData acts on before it writes.
 */
#include "services/MintaloomLoginManager.h"

#include "core/Helper.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "services/IMintaloomLoginUI.h"
#include "services/MintaloomUserRecordFile.h"
#include "services/ServiceObject.h"

#include <any>
#include <system_error>
#include <variant>

namespace Mintaloom {
namespace {

// One suffix shared by all managers, returned by reference so that SetDebugTesterSuffix can assign
// through it.
std::string& DebugTesterSuffix() {
    static engine::StaticState<std::string> suffix;
    return *suffix;
}

}  // namespace

// The fresh record has to be complete before LoadUserData runs, because with no file on disk it is
// saved just as it stands.
MintaloomLoginManager::MintaloomLoginManager()
    : m_refUser(MintaloomAnalyticsManager::GetUUID(), "", MintaloomLoginType::None) {
    LoadUserData();
}

MintaloomLoginManager* MintaloomLoginManager::Create() {
    return ServiceObject::Create<MintaloomLoginManager>("MintaloomLoginManager");
}

std::filesystem::path MintaloomLoginManager::UserFilePath() {
    // Joined as text because the constant begins with a slash: the path operator / would take it
    // for a rooted path and drop the data folder.
    return engine::Paths::PersistentDataPath().string() + MINTALOOM_USER_FILE_PATH;
}

void MintaloomLoginManager::LoadUserData() {
    const std::filesystem::path file = UserFilePath();
    std::error_code error;
    // Absence must be certain before a fresh record is written. When the check itself fails, the
    // error keeps this branch from running and the code goes on to try a read, so a file that
    // could not be examined is not overwritten here.
    if (!std::filesystem::exists(file, error) && !error) {
        SaveUserData();
        return;
    }
    std::optional<std::string> bytes = engine::AtomicFile::Read(file);
    std::optional<MintaloomUserRecordFile::Record> record =
        bytes.has_value() ? MintaloomUserRecordFile::Decode(*bytes) : std::nullopt;
    // A failed read and a failed decode both end here, and neither touches the record in memory.
    if (!record.has_value()) {
        engine::Debug::LogWarning(
            "[MintaloomLoginManager/LoadUserData] : The user record file cannot be read; a new record is used and the "
            "file is set aside at the next save");
        m_bSetFileAsideBeforeSave = true;
        return;
    }
    if (const MintaloomUser* user = std::get_if<MintaloomUser>(&*record)) {
        m_refUser = *user;
        // The file itself says which type it holds; the mark follows it.
        if (!engine::Prefs::HasKey(PORTED_OLD_DINO_USER_PREF_KEY)) engine::Prefs::SetInt(PORTED_OLD_DINO_USER_PREF_KEY, 1);
        return;
    }
    // The old record holds the same six values; saving writes them in the current type.
    m_refUser = std::get<DinoUser>(*record);
    SaveUserData();
}

// Works in a fixed order: move an unreadable file away, encode, write, then set the mark. Each
// failing step returns at once, so the mark is not set by a save that failed.
bool MintaloomLoginManager::SaveUserData() {
    const std::filesystem::path file = UserFilePath();
    if (m_bSetFileAsideBeforeSave) {
        std::error_code error;
        // When the move fails the flag stays set, so the next save tries the move again before it
        // writes anything. A file that has gone in the meantime needs no move.
        if (std::filesystem::exists(file, error) && !engine::AtomicFile::SetAside(file)) {
            engine::Debug::LogWarning(
                "[MintaloomLoginManager/SaveUserData] : The unreadable user record file cannot be set aside; the record "
                "is not saved");
            return false;
        }
        m_bSetFileAsideBeforeSave = false;
    }
    std::optional<std::string> bytes = MintaloomUserRecordFile::Encode(m_refUser);
    // Encode gives nothing for a text that is too long or not UTF-8; Write is then skipped and the
    // file is not touched.
    if (!bytes.has_value() || !engine::AtomicFile::Write(file, *bytes, USER_FILE_PERMISSIONS)) {
        engine::Debug::LogWarning("[MintaloomLoginManager/SaveUserData] : The user record could not be saved");
        return false;
    }
    engine::Prefs::SetInt(PORTED_OLD_DINO_USER_PREF_KEY, 1);
    return true;
}

void MintaloomLoginManager::ClearUserData() { engine::AtomicFile::Remove(UserFilePath()); }

bool MintaloomLoginManager::ShowLoginScreen(const std::string& templateName, const std::string& emailToPrefill,
                                            bool showBackButton, MintaloomLoginSource source) {
    if (m_refGOLoginUI.IsAlive()) {
        engine::Debug::LogWarning(
            "One instance of login is already loaded. Unload that, or let it finish it work before you call me again");
        return false;
    }
    // Set after the check for an open screen, so a refused call leaves the source that the open
    // screen will report.
    m_eLoginSource = source;
    engine::GameObject* screen = engine::Instantiate(templateName);
    if (screen == nullptr) return false;
    auto* ui = screen->GetComponent<IMintaloomLoginUI>();
    // A screen without the login interface could not answer, so it is destroyed again. The
    // references are still unset at this point, and a later call is not blocked by it.
    if (ui == nullptr) {
        engine::Destroy(screen);
        return false;
    }
    // Both references are stored before Initialize, so RemoveLoginUI can already find the screen
    // if it answers from inside that call.
    m_refGOLoginUI = engine::Ref<engine::GameObject>(screen);
    m_refLoginUIHandler = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(ui));
    ui->Initialize(engine::Ref<IMintaloomLoginManager>(this), emailToPrefill, showBackButton);
    return true;
}

void MintaloomLoginManager::RemoveLoginUI() {
    if (engine::GameObject* screen = m_refGOLoginUI.Get()) engine::Destroy(screen);
    m_refGOLoginUI.Reset();
    m_refLoginUIHandler.Reset();
    engine::Resources::UnloadUnusedAssets();
}

void MintaloomLoginManager::SetDebugTesterSuffix(const std::string& a_strSuffix) { DebugTesterSuffix() = a_strSuffix; }

bool MintaloomLoginManager::HasDebugTesterSuffix(const std::string& a_strEmail) {
    const std::string& suffix = DebugTesterSuffix();
    return !suffix.empty() && a_strEmail.size() > suffix.size() &&
           a_strEmail.compare(a_strEmail.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void MintaloomLoginManager::OnProceedClicked(const std::string& email, MintaloomLoginType type) {
    RemoveLoginUI();
    const bool isDebugUser = HasDebugTesterSuffix(email);
    if (isDebugUser) engine::Prefs::SetInt(DEBUG_ID_LOGIN_PREF_KEY, 1);
    m_refUser.IsDebugUser = isDebugUser;
    engine::AnalyticsClient::Register("DebugTester", Helper::ConvertSingleObjectToAnalyticsValue(std::any(isDebugUser)));
    m_refUser.Email = isDebugUser ? email.substr(0, email.size() - DebugTesterSuffix().size()) : email;
    m_refUser.eLoginType = type;
    m_refUser.DidSkipLogin = false;
    SendLoginAnalytics(m_refUser);
    SaveUserData();
    LoginProceeded.Invoke(m_refUser);
}

// Changes DidSkipLogin and no other field of the record; did_login in the analytics still goes by
// the e-mail.
void MintaloomLoginManager::OnSkipClicked() {
    RemoveLoginUI();
    m_refUser.DidSkipLogin = true;
    SendLoginAnalytics(m_refUser);
    SaveUserData();
    SkipClicked.Invoke();
}

void MintaloomLoginManager::SendLoginAnalytics(const MintaloomUser& a_refUser) const {
    const std::string typeName = ToString(a_refUser.eLoginType);
    // An empty e-mail is not registered, while the event below carries the email property even
    // when it is empty.
    if (!a_refUser.Email.empty()) {
        engine::AnalyticsClient::Register("Email", Helper::ConvertSingleObjectToAnalyticsValue(std::any(a_refUser.Email)));
    }
    engine::AnalyticsClient::Register("UserType", Helper::ConvertSingleObjectToAnalyticsValue(std::any(typeName)));
    AnalyticsDictionary properties;
    properties["login_source"] = std::any(ToString(m_eLoginSource));
    properties["did_login"] = std::any(!a_refUser.Email.empty());
    properties["email"] = std::any(a_refUser.Email);
    properties["user_type"] = std::any(typeName);
    engine::AnalyticsClient::Track(ANALYTICS_SIGNUP_EVENT_NAME, Helper::ConvertDictionaryToAnalyticsValue(properties));
    engine::AnalyticsClient::Flush();
}

}  // namespace Mintaloom
