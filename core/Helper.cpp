/*
 * Gathers independent helpers for object lookup, screen ratio, colours, text checks, analytics
 * values and device queries. The name searches walk the transform tree and pass over destroyed
 * objects: the GetChildObjectFromName overloads ignore letter case, while FindDeepChild needs an
 * exact match. Analytics maps are converted entry by entry through
 * ConvertSingleObjectToAnalyticsValue. Nothing is kept between calls, and bad input mostly yields
 * null, false or an empty value instead of an error.
 */
#include "core/Helper.h"

#include "core/ARSessionCheckAvailability.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Packages.h"
#include "engine/net/Reachability.h"
#include "engine/physics/BoxCollider.h"

#include <fmt/format.h>

#include <cstdint>
#include <deque>
#include <string_view>

using namespace engine;

namespace {

constexpr const char* AR_SERVICE_PACKAGE = "com.google.ar.core";

// Changes A to Z only, so the result does not depend on the locale and bytes of non-ASCII
// characters must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// The parent itself is not tested. Skipping a destroyed child also skips everything below it. A
// match deep under the first child is returned before a direct match on the second.
GameObject* SearchDepthFirst(const Transform& parent, const std::string& name) {
    for (Transform* child : parent.Children()) {
        GameObject* object = child->GetGameObject();
        if (object == nullptr || object->IsDestroyed()) continue;
        if (EqualsIgnoreCase(object->Name(), name)) return object;
        if (GameObject* found = SearchDepthFirst(*child, name)) return found;
    }
    return nullptr;
}

// Empty parts are kept, so n separators always give n + 1 parts: "a..b" split at '.' gives "a", ""
// and "b". The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

GameObject* Helper::GetChildObjectFromName(GameObject* a_goParent, const std::string& a_strName) {
    if (a_goParent == nullptr || a_goParent->IsDestroyed()) return nullptr;
    for (Transform* child : a_goParent->GetTransform()->Children()) {
        GameObject* object = child->GetGameObject();
        if (object == nullptr || object->IsDestroyed()) continue;
        if (EqualsIgnoreCase(object->Name(), a_strName)) return object;
    }
    return nullptr;
}

GameObject* Helper::GetChildObjectFromName(GameObject* a_goParent, const std::string& a_strName,
                                           bool /*a_bGoReccursive*/) {
    if (a_goParent == nullptr || a_goParent->IsDestroyed()) return nullptr;
    return SearchDepthFirst(*a_goParent->GetTransform(), a_strName);
}

// The parent can be the result itself. Of several matches the shallowest wins, since a level is
// finished before the next one starts.
Transform* Helper::FindDeepChild(Transform* aParent, const std::string& aName) {
    if (aParent == nullptr || aParent->IsDestroyed()) return nullptr;
    std::deque<Transform*> queue{aParent};
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (current->GetGameObject()->Name() == aName) return current;
        for (Transform* child : current->Children()) {
            // Filtering before queuing means destroyed children never reach the name test, and
            // their subtrees are not visited.
            if (!child->IsDestroyed() && !child->GetGameObject()->IsDestroyed()) queue.push_back(child);
        }
    }
    return nullptr;
}

