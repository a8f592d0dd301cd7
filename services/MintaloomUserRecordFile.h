#pragma once

#include "services/DinoUser.h"
#include "services/MintaloomUser.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Mintaloom {

// The byte form of the user record file. A closed format, read strictly:
//   "ZDUR", format version (u16 LE), record type (u8 length + one of the two names below),
//   then the record's fields in the order MintaloomUser lists them: Email and UUID (u32 LE
//   length + UTF-8, at most MAX_TEXT_BYTES each), login type (i32 LE, -1..1), DidSkipLogin,
//   IsPendingAPICall, IsDebugUser (one byte each, 0 or 1), nothing after.
// Anything else is unreadable; no type is ever built from a name found in the file.
class MintaloomUserRecordFile {
public:
    static inline const std::string MAGIC = "ZDUR";
    static constexpr std::uint16_t FORMAT_VERSION = 1;
    static inline const std::string MINTALOOM_USER_TYPE_NAME = "MintaloomUser";
    static inline const std::string DINO_USER_TYPE_NAME = "DinoUser";
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;

    using Record = std::variant<MintaloomUser, DinoUser>;

    // Nothing when a text is too long or not UTF-8, so a file is never written that could
    // not be read back.
    static std::optional<std::string> Encode(const MintaloomUser& a_refUser);
    static std::optional<std::string> Encode(const DinoUser& a_refUser);
    static std::optional<Record> Decode(std::string_view a_strBytes);
};

}  // namespace Mintaloom
