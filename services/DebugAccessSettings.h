#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Zentor::Dino {

// What a deployment sets for its testers: the e-mail ending that marks a debug tester at
// login (and so opens the developer options and the gate's skip), and the account address
// that keeps room AR's debug overlay. Both are empty unless set, and empty grants nothing.
// They come from the settings file in the persistent data folder and from the driver's
// options, which win; they are never logged or shown.
class DebugAccessSettings {
public:
    // In the persistent data folder:
    //   { "debugTesterSuffix": "...", "debugAccountAddress": "..." }, either member optional.
    static inline const std::string FILE_NAME = "settings.json";

    // Unset members leave the file's value (or nothing) in place.
    struct Values {
        std::optional<std::string> debugTesterSuffix;
        std::optional<std::string> debugAccountAddress;
    };

    // Reads the file (a missing one sets nothing; an unreadable or invalid one is reported and
    // sets nothing), lays `overrides` over it and hands the suffix to the login manager.
    static void Load(const Values& overrides);
    static std::filesystem::path FilePath();

    // Whether the e-mail is exactly the debug account address; never with an empty address.
    static bool IsDebugAccount(const std::string& a_strEmail);
};

}  // namespace Zentor::Dino
