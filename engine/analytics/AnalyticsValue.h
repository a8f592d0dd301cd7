#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The value kinds the analytics client sends. std::monostate is the empty value (null).
using AnalyticsValue = std::variant<std::monostate, std::string, float, double, std::int32_t, std::uint32_t, bool>;

// Event properties and super-properties, in insertion order; setting a key again keeps its place.
using AnalyticsProperties = nlohmann::ordered_map<std::string, AnalyticsValue>;

}  // namespace engine
