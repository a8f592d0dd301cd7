/*
 * Writes list properties as comma-joined text. The JoinList overloads share one Join template and
 * differ only in how they format an element.
 */
#include "core/DinoAnalyticsData.h"

#include "engine/text/FloatText.h"

#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& values, Format format) {
    std::string text;
    // Tracks the position rather than testing for empty text, so an empty first string still gets
    // its comma: "" and "a" give ",a". An empty list gives an empty string.
    bool first = true;
    for (const auto& value : values) {
        if (!first) text += ',';
        first = false;
        text += format(value);
    }
    return text;
}

}  // namespace

std::string DinoAnalyticsData::JoinList(const std::vector<int>& a_lstValues) {
    return Join(a_lstValues, [](int v) { return fmt::format("{}", v); });
}

std::string DinoAnalyticsData::JoinList(const std::vector<float>& a_lstValues) {
    return Join(a_lstValues, [](float v) { return engine::FloatText::Shortest(v); });
}

std::string DinoAnalyticsData::JoinList(const std::vector<bool>& a_lstValues) {
    return Join(a_lstValues, [](bool v) { return std::string(v ? "True" : "False"); });
}

std::string DinoAnalyticsData::JoinList(const std::vector<std::string>& a_lstValues) {
    return Join(a_lstValues, [](const std::string& v) { return v; });
}

}  // namespace Zentor::Dino
