#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

// The driver's reach into the running app: widgets by name as a user would find them, and
// the tracked markers.
class UiDriver {
public:
    // The centre of the one visible, interactable element of that name, not covered by
    // another raycast target.
    static std::optional<engine::Vector2> TapPoint(const std::string& name, std::string& error);
    static bool Type(const std::string& name, const std::string& text, std::string& error);
    static bool Slide(const std::string& name, float value, std::string& error);
    static bool Toggle(const std::string& name, bool on, std::string& error);
    static bool Scroll(const std::string& name, float x, float y, std::string& error);
    static bool Marker(bool found, const std::string& name, const std::string& group, engine::Vector2 screenPoint,
                       std::string& error);
    static std::vector<std::string> Show();
};
