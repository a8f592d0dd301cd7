#pragma once

#include "engine/analytics/AnalyticsValue.h"
#include "engine/core/DateTime.h"
#include "engine/device/Screen.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <any>
#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Property maps as the app builds them, before they are turned into the analytics client's
// values; insertion order is the order the properties are sent in.
using AnalyticsDictionary = nlohmann::ordered_map<std::string, std::any>;

// Small stateless utilities used across the app.
class Helper {
public:
    // First direct child whose name matches ignoring letter case.
    static engine::GameObject* GetChildObjectFromName(engine::GameObject* a_goParent, const std::string& a_strName);
    // Depth-first over all descendants, each child before its own children; the flag is not
    // consulted, the search always descends.
    static engine::GameObject* GetChildObjectFromName(engine::GameObject* a_goParent, const std::string& a_strName,
                                                      bool a_bGoReccursive);
    // Breadth-first from `aParent` itself, exact name.
    static engine::Transform* FindDeepChild(engine::Transform* aParent, const std::string& aName);

    static float GetAspectRatio();
    static float GetAspectRatio(engine::ScreenOrientation a_eOrientation);

    static engine::Color GetColorFromHex(const std::string& a_strHexValue);
    static bool VerifyEmailAddress(const std::string& email_entered);

    static engine::AnalyticsProperties ConvertDictionaryToAnalyticsValue(const AnalyticsDictionary& props);
    // By exact type: text, 32-bit float, 64-bit float, 32-bit signed, 32-bit unsigned, flag;
    // anything else (lists, 64-bit integers, enumerations, nothing) is sent empty.
    static engine::AnalyticsValue ConvertSingleObjectToAnalyticsValue(const std::any& val);

    static bool IsInternetConnected();
    static engine::Color GetRandomColor();
    static engine::DateTime GetDateTimeForMidnightForCurrentDay();
    // Bottom ring (-,-,-), (+,-,-), (+,-,+), (-,-,+), then the top ring in the same order;
    // eight zero points when the object has no box collider.
    static std::array<engine::Vector3, 8> GetColliderVertexPositions(engine::GameObject* obj);
    static std::string GetSerializedString(const std::vector<int>& data);
    static bool IsSupportedArKitOrArCore();
};
