/*
 * Builds small scenes in code, has them drawn without a window and checks the result, either as
 * draw items or as pixels. Elements are created under one canvas, DisplayList::Build turns the
 * current scene into a list, and ScreenComposer::Compose paints that list over white. The scene is
 * global state rather than an argument, so the fixture resets it before and after a test, and a
 * changed element shows up when the list is built again. The skeleton fixture adds files held in
 * memory to the same setup, while the last test calls the text layout directly and needs no scene.
 */
#include "engine/animation/skeletal/SkeletonDataAsset.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticResets.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/display/DisplayList.h"
#include "engine/display/ScreenComposer.h"
#include "engine/display/TextPainter.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

using Pixel = Texture2D::Pixel;
// White is also what Screen() paints over, so where a test puts no white picture, a pixel equal to
// kWhite means that nothing was drawn there.
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// A screen of 200 x 100 with one overlay canvas; elements are placed by their lower left
// corner and size in screen pixels.
class ScreenComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before anything is created: DisplayList::Build takes no arguments and would also
        // list objects that an earlier test left behind.
        StaticResets::ResetAll();
        // Must agree with the size given to Compose in Screen(), or screen rects and pixel
        // coordinates would no longer match one to one.
        HeadlessScreen::Device().SetResolution(200, 100);
        GameObject* canvas = GameObject::Create("canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        m_canvas = canvas->GetTransform();
    }
    void TearDown() override { StaticResets::ResetAll(); }

    // With both anchors and the pivot at the lower left, the anchored position is the element's
    // lower left corner and the size delta is its full size. Under a parent the rect counts from
    // the parent's corner instead of the screen's. The final true gives the object the
    // RectTransform that the next line fetches.
    GameObject* Make(const std::string& name, Rect rect, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent != nullptr ? parent : m_canvas, true);
        auto* t = o->GetRectTransform();
        t->SetAnchorMin({0, 0});
        t->SetAnchorMax({0, 0});
        t->SetPivot({0, 0});
        t->SetAnchoredPosition(rect.Position());
        t->SetSizeDelta(rect.Size());
        return o;
    }

    // Black is needed for Ink() to count the letters, and the fixed size of 20 keeps the pixel
    // thresholds in the tests meaningful.
    Text* MakeText(const std::string& text, Rect rect, TextAnchor alignment, Transform* parent = nullptr) {
        auto* t = Make("label", rect, parent)->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(20);
        t->SetColor(Color::Black());
        t->SetAlignment(alignment);
        return t;
    }

    // Builds a new display list on each call, so changes made since the last call are seen, while
    // pictures returned earlier keep their old pixels.
    static Texture2D Screen() { return ScreenComposer::Compose(DisplayList::Build(), 200, 100, Color::White()); }

    // How many pixels of the area are dark, and their mean x.
    static std::pair<int, float> Ink(const Texture2D& picture, Rect area) {
        int count = 0;
        float sumX = 0;
        // The upper edges are excluded: Rect(0, 40, 200, 30) reads rows 40 to 69. The area has to
        // lie within the picture, as nothing is clipped here.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
                // Looks at red alone, which is enough for black on white. Pure green or blue would
                // count as dark too, so areas handed to Ink() should not hold such pictures.
                if (picture.GetPixel(x, y).r < 100) {
                    ++count;
                    sumX += static_cast<float>(x);
                }
            }
        }
        // With no dark pixel the mean is 0 instead of a division by zero. A caller has to check
        // the count first, since 0 looks like a mean at the left edge.
        return {count, count > 0 ? sumX / static_cast<float>(count) : 0};
    }

    Transform* m_canvas = nullptr;
};

TEST_F(ScreenComposerTest, TextsAreWrittenWhereTheirAlignmentPutsThem) {
    // The row spans the whole width, so a centred text must have its mean x near 100.
    const Rect row(0, 40, 200, 30);
    Text* text = MakeText("Hello", row, TextAnchor::MiddleLeft);
    std::vector<float> centres;
    for (TextAnchor a : {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight}) {
        text->SetAlignment(a);
        const auto [count, meanX] = Ink(Screen(), row);
        // Without this an unwritten text, with its mean of 0, would pass the left alignment check
        // below.
        EXPECT_GT(count, 40);
        centres.push_back(meanX);
    }
    EXPECT_LT(centres[0], 60);
    EXPECT_NEAR(centres[1], 100, 10);
    EXPECT_GT(centres[2], 140);
    // Nothing is written far from the line.
    EXPECT_EQ(Ink(Screen(), Rect(0, 0, 200, 30)).first, 0);
}

