#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/display/DisplayList.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

// Draws the display list into a picture, in order, each item inside its rect and its clip:
// textures, turned as their quad lays them (a large picture shrunk to a button is averaged,
// so it still reads), pictures without pixels as a panel in a soft colour of their own with
// their name, 3D models as a silhouette, plain colours, and texts (TextPainter). Everything
// is blended by its alpha over the clear colour.
class ScreenComposer {
public:
    // What the screen shows now, at the screen's size.
    static Texture2D ComposeScreen();
    static Texture2D Compose(const std::vector<DisplayItem>& items, int width, int height, Color clear);

    // Straight-alpha "over" of one colour (channels 0..1) onto a pixel of the picture.
    static void BlendPixel(Texture2D& target, int x, int y, Color source);
};

}  // namespace engine
