#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// What a tap by name would reach.
struct TappableResult {
    // The first match in hierarchy order; null when there is none.
    GameObject* object = nullptr;
    // The centre of its screen rectangle, in pixels.
    Vector2 centre;
    // Another UI raycast target is topmost at the centre (the one named is `coveredBy`).
    bool covered = false;
    GameObject* coveredBy = nullptr;
    // The topmost UI raycast target at the centre is the element or one of its children.
    bool reachable = false;
    // How many visible, interactable elements match.
    int count = 0;
    std::vector<GameObject*> matches;
};

// Looks at the UI as a user sees it, for the driver and tests.
//
// Visible: active, under a drawn canvas, not faded out by canvas groups, with a screen
// rectangle of some size that overlaps the screen and a centre inside every mask above it.
// Interactable: an interactable selectable on it (a button, toggle, slider, field ...), or,
// without a selectable, a component on it taking pointer down, up or click (an event trigger
// with such entries).
// A name matches an object's name exactly; a name with "/" matches the end of its path
// ("Popup/OkButton" matches "Canvas/Popup/OkButton").
class UiQuery {
public:
    static bool IsVisible(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static std::string PathOf(const GameObject& object);
    static bool Matches(const GameObject& object, std::string_view nameOrPath);

    // Visible matches in hierarchy order.
    static std::vector<GameObject*> FindVisible(std::string_view nameOrPath);
    static TappableResult FindTappable(std::string_view nameOrPath);

    // The visible UI as an indented tree, canvases in draw order, one object a line:
    //   HomeCanvas [canvas overlay 0]
    //     PlayButton [button]
    //       Label "Play"
    // with [button], [toggle on|off], [slider V], [input], "not interactable" where it applies,
    // and texts quoted (newlines as \n); with rects, each line ends with the object's screen
    // rectangle as RectText gives it.
    static std::string DumpVisibleTree(bool withRects = false);
    // "{x=1100 y=490 w=200 h=100}": the lower left corner and the size, in screen pixels.
    static std::string RectText(const Rect& rect);
};

}  // namespace engine