TEST_F(ScreenComposerTest, TextsAndPicturesStayInsideTheMasksAboveThem) {
    // The mask covers x 0..100. The panel under it spans 50..150 and must be cut at 100, so x 75
    // is black and x 125 stays white. The label's rect runs from 60 to 200 and is cut at the same
    // edge.
    GameObject* viewport = Make("viewport", Rect(0, 0, 100, 100));
    viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
    viewport->AddComponent<Image>();
    Make("panel", Rect(50, 0, 100, 50), viewport->GetTransform())->AddComponent<Image>()->SetColor(Color::Black());
    MakeText("Masked words", Rect(60, 60, 140, 30), TextAnchor::MiddleLeft, viewport->GetTransform());

    const Texture2D picture = Screen();
    EXPECT_EQ(picture.GetPixel(75, 25), kBlack);
    EXPECT_EQ(picture.GetPixel(125, 25), kWhite) << "the panel past the mask";
    EXPECT_EQ(picture.GetPixel(25, 75), kWhite) << "a mask that hides its own graphic";
    EXPECT_GT(Ink(picture, Rect(60, 60, 40, 30)).first, 0);
    EXPECT_EQ(Ink(picture, Rect(100, 55, 100, 40)).first, 0);
}

TEST_F(ScreenComposerTest, PicturesShowTheirPixelsAndShrunkOnesAreAveraged) {
    auto split = std::make_shared<Texture2D>(2, 1, Pixel{255, 0, 0, 255});
    split->SetPixel(1, 0, {0, 255, 0, 255});
    auto sprite = Sprite::Create("split", 2, 1);
    sprite->SetTexture(split);
    // A 2 x 1 picture kept in proportion inside 40 x 40 becomes 40 x 20 and sits at y 10..30. Its
    // red half covers x 0..20 and its green half 20..40, which is why the probes are at x 5 and 35
    // on row 20 and expect white on rows 5 and 35.
    Image* wide = Make("wide", Rect(0, 0, 40, 40))->AddComponent<Image>();
    wide->SetSprite(sprite);
    wide->SetPreserveAspect(true);
    auto checker = std::make_shared<Texture2D>(8, 8, kBlack);
    for (int y = 0; y < 8; ++y) {
        // Starts at 0 on even rows and 1 on odd ones, so half of the texels are white.
        for (int x = (y % 2); x < 8; x += 2) checker->SetPixel(x, y, kWhite);
    }
    auto checkerSprite = Sprite::Create("checker", 8, 8);
    checkerSprite->SetTexture(checker);
    Make("small", Rect(100, 0, 2, 2))->AddComponent<Image>()->SetSprite(checkerSprite);

    const Texture2D picture = Screen();
    EXPECT_EQ(picture.GetPixel(5, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.GetPixel(35, 20), (Pixel{0, 255, 0, 255}));
    // Kept at 2:1, the picture fills the middle of its square only.
    EXPECT_EQ(picture.GetPixel(20, 5), kWhite);
    EXPECT_EQ(picture.GetPixel(20, 35), kWhite);
    // Shrinking 8 x 8 to 2 x 2 puts 16 texels, 8 of them white, under one pixel: 8 * 255 / 16 =
    // 127.5. Picking a single texel would give 0 or 255, far outside the tolerance.
    EXPECT_NEAR(picture.GetPixel(100, 0).r, 128, 20);
}

// A shader can name the float property that greys its pictures (a locked tile's look).
TEST_F(ScreenComposerTest, AShadersGreyAmountGreysThePictureByItsMaterialsValue) {
    Shader::Register("test/greying")->SetGreyAmountProperty("_Amount");
    Shader::Register("test/plain");
    auto red = Sprite::Create("red", 1, 1);
    red->SetTexture(std::make_shared<Texture2D>(1, 1, Pixel{255, 0, 0, 255}));
    // Sets the amount on the plain shader's material too, so the last case shows that the value
    // has no effect unless the shader names the property.
    auto material = [](const char* shader, float amount) {
        auto m = std::make_shared<Material>(shader);
        m->SetFloat("_Amount", amount);
        return m;
    };
    // Full grey of pure red is its luminance, 0.299 * 255 = 76. At 0.5 the result lies half way
    // between picture and grey: (255 + 76) / 2 = 166 for red and (0 + 76) / 2 = 38 for green and
    // blue. An amount below 0 must act as 0 and not push the colour the other way.
    const std::pair<std::shared_ptr<Material>, Pixel> cases[] = {
        {material("test/greying", 1), Pixel{76, 76, 76, 255}},
        {material("test/greying", 0.5f), Pixel{166, 38, 38, 255}},
        {material("test/greying", 0), Pixel{255, 0, 0, 255}},
        {material("test/greying", -0.1f), Pixel{255, 0, 0, 255}},
        {material("test/plain", 1), Pixel{255, 0, 0, 255}},
    };
    for (int i = 0; i < 5; ++i) {
        // Five tiles of 40 fill the width of 200 without overlapping, so x = i * 40 + 20 is the
        // middle of tile i.
        Image* image = Make("tile", Rect(i * 40.0f, 0, 40, 40))->AddComponent<Image>();
        image->SetSprite(red);
        image->SetMaterial(cases[i].first);
    }
    const Texture2D picture = Screen();
    for (int i = 0; i < 5; ++i) {
        const Pixel p = picture.GetPixel(i * 40 + 20, 20);
        EXPECT_NEAR(p.r, cases[i].second.r, 1) << "case " << i;
        EXPECT_NEAR(p.g, cases[i].second.g, 1) << "case " << i;
    }
}

TEST_F(ScreenComposerTest, PicturesWithoutPixelsStandInAsTheirOwnPanelUnlessTheyOverflowTheScreen) {
    // These sprites get no texture, which is what makes the composer draw a panel in their place.
    Make("a", Rect(0, 0, 90, 90))->AddComponent<Image>()->SetSprite(Sprite::Create("homescreen-bg", 10, 10));
    Make("b", Rect(100, 0, 90, 90))->AddComponent<Image>()->SetSprite(Sprite::Create("help-btn", 10, 10));
    // Reaches past the screen on all four sides, from -200 to 400 across and -100 to 200 up. Drawn
    // as a panel it would hide everything else, so the probe at (195, 95), outside both other
    // panels, must still be white.
    Make("overlay", Rect(-200, -100, 600, 300))->AddComponent<Image>()->SetSprite(Sprite::Create("cloud-overlay", 10, 10));

    const Texture2D picture = Screen();
    const Pixel a = picture.GetPixel(45, 30);
    const Pixel b = picture.GetPixel(145, 30);
    EXPECT_NE(a, kWhite);
    EXPECT_NE(a, b) << "each picture has a colour of its own";
    EXPECT_LT(picture.GetPixel(0, 45).r, a.r) << "outlined";
    EXPECT_EQ(picture.GetPixel(195, 95), kWhite) << "the grown overlay is left out";
    EXPECT_GT(Ink(picture, Rect(0, 60, 90, 30)).first, 0) << "named";
}

TEST_F(ScreenComposerTest, ModelsShowAsTheSilhouetteTheirBoxSpans) {
    GameObject* cam = GameObject::Create("cam");
    // Set back along z so that the model at the origin lies in front of the camera.
    cam->GetTransform()->SetPosition({0, 0, -10});
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 20 x 10 units over 200 x 100 pixels
    GameObject* model = GameObject::Create("Stegosaurus_body");
    // Ten pixels a unit make the 8 x 8 box cover x 60..140 and y 10..90. The probe at (62, 12) is
    // therefore inside the box, yet must stay white because the silhouette does not fill the
    // corners.
    model->AddComponent<MeshFilter>()->SetMeshBounds(Bounds({0, 0, 0}, {8, 8, 1}));
    auto* renderer = model->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->SetMainColor({0, 0.5f, 0, 1});
    renderer->SetSharedMaterial(material);

    const Texture2D picture = ScreenComposer::Compose(DisplayList::Build(), 200, 100, Color::White());
    EXPECT_EQ(picture.GetPixel(100, 30), (Pixel{0, 128, 0, 255})) << "inside";
    EXPECT_EQ(picture.GetPixel(62, 12), kWhite) << "the box's corner is outside its silhouette";
}

// A square block on the root and a bar on an arm two units out: the setup pose spans
// (-0.5, -0.5)..(3, 0.5), fitted into 140 x 40 pixels at 40 pixels a unit.
constexpr const char* kArmSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 2}],
  "slots": [{"name": "block", "bone": "root", "attachment": "block"}, {"name": "bar", "bone": "arm", "attachment": "bar"}],
  "skins": [{"name": "default", "attachments": {"block": {"block": {}}, "bar": {"bar": {}, "gone": {}}}}]
})";

