#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Key-value preferences: 32-bit ints, floats and strings, one JSON file in the persistent
// folder with a type per key. Values are visible at once; the frame loop saves at the end of
// a frame that changed them, and on pause and quit. A key's type matters: reading it as
// another type gives the default. Keys and texts are UTF-8; a set with other bytes is
// refused with a warning, since the file could not give them back unchanged.
class Prefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    // Sorted, for the driver's `prefs` listing.
    static std::vector<std::string> Keys();
    // The value as the transcript writes it; nothing for a missing key.
    static std::optional<std::string> ValueText(std::string_view key);

    // Replaces the store with <persistent>/prefs.json. A missing file is an empty store; an
    // unreadable or corrupt one is reported, set aside, and the store starts empty.
    static void Load();
    // Writes nothing when the file already holds these bytes.
    static bool Save();
    static bool SaveIfDirty();
    static bool IsDirty();

    static std::filesystem::path FilePath();
};

}  // namespace engine
