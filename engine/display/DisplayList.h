#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a text item shows and how it is set, in screen pixels.
struct DisplayText {
    // As shown: rich-text tags removed, "<br>" as a line break.
    std::string text;
    std::string fontName;
    bool bold = false;
    float size = 0;
    // With auto-sizing, the largest size in [minSize, maxSize] that fits is used.
    bool autoSize = false;
    float minSize = 0;
    float maxSize = 0;
    // Extra space between lines, in hundredths of the size.
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// One visible drawable, in draw order, as the screen shows it.
struct DisplayItem {
    enum class Kind { Renderer, Graphic, Text };
    Kind kind = Kind::Renderer;
    // "Root/Child/Leaf" from the scene root.
    std::string path;
    Ref<GameObject> object;
    // Screen pixels, origin bottom-left.
    Rect screenRect;
    // The part of the screen the masks above it let through; nothing when unmasked.
    std::optional<Rect> clip;
    Color color = Color::White();
    // Drawn stretched over the rect, tinted by the colour. Without a texture a graphic that
    // names a picture (textureName) stands for it, a renderer shows its silhouette, and any
    // other graphic is its colour.
    std::shared_ptr<const Texture2D> texture;
    // The part of the texture shown, normalized.
    Rect uvRect{0, 0, 1, 1};
    // The sprite, texture or skeleton it shows, for reading the list.
    std::string textureName;
    // Kind::Text only.
    DisplayText text;
};

// What the screen shows, built from the scene: world renderers through the enabled cameras
// (cameras by depth; within one, by sorting layer, sorting order, then far to near), then the
// drawn UI graphics and texts in UI draw order, as their screen rectangles (an image filled
// horizontally or vertically covers its filled part; one keeping its sprite's aspect, the
// part of its rect that aspect fills). Colours carry the material's main colour and, for UI,
// the alpha of the canvas groups above.
class DisplayList {
public:
    static std::vector<DisplayItem> Build();
    // The colour the first camera clears the screen to (opaque black without a camera).
    static Color ClearColor();
};

}  // namespace engine