// Adds a skeleton and its part pictures to the screen fixture. At 100 texels a unit the block is 1
// x 1 and the bar 2 x 0.5. In the rect at (20, 30) the root lands on (40, 50) and the arm, 2 units
// or 80 pixels further, on (120, 50).
class UiSkeletonTest : public ScreenComposerTest {
protected:
    void SetUp() override {
        ScreenComposerTest::SetUp();
        m_files = std::make_shared<testing_support::MemoryFiles>("test");
        m_files->files["Pics/arm.skel.json"] = kArmSkeleton;
        // Part pictures are found in a Parts folder beside the skeleton, under the attachment's
        // name. The skin also lists "gone", which gets no file here on purpose.
        m_files->files["Pics/Parts/block.png"] = Texture2D(100, 100, kRed).EncodeToPNG();
        m_files->files["Pics/Parts/bar.png"] = Texture2D(200, 50, kBlue).EncodeToPNG();
        Resources::AddProvider(m_files);
    }
    void TearDown() override {
        // Undone in reverse order of SetUp, while m_files still holds the provider that has to be
        // taken out.
        Resources::RemoveProvider(m_files);
        ScreenComposerTest::TearDown();
    }

    // The path goes without its .skel.json ending. The component is already awake when it gets its
    // data, so Initialize has to be called by hand after the asset is set.
    skeletal::SkeletonGraphic* MakeSkeleton(const std::string& path) {
        auto* graphic = Make("skeleton", Rect(20, 30, 140, 40))->AddComponent<skeletal::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(Resources::Load<skeletal::SkeletonDataAsset>(path));
        graphic->Initialize(true);
        return graphic;
    }
    static void Turn(skeletal::SkeletonGraphic& graphic, float degrees) {
        // Changes the bone's local rotation only; the world transforms that drawing uses follow
        // from the update on the next line. The skeleton must have a bone called "arm".
        graphic.Skeleton()->FindBone("arm")->SetRotation(degrees);
        graphic.Skeleton()->UpdateWorldTransform();
    }

