#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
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

// Where a turned or slanted picture lies on the screen: the point its texture's first corner
// (uvRect.x, uvRect.y) lands on, and the screen vectors along the texture's width and height.
struct DisplayQuad {
    Vector2 origin;
    Vector2 across;
    Vector2 up;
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
    // How far its picture is drawn in grey (its material's shader says by which property).
    float grey = 0;
    // A sprite renderer's or a UI skeleton part's picture, laid as its transform or bone lies;
    // the rect is then the box around it (for a renderer, the part of it in the viewport).
    // Without it the texture fills the rect.
    std::optional<DisplayQuad> quad;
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
//
// A UI skeleton shows as one item a part: each slot's current region attachment, in slot
// order, is the picture "<the skeleton's folder>/Parts/<attachment>", its pivot on the slot's
// bone, its size in pixels over pixels per unit, turned and scaled with the bone, as a world
// sprite on a bone lies. The setup pose's parts are fitted into the rect (aspect kept,
// centred) and the current pose is drawn with that same fit, so the motion shows. Without
// parts, or with a part's picture missing, it is one item naming the skeleton.
class DisplayList {
public:
    static std::vector<DisplayItem> Build();
    // The colour the first camera clears the screen to (opaque black without a camera).
    static Color ClearColor();
};

}  // namespace engine