float Helper::GetAspectRatio() {
    // Both sides are cast first because integer division would turn 1080 / 2400 into 0 instead of
    // 0.45.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

// The argument selects which way to divide the current screen size; it does not rotate it. At 1080
// by 2400, Portrait gives about 2.22 and a landscape value gives 0.45.
float Helper::GetAspectRatio(ScreenOrientation a_eOrientation) {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (a_eOrientation == ScreenOrientation::Portrait || a_eOrientation == ScreenOrientation::PortraitUpsideDown) {
        return height / width;
    }
    return width / height;
}

Color Helper::GetColorFromHex(const std::string& a_strHexValue) {
    // Accepts the digits with or without the prefix: "FF0000" is parsed as "#FF0000".
    std::string text = a_strHexValue.starts_with('#') ? a_strHexValue : "#" + a_strHexValue;
    Color color;
    Color::TryParseHtmlString(text, color);
    return color;
}

// Beyond the four structural rules, both the name before "@" and the first label after it
// must be present: "@x.y" and "a@.b" are not addresses anyone can be reached at.
bool Helper::VerifyEmailAddress(const std::string& email_entered) {
    if (email_entered.find(' ') != std::string::npos) return false;
    std::vector<std::string_view> atParts = Split(email_entered, '@');
    // Exactly one "@" is allowed: "a@b@c" splits into three parts and is rejected.
    if (atParts.size() != 2) return false;
    if (atParts[0].empty()) return false;
    std::vector<std::string_view> labels = Split(atParts[1], '.');
    if (labels.size() < 2) return false;
    if (labels.front().empty()) return false;
    return !labels.back().empty();
}

AnalyticsProperties Helper::ConvertDictionaryToAnalyticsValue(const AnalyticsDictionary& props) {
    AnalyticsProperties converted;
    for (const auto& [key, value] : props) converted[key] = ConvertSingleObjectToAnalyticsValue(value);
    return converted;
}

// The pointer form of any_cast returns null on a type mismatch instead of throwing, so the tests
// can run in turn. It matches the exact type without conversion: a 32-bit 5 is kept as a number,
// while a 64-bit 5 falls through to the empty value.
AnalyticsValue Helper::ConvertSingleObjectToAnalyticsValue(const std::any& val) {
    // Text comes as std::string, or as a literal's pointer or a view when built in place.
    if (const auto* text = std::any_cast<std::string>(&val)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&val)) {
        // Building a std::string from a null pointer is undefined, so a null literal becomes an
        // empty value.
        return *literal != nullptr ? AnalyticsValue(std::string(*literal)) : AnalyticsValue();
    }
    if (const auto* view = std::any_cast<std::string_view>(&val)) return std::string(*view);
    if (const auto* f = std::any_cast<float>(&val)) return *f;
    if (const auto* d = std::any_cast<double>(&val)) return *d;
    if (const auto* i = std::any_cast<std::int32_t>(&val)) return *i;
    if (const auto* u = std::any_cast<std::uint32_t>(&val)) return *u;
    if (const auto* b = std::any_cast<bool>(&val)) return *b;
    return AnalyticsValue();
}

bool Helper::IsInternetConnected() { return Reachability::IsReachable(); }

Color Helper::GetRandomColor() {
    // Drawn one after the other so the order of the draws is fixed.
    const float r = Random::Range(0.0f, 1.0f);
    const float g = Random::Range(0.0f, 1.0f);
    const float b = Random::Range(0.0f, 1.0f);
    return Color(r, g, b, 1.0f);
}

// Keeps today's date and clears the clock fields, so 17:42:08 becomes 00:00:00 of the same day.
DateTime Helper::GetDateTimeForMidnightForCurrentDay() {
    DateTime now = Time::Now();
    now.hour = 0;
    now.minute = 0;
    now.second = 0;
    return now;
}

// A null or destroyed object gives the same zero points as a missing collider.
std::array<Vector3, 8> Helper::GetColliderVertexPositions(GameObject* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return {};
    const BoxCollider* box = obj->GetComponent<BoxCollider>();
    if (box == nullptr) return {};
    return box->WorldCorners();
}

// The separator goes before every element but the first, so {1, 2, 3} gives "1|2|3" and an empty
// list gives "".
std::string Helper::GetSerializedString(const std::vector<int>& data) {
    std::string text;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) text += '|';
        text += fmt::format("{}", data[i]);
    }
    return text;
}

bool Helper::IsSupportedArKitOrArCore() {
    // Answers before the package query, so the editor counts as supported whatever is installed.
    if (DeviceInfo::IsEditor()) return true;
    PackageQueryResult query = Packages::GetPackageInfo(AR_SERVICE_PACKAGE);
    // A failed query is treated like a package that is not installed.
    if (query.Failed() || !query.Found()) return false;
    // An installed package is not enough; the session flag is read as it stands, and no
    // availability check is started here.
    return ARSessionCheckAvailability::IsARSessionReady;
}