    static constexpr Pixel kRed{255, 0, 0, 255};
    static constexpr Pixel kBlue{0, 0, 255, 255};
    // Skeleton files and part pictures as a bundle would give them.
    std::shared_ptr<testing_support::MemoryFiles> m_files;
};

TEST_F(UiSkeletonTest, PartsAreDrawnWhereThePoseLaysThemInTheRect) {
    skeletal::SkeletonGraphic* graphic = MakeSkeleton("Pics/arm");
    const std::vector<DisplayItem> items = DisplayList::Build();
    // Fatal, because the lines below index both items. They come in slot order, so the block is
    // drawn before the bar.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].textureName, "block");
    EXPECT_EQ(items[1].textureName, "bar");
    EXPECT_EQ(items[0].screenRect, Rect(20, 30, 40, 40));
    EXPECT_EQ(items[1].screenRect, Rect(80, 40, 80, 20));

    Texture2D picture = Screen();
    EXPECT_EQ(picture.GetPixel(40, 50), kRed);
    EXPECT_EQ(picture.GetPixel(150, 50), kBlue);
    EXPECT_EQ(picture.GetPixel(150, 35), kWhite);

    // Turned upright, the bar stands on its bone, leaving the rect's length.
    Turn(*graphic, 90);
    picture = Screen();
    // Upright, the bar covers x 110..130 and y 10..90 around the arm at (120, 50). Row 85 lies
    // above the rect's top at 70, so this also shows that parts are not clipped to the rect.
    EXPECT_EQ(picture.GetPixel(110, 85), kBlue);
    EXPECT_EQ(picture.GetPixel(150, 50), kWhite);
    EXPECT_EQ(picture.GetPixel(40, 50), kRed) << "the root's part stays";

    // Half way, it is drawn slanted: along its diagonal, not over the box around it.
    Turn(*graphic, 45);
    picture = Screen();
    // From the arm at (120, 50) this pixel is about 29 along the bar and 7 across it, within its
    // half sizes of 40 and 10. The next probe is 28 across, so outside the bar, though still
    // inside the upright box around it.
    EXPECT_EQ(picture.GetPixel(135, 75), kBlue);
    EXPECT_EQ(picture.GetPixel(140, 30), kWhite);

    // Colour and a part the pose leaves out.
    graphic->SetColor({1, 1, 1, 0.5f});
    graphic->Skeleton()->SetAttachment("bar", "");
    ASSERT_EQ(DisplayList::Build().size(), 1u);
    // Red at half alpha over white leaves green at 255 / 2, about 128.
    EXPECT_NEAR(Screen().GetPixel(40, 50).g, 128, 2);
}

