#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// One visible drawable, in draw order, as the screen shows it.
struct DisplayItem {
    enum class Kind { Renderer, Graphic };
    Kind kind = Kind::Renderer;
    // "Root/Child/Leaf" from the scene root.
    std::string path;
    Ref<GameObject> object;
    // Screen pixels, origin bottom-left.
    Rect screenRect;
    Color color = Color::White();
    // Drawn stretched over the rect, tinted by the colour; null draws the colour alone.
    std::shared_ptr<Texture2D> texture;
    // The part of the texture shown, normalized.
    Rect uvRect{0, 0, 1, 1};
    // The sprite or texture it shows, for reading the list.
    std::string textureName;
};

// What the screen shows, built from the scene: world renderers through the enabled cameras
// (cameras by depth; within one, by sorting layer, sorting order, then far to near), then the
// drawn UI graphics in UI draw order, as their screen rectangles (texts are left out; an
// image filled horizontally or vertically covers its filled part). Colours carry the
// material's main colour and, for UI, the alpha of the canvas groups above.
class DisplayList {
public:
    static std::vector<DisplayItem> Build();
    // The colour the first camera clears the screen to (opaque black without a camera).
    static Color ClearColor();
    // A software composition at the screen's size: the clear colour, then each item's rect
    // blended in order.
    static Texture2D Compose(const std::vector<DisplayItem>& items, int width, int height, Color clear);
};

}  // namespace engine
