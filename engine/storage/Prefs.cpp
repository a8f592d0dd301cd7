/*
 * Keeps preferences in a sorted in-memory map and mirrors them to one JSON file. The setters go
 * through Store, which checks the text, logs the set and marks the store dirty only when the
 * stored value really changes; the getters look at memory alone. Load takes a file whole or not at
 * all and remembers its bytes. Save turns the map into text, compares it with those bytes and
 * writes only on a difference. A bad file that could not be moved at load holds up saving until it
 * has been moved.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/text/FloatText.h"
#include "engine/text/Utf8Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>
#include <system_error>
#include <variant>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
// Reading needs no member order; a sorted object finds each member in log time, where the
// ordered one searches them all and would make a load quadratic in the number of keys.
using ReadJson = nlohmann::json;
using Value = std::variant<std::int32_t, float, std::string>;

constexpr int kFormatVersion = 1;
// Preferences hold account ids and settings: owner-only.
constexpr unsigned kFilePermissions = 0600;

struct PrefsState {
    // The transparent std::less<> allows lookups by string_view without building a std::string.
    // The sorted order also fixes the order of keys in the file.
    std::map<std::string, Value, std::less<>> values;
    // What the file holds as far as this store knows: a save that would write the same bytes
    // writes nothing.
    std::optional<std::string> savedBytes;
    // Set by changes in memory and cleared only by Load or a successful Save, so a failed save is
    // tried again by the next SaveIfDirty.
    bool dirty = false;
    // Stays true from the first failed save until one succeeds or Load runs, which limits the
    // warnings to one per run of failures.
    bool saveFailing = false;
    // A corrupt file that could not be renamed at load; it must move before any save.
    std::optional<std::filesystem::path> pendingSetAside;
};

PrefsState& State() {
    static StaticState<PrefsState> state;
    return *state;
}

// The pointer leads into the map: use it before the entry is erased or the map is cleared or
// replaced.
const Value* Find(std::string_view key) {
    auto it = State().values.find(key);
    return it == State().values.end() ? nullptr : &it->second;
}

std::string Text(const Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return FloatText::Shortest(*f);
    return Transcript::Escape(std::get<std::string>(value));
}

// NaN is one value to a user, and 0 and -0 are two: floats compare by what is stored.
bool SameValue(const Value& a, const Value& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Unless both are floats, the variant's own comparison decides. It compares the held type
    // first, so int 1 and float 1 differ and a change of type alone is stored.
    if (fa == nullptr || fb == nullptr) return a == b;
    // With plain ==, NaN would differ from itself, and setting NaN again would mark the store
    // dirty each time.
    if (std::isnan(*fa) || std::isnan(*fb)) return std::isnan(*fa) && std::isnan(*fb);
    return std::signbit(*fa) == std::signbit(*fb) && *fa == *fb;
}

// The file is JSON, which holds UTF-8 only; other text would come back changed, so it is
// refused rather than stored.
bool Storable(std::string_view key, const Value& value) {
    if (!Utf8Text::IsValid(key)) {
        // The key is left out of this message because it is not valid text.
        Debug::LogWarning("A preference was not set: its key is not valid UTF-8.");
        return false;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (text != nullptr && !Utf8Text::IsValid(*text)) {
        Debug::LogWarning(fmt::format("Preference {} was not set: its text is not valid UTF-8.", key));
        return false;
    }
    return true;
}

// A refused value returns before the transcript and the map are touched, so the old value stays.
// An accepted set is logged even when it changes nothing, but only a real change makes the store
// dirty.
void Store(std::string_view key, Value value) {
    if (!Storable(key, value)) return;
    auto& values = State().values;
    auto it = values.find(key);
    // The log line is built only when someone listens, and before the map changes, because
    // `before` points at the old text inside the entry.
    if (Transcript::HasSinks()) {
        // A long text is written as what changed: the whole value is reprinted on every set.
        const std::string* text = std::get_if<std::string>(&value);
        const std::string* before = it != values.end() ? std::get_if<std::string>(&it->second) : nullptr;
        std::string shown = text == nullptr ? Text(value)
                                            : Transcript::Value(*text, before != nullptr ? std::optional<std::string_view>(*before)
                                                                                         : std::nullopt);
        Transcript::Write(fmt::format("prefs set {} {}", Transcript::Escape(key), shown));
    }
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
        State().dirty = true;
    } else if (!SameValue(it->second, value)) {
        it->second = std::move(value);
        State().dirty = true;
    }
}

// JSON numbers cannot express NaN or the infinities, so these go out as strings that FloatFromJson
// knows.
Json FloatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return FloatText::ForJson(value);
}

std::optional<float> FloatFromJson(const ReadJson& value) {
    // is_number also covers integers, so a float written as 3 is read as 3.0f.
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    // Other text, such as "nan" or "1.5", gives nothing, and Parse then rejects the whole file.
    return std::nullopt;
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed. The
// unsigned test must come first, since is_number_integer is true for both: 18446744073709551615
// read as int64 would turn into -1 and pass the range check. Here 2147483647 is accepted, while
// 2147483648 and 3.0 give nothing.
std::optional<std::int32_t> IntFromJson(const ReadJson& value) {
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

// Nothing when the text is not a preferences file of our format; every member is checked.
std::optional<std::map<std::string, Value, std::less<>>> Parse(const std::string& text) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    ReadJson root = ReadJson::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto version = root.find("version");
    auto values = root.find("values");
    // The type is tested before the number is read, so a version of "1" or 1.0 is turned down
    // without a conversion.
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != kFormatVersion) {
        return std::nullopt;
    }
    if (values == root.end() || !values->is_object()) return std::nullopt;
    std::map<std::string, Value, std::less<>> out;
    // One bad entry rejects the file. Dropping just that entry would lose it for good at the next
    // save, whereas a rejected file is set aside whole.
    for (auto& [key, entry] : values->items()) {
        if (!entry.is_object()) return std::nullopt;
        auto type = entry.find("type");
        auto value = entry.find("value");
        if (type == entry.end() || !type->is_string() || value == entry.end()) return std::nullopt;
        const auto& name = type->get_ref<const std::string&>();
        if (name == "int") {
            auto i = IntFromJson(*value);
            if (!i) return std::nullopt;
            out.emplace(key, *i);
        } else if (name == "float") {
            auto f = FloatFromJson(*value);
            if (!f) return std::nullopt;
            out.emplace(key, *f);
        } else if (name == "string" && value->is_string()) {
            out.emplace(key, value->get<std::string>());
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// The text depends only on the map: sorted keys, a fixed member order and a fixed indent. Equal
// stores thus give equal bytes, which the comparison in Save relies on.
std::string Serialize() {
    Json values = Json::object();
    // The keys come sorted and unique from the map: appending skips the member search that
    // would make a save quadratic in the number of keys.
    auto& members = values.get_ref<Json::object_t&>();
    members.reserve(State().values.size());
    for (const auto& [key, value] : State().values) {
        Json entry = Json::object();
        if (auto* i = std::get_if<std::int32_t>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatJson(*f);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        members.Json::object_t::Container::emplace_back(key, std::move(entry));
    }
    Json root = Json::object();
    root["version"] = kFormatVersion;
    root["values"] = std::move(values);
    // dump throws on strings that are not UTF-8. Storable keeps those out of the map, and Save
    // treats an exception as a failed save.
    return root.dump(2) + "\n";
}

// `reason` continues the sentence after the file name. When the move fails, the path is remembered
// so that Save repeats the move before it writes; otherwise the new file would replace the one
// meant to be kept.
void SetAsideCorrupt(const std::filesystem::path& file, std::string_view reason) {
    std::filesystem::path moved;
    if (AtomicFile::SetAside(file, &moved)) {
        Debug::LogWarning(fmt::format("Preferences file {} {}; it was moved to {} and preferences start empty.",
                                      file.string(), reason, moved.string()));
        State().pendingSetAside.reset();
    } else {
        Debug::LogWarning(fmt::format("Preferences file {} {}; it could not be moved aside and preferences start empty.",
                                      file.string(), reason));
        State().pendingSetAside = file;
    }
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

// Deleting a missing key leaves the store clean and logs nothing.
void Prefs::DeleteKey(std::string_view key) {
    auto it = State().values.find(key);
    if (it == State().values.end()) return;
    State().values.erase(it);
    State().dirty = true;
    Transcript::Write(fmt::format("prefs delete {}", Transcript::Escape(key)));
}

void Prefs::DeleteAll() {
    State().values.clear();
    // Set even if the map was already empty; Save then finds by comparing bytes whether a write is
    // needed.
    State().dirty = true;
    Transcript::Write("prefs clear");
}

// There is no conversion between types: a key set as float 2 gives `defaultValue` here, just as a
// missing key does.
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const Value* value = Find(key);
    auto* i = value ? std::get_if<std::int32_t>(value) : nullptr;
    return i ? *i : defaultValue;
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const Value* value = Find(key);
    auto* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) { Store(key, value); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Value* value = Find(key);
    auto* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

std::vector<std::string> Prefs::Keys() {
    // The keys are copied, so a caller may delete preferences while going through the list.
    std::vector<std::string> keys;
    keys.reserve(State().values.size());
    for (const auto& entry : State().values) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> Prefs::ValueText(std::string_view key) {
    const Value* value = Find(key);
    if (value == nullptr) return std::nullopt;
    return Text(*value);
}

// Worked out on each call. After the persistent folder changes, Load must run before Save, because
// `savedBytes` still describes the file that was read or written earlier.
std::filesystem::path Prefs::FilePath() { return Paths::PersistentDataPath() / "prefs.json"; }

// The whole state is reset first, so each early return leaves an empty, clean store, and nothing
// from an earlier load survives.
void Prefs::Load() {
    auto& state = State();
    state.values.clear();
    state.savedBytes.reset();
    state.dirty = false;
    state.saveFailing = false;
    state.pendingSetAside.reset();
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // symlink_status does not follow links: a link to nowhere counts as present, goes on to Read
    // and is set aside when that gives nothing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
    std::optional<std::string> text = AtomicFile::Read(file);
    if (!text) {
        SetAsideCorrupt(file, "cannot be read");
        return;
    }
    // Parse reports bad text through its empty result; the catch handles what can still throw,
    // such as a failed allocation.
    try {
        auto values = Parse(*text);
        if (!values) {
            SetAsideCorrupt(file, "is corrupt");
            return;
        }
        state.values = std::move(*values);
        // The raw text is kept, not a fresh serialization. A file with other spacing stays as it
        // is until a change makes a save necessary.
        state.savedBytes = std::move(*text);
    } catch (const std::exception&) {
        state.values.clear();
        SetAsideCorrupt(file, "is corrupt");
    }
}

// `dirty` is cleared only on the success path at the end, so each failure leaves the changes
// waiting for another try. After a load that found no file, `savedBytes` is empty and even a clean
// store gets written.
bool Prefs::Save() {
    auto& state = State();
    // The file holds what was loaded or last saved.
    if (!state.dirty && state.savedBytes) return true;
    const std::filesystem::path file = FilePath();
    // The bad file has to move before the write, which would rename the new file over it.
    if (state.pendingSetAside) {
        std::filesystem::path moved;
        if (!AtomicFile::SetAside(*state.pendingSetAside, &moved)) {
            if (!state.saveFailing) {
                Debug::LogWarning(fmt::format("Preferences not saved: {} could not be moved aside.",
                                              state.pendingSetAside->string()));
            }
            state.saveFailing = true;
            return false;
        }
        Debug::LogWarning(fmt::format("Preferences file {} was moved to {}.", state.pendingSetAside->string(),
                                      moved.string()));
        state.pendingSetAside.reset();
    }
    bool written = false;
    try {
        std::string bytes = Serialize();
        // An empty `savedBytes` never equals the text. Setting a value from 1 to 2 and back to 1
        // leaves the store dirty with the same bytes, and no write happens.
        if (bytes == state.savedBytes) {
            written = true;
        } else {
            // A write that fails part way may leave either version in the file.
            state.savedBytes.reset();
            written = AtomicFile::Write(file, bytes, kFilePermissions);
            // Remembered only after success, so a failed attempt cannot make the next save look
            // unnecessary.
            if (written) state.savedBytes = std::move(bytes);
        }
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        // Warn once per failing spell, not every frame; the store stays dirty and retries.
        if (!state.saveFailing) Debug::LogWarning(fmt::format("Preferences could not be saved to {}.", file.string()));
        state.saveFailing = true;
        return false;
    }
    state.saveFailing = false;
    state.dirty = false;
    return true;
}

// A clean store counts as success without calling Save, so this neither creates a missing file nor
// retries a pending move until something changes.
bool Prefs::SaveIfDirty() { return !State().dirty || Save(); }

bool Prefs::IsDirty() { return State().dirty; }

}  // namespace engine