TEST_F(UiSkeletonTest, ASkeletonMissingAPartPictureIsItsNamedPanel) {
    std::string gap = kArmSkeleton;
    // Replaces the 19 characters of "attachment": "bar" in the slot. If the text above changes its
    // spacing, find gives npos and replace throws.
    gap.replace(gap.find(R"("attachment": "bar")"), 19, R"("attachment": "gone")");
    m_files->files["Pics/gap.skel.json"] = gap;
    MakeSkeleton("Pics/gap");
    const std::vector<DisplayItem> items = DisplayList::Build();
    // The block's picture does exist, but one missing part turns the whole skeleton into a single
    // panel over its full rect, named after the file. The pixel at (40, 50), where the block would
    // be red, must show the panel instead.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].textureName, "gap");
    EXPECT_EQ(items[0].screenRect, Rect(20, 30, 140, 40));
    const Pixel panel = Screen().GetPixel(40, 50);
    EXPECT_NE(panel, kRed);
    EXPECT_NE(panel, kWhite);
}

TEST(TextPainterTest, LinesKeepWordsWholeAndBreakScriptsWithoutSpacesBetweenLetters) {
    DisplayText text;
    text.text = "one two three four five";
    text.size = 20;
    const std::vector<std::string> lines = TextPainter::WrapLines(text, 20, 90);
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    // Joining the lines with single spaces gives the original back only if no word was split and
    // no line kept a space at its end.
    EXPECT_EQ(joined, text.text);

    text.text = "공룡과함께사진을찍어요";
    // Has no space to break at, so more than one line means that it was broken between letters.
    EXPECT_GT(TextPainter::WrapLines(text, 20, 90).size(), 1u);

    text.text = "one\ntwo";
    // A width of 500 would hold both words, so the break comes from the newline alone.
    EXPECT_EQ(TextPainter::WrapLines(text, 20, 500), (std::vector<std::string>{"one", "two"}));

    // Auto-sizing takes the largest size at which the words fit without breaking.
    text.text = "Dinosaurs everywhere";
    text.autoSize = true;
    text.minSize = 5;
    text.maxSize = 80;
    const float fitted = TextPainter::FittedSize(text, Rect(0, 0, 120, 100));
    // Strictly between the limits, so the size was worked out from the rect and not just clamped
    // to one end.
    EXPECT_LT(fitted, 80);
    EXPECT_GT(fitted, 5);
    // Wrapped again at the chosen size, the lines together must not be taller than the rect's 100.
    EXPECT_LE(TextPainter::WrapLines(text, fitted, 120).size() * TextPainter::LineHeight(text, fitted), 100.0f);
}

}  // namespace
}  // namespace engine
