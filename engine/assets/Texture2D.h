#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An RGBA8 picture in memory. Pixel (0, 0) is the bottom-left one, as on screen; image files
// keep their rows top-down and are flipped on load and encode.
class Texture2D {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
        bool operator==(const Pixel&) const = default;
    };

    Texture2D() = default;
    Texture2D(int width, int height, Pixel fill = {0, 0, 0, 255});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Rows bottom-up, four bytes per pixel.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    // Out-of-range reads give transparent black; out-of-range writes do nothing.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);

    // PNG or JPEG bytes. On failure the texture keeps its old contents.
    bool LoadImage(std::string_view bytes);
    bool LoadFromFile(const std::filesystem::path& path);

    // Encoded bytes; empty when the texture is empty or encoding failed.
    std::string EncodeToPNG() const;
    std::string EncodeToJPG(int quality = 75) const;

    // Resamples the picture (bilinear) to the new size; false for a non-positive size.
    bool Resize(int width, int height);

private:
    std::vector<std::uint8_t> TopDownRows(int channels) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
    std::string m_name;
};

}  // namespace engine
