#pragma once

#include <string>

namespace engine {

// A frame a camera draws into or a post-effect reads. Headless it carries no pixels, only
// the identity and size that effects hand on.
class RenderTexture {
public:
    RenderTexture() = default;
    RenderTexture(int id, int width, int height) : m_id(id), m_width(width), m_height(height) {}

    int Id() const { return m_id; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // "frame <id>", the name a material's texture slot gets when the frame is bound to it.
    std::string Name() const { return "frame " + std::to_string(m_id); }

private:
    int m_id = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine
