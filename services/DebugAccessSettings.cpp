/*
 * Holds two optional tester settings for the run. Load merges the settings file with the caller's
 * overrides, passes the suffix on to the login manager and keeps the address in state shared by
 * the whole process, which IsDebugAccount reads. Until Load has run the address is empty and
 * IsDebugAccount answers false.
 */
#include "services/DebugAccessSettings.h"

#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "services/MintaloomLoginManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <system_error>

namespace Zentor::Dino {
namespace {

const char* const kSuffixKey = "debugTesterSuffix";
const char* const kAccountKey = "debugAccountAddress";

std::string& DebugAccountAddress() {
    static engine::StaticState<std::string> address;
    return *address;
}

// Nothing when the text is not an object of the two string members; the values are never
// part of a message.
std::optional<DebugAccessSettings::Values> Parse(const std::string& a_strText) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested on the next
    // line.
    const nlohmann::json root = nlohmann::json::parse(a_strText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    DebugAccessSettings::Values values;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) return std::nullopt;
        if (key == kSuffixKey) {
            values.debugTesterSuffix = value.get<std::string>();
        } else if (key == kAccountKey) {
            values.debugAccountAddress = value.get<std::string>();
        } else {
            // One unknown key refuses the whole text, even when the other members were valid.
            return std::nullopt;
        }
    }
    return values;
}

DebugAccessSettings::Values ReadFile(const std::filesystem::path& a_refFile) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link does not count as a missing
    // file and goes on to the read.
    if (!std::filesystem::exists(std::filesystem::symlink_status(a_refFile, error))) return {};
    std::optional<std::string> text = engine::AtomicFile::Read(a_refFile);
    std::optional<DebugAccessSettings::Values> values = text.has_value() ? Parse(*text) : std::nullopt;
    if (!values.has_value()) {
        engine::Debug::LogWarning(fmt::format(
            "Settings file {} is not an object of text members {} and {}; its settings are not used.",
            a_refFile.string(), kSuffixKey, kAccountKey));
        return {};
    }
    return *values;
}

}  // namespace

std::filesystem::path DebugAccessSettings::FilePath() { return engine::Paths::PersistentDataPath() / FILE_NAME; }

void DebugAccessSettings::Load(const Values& overrides) {
    const Values stored = ReadFile(FilePath());
    // The order is override, then file, then empty. An override that is set but empty still wins:
    // file "x" with override "" gives "".
    Mintaloom::MintaloomLoginManager::SetDebugTesterSuffix(
        overrides.debugTesterSuffix.value_or(stored.debugTesterSuffix.value_or("")));
    DebugAccountAddress() = overrides.debugAccountAddress.value_or(stored.debugAccountAddress.value_or(""));
}

bool DebugAccessSettings::IsDebugAccount(const std::string& a_strEmail) {
    // Without the first test an empty e-mail would match an address that was never set.
    return !DebugAccountAddress().empty() && a_strEmail == DebugAccountAddress();
}

}  // namespace Zentor::Dino
