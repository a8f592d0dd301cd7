#pragma once

#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

// The driver's reach into the running app: elements named as a user would find them, and
// the tracked markers.
//
// A script names an element by its object name or by the end of its path
// ("Popup/OkButton"); "NAME#2" picks the second of several matches, in hierarchy order.
// Lookups that fail say why: the visible names of that kind (closest first), the paths of
// several matches, or where the element is when it is off screen, hidden or covered.
class UiDriver {
public:
    // Where a tap on that element lands: the centre of a visible, interactable UI element
    // not covered by another raycast target, or of a tappable 3D object (a collider whose
    // object or an ancestor takes pointer events) that a pointer there reaches; failing
    // those, of a collider's own object below such an object (a part of it, by name).
    static std::optional<engine::Vector2> TapPoint(const std::string& selector, std::string& error);
    static bool Type(const std::string& selector, const std::string& text, std::string& error);
    static bool Slide(const std::string& selector, float value, std::string& error);
    static bool Toggle(const std::string& selector, bool on, std::string& error);
    static bool Scroll(const std::string& selector, float x, float y, std::string& error);
    static bool Marker(bool found, const std::string& name, const std::string& group, engine::Vector2 screenPoint,
                       std::string& error);

    // Whether a visible UI element or a tappable 3D object of that name is on screen.
    static bool IsShown(const std::string& selector);
    // Why no element of that name is visible: hidden (and how), or the visible names.
    static std::string WhyNotShown(const std::string& selector);
    // The text a visible element shows: its own text, or the one visible text below it.
    static std::optional<std::string> TextOf(const std::string& selector, std::string& error);

    // Where an active object of the world (not of a screen) is: "PATH position X Y Z rotation
    // X Y Z", world position and Euler angles in degrees, rounded to hundredths.
    static std::optional<std::string> Where(const std::string& selector, std::string& error);

    // The visible UI as an indented tree, then the tappable 3D objects ("3d NAME [tappable]");
    // with rects, each line ends with the screen rectangle.
    static std::vector<std::string> Show(bool rects);
};
