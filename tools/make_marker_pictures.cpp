// Makes the built-in marker pictures: one distinct picture per explore marker for each of the
// two globes, drawn from a seed, written as <out>/dino/<name>.jpg and <out>/dino_korrel/<name>.jpg.
//
//   make_marker_pictures [--seed N] [--out DIR]      (default seed 2101, out content/streaming)

#include "engine/assets/Texture2D.h"
#include "globe/MarkerManagement.h"
#include "tools/PictureCanvas.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Both globes' pictures are square with this side. The shape centres and largest radius derive
// from it, but the cell size does not.
constexpr int kPictureSize = 160;
constexpr int kShapesPerPicture = 14;
constexpr int kJpegQuality = 85;

// A fixed generator, so a seed gives the same pictures on every machine.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : m_state(seed) {}
    // The state moves on by an odd constant, so it passes through all 2^64 values before
    // repeating; the shifts and multiplications only scramble the returned copy. Unsigned overflow
    // wraps by definition, which keeps the sequence portable.
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound - 1. The bound must be positive, as zero would divide by zero.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
    uint8_t Byte() { return static_cast<uint8_t>(Next() & 0xFF); }

private:
    uint64_t m_state;
};

uint64_t HashName(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        // The cast stops bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// A background, a grid of cells and random discs and boxes: high-contrast detail, as a
// trackable picture needs, and different for every folder and name.
engine::Texture2D DrawPicture(uint64_t seed, const std::string& folder, const std::string& name) {
    // Each picture gets its own generator, so adding or reordering names leaves the other pictures
    // unchanged.
    SplitMix random(seed ^ HashName(folder + "/" + name));
    // Braces fix the draw order from left to right. Adding, removing or moving a draw changes
    // everything drawn after it.
    engine::Texture2D picture(kPictureSize, kPictureSize, {random.Byte(), random.Byte(), random.Byte(), 255});

    // Cells are 16 to 32 pixels wide.
    const int cell = 16 + random.Below(17);
    const engine::Texture2D::Pixel gridColour{random.Byte(), random.Byte(), random.Byte(), 255};
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            // Paints the left half of alternate cells. With cell 20, x 0 to 9 is painted in the
            // first cell, 20 to 39 is skipped, and 40 to 49 is painted.
            if (((x / cell) + (y / cell)) % 2 == 0 && (x % cell) < cell / 2) picture.SetPixel(x, y, gridColour);
        }
    }
    for (int shape = 0; shape < kShapesPerPicture; ++shape) {
        const engine::Texture2D::Pixel colour{random.Byte(), random.Byte(), random.Byte(), 255};
        const int cx = random.Below(kPictureSize);
        const int cy = random.Below(kPictureSize);
        // The radius runs from 6 to 37. Centres lie inside the picture but the loops below don't
        // clip, so SetPixel is also called with coordinates from -37 to 196.
        const int radius = 6 + random.Below(kPictureSize / 5);
        const bool disc = random.Below(2) == 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const int dx = x - cx;
                const int dy = y - cy;
                // A box fills the whole square; a disc keeps offsets within the radius. At radius
                // 10, offset (8, 6) is just inside, since 64 + 36 = 100.
                if (!disc || dx * dx + dy * dy <= radius * radius) picture.SetPixel(x, y, colour);
            }
        }
    }
    return picture;
}

int Usage() {
    std::fprintf(stderr, "usage: make_marker_pictures [--seed N] [--out DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 2101;
    std::filesystem::path out = std::filesystem::path(DINOGLOBE_CONTENT_DIR) / "streaming";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A flag given last, without its value, falls through to the usage message.
        if (arg == "--seed" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The end check rejects trailing text: "12x" parses as 12 but stops at the x.
            if (error != std::errc() || end != value.data() + value.size()) return Usage();
        } else if (arg == "--out" && i + 1 < argc) {
            // Replaces the whole default path, so "streaming" is not appended.
            out = argv[++i];
        } else {
            return Usage();
        }
    }

    using Zentor::Dino::MarkerManagement;
    const std::vector<std::pair<std::string, const std::vector<std::string>*>> globes = {
        {MarkerManagement::GetOldFolderName(), &MarkerManagement::OldMarkerNames},
        {MarkerManagement::GetNewFolderName(), &MarkerManagement::NewMarkerNames}};

    int written = 0;
    for (const auto& [folder, names] : globes) {
        std::error_code error;
        // A directory that already exists is not an error, so the tool can be run again.
        std::filesystem::create_directories(out / folder, error);
        if (error) {
            std::fprintf(stderr, "make_marker_pictures: cannot create %s: %s\n", (out / folder).c_str(),
                         error.message().c_str());
            return 1;
        }
        for (const std::string& name : *names) {
            const std::string bytes = DrawPicture(seed, folder, name).EncodeToJPG(kJpegQuality);
            const std::filesystem::path file = out / folder / (name + ".jpg");
            if (!tools::WriteFile(file, bytes)) {
                std::fprintf(stderr, "make_marker_pictures: cannot write %s\n", file.c_str());
                // The first failure ends the run, leaving earlier pictures on disk.
                return 1;
            }
            ++written;
        }
    }
    std::printf("make_marker_pictures: %d pictures under %s (seed %llu)\n", written, out.c_str(),
                static_cast<unsigned long long>(seed));
    return 0;
}
