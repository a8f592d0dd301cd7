/*
 * Checks what the engine works out for drawing without a real window: camera projection, renderer
 * bounds, materials, post effects, particles, models and screenshots. Tests start from cleared
 * static tables and a 2400 x 1080 headless screen, so expected pixels follow from that size unless
 * a test sets its own. The screenshot tests step frames by hand and record each event with the
 * frame it arrived in, because the timing of the reports is part of what they check. The model
 * test first writes a small content folder, since the model's material is loaded from there.
 */
#include "engine/animation/Animation.h"
#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/display/DisplayList.h"
#include "engine/display/ScreenCapture.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPostEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/ListenerOwner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kTol = 1e-3f;

// The checks are not fatal, so all three axes are reported. A failure names a line in this helper,
// so look at the printed values to find the call.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The raw pointers handed out by the helpers belong to the engine. They stay usable until the
// object is destroyed or the tables are reset in TearDown.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        HeadlessScreen::Device().SetResolution(2400, 1080);
    }
    void TearDown() override { StaticResets::ResetAll(); }

    static Camera* MakeCamera(const std::string& name, Vector3 position = Vector3::Zero(),
                              Vector3 euler = Vector3::Zero()) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }

    // Only the bounds are given, without triangles: bounds and the headless picture need nothing
    // more. The box is in the object's own space, so a parent's scale and rotation still apply to
    // it.
    static MeshRenderer* MakeMesh(const std::string& name, Bounds local, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<MeshFilter>()->SetMeshBounds(local);
        return o->AddComponent<MeshRenderer>();
    }
};

TEST_F(RenderTest, PerspectiveProjectionFollowsTheScreenConventions) {
    Camera* camera = MakeCamera("cam");
    // The angle is the vertical one. The horizontal extent follows from the aspect, 2400 / 1080.
    camera->SetFieldOfView(40);

    // Straight ahead lands at the screen centre; +X is right, +Y up; z is the depth.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {1200, 540, 10});
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 1200);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 540);
    // The top edge of the view is at tan(fov / 2) * depth.
    const float top = std::tan(20.0f * 3.14159265f / 180.0f) * 10;
    ExpectNear(camera->WorldToViewportPoint({0, top, 10}), {0.5f, 1, 10});
    // At depth 10 the half height is tan(20°) * 10 = 3.64 and the half width 3.64 * 2.22 = 8.09,
    // so this point is the lower-left corner of the view.
    ExpectNear(camera->WorldToViewportPoint({-top * 2400 / 1080, -top, 10}), {0, 0, 10});

    // A moved and turned camera: round trips, and the ray through a point's screen point
    // passes through the point.
    Transform* t = camera->GetTransform();
    t->SetPosition({3, 2, -5});
    t->SetEulerAngles({10, 35, 0});
    for (Vector3 world : {Vector3{4, 1, 6}, Vector3{-2, 5, 9}, Vector3{3, 2, 1}}) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The way back is exact because the screen point carries its depth in z. Without it, a
        // pixel stands for a whole ray.
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = world - ray.origin;
        // A zero cross product only says that the two vectors are parallel. The positive dot
        // product below rules out a ray that points away from the world point.
        ExpectNear(Vector3::Cross(ray.direction, toPoint), Vector3::Zero());
        EXPECT_GT(Vector3::Dot(ray.direction, toPoint), 0);
        // The ray starts on the near plane.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClipPlane(), kTol);
        // The projection matrix agrees with the point conversions.
        const Vector3 inCamera = camera->WorldToCameraMatrix().MultiplyPoint3x4(world);
        // MultiplyPoint must divide by w for this to hold, as the result is compared with no
        // further division. Its range is -1 to 1 and the viewport's is 0 to 1, so the centre 0.5
        // maps to 0.5 * 2 - 1 = 0.
        const Vector3 ndc = camera->ProjectionMatrix().MultiplyPoint(inCamera);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, kTol);
        EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, kTol);
    }
    ExpectNear(camera->ViewportPointToRay({0.5f, 0.5f, 0}).direction, t->Forward());
}

TEST_F(RenderTest, OrthographicProjectionIsLinearAndItsRaysParallel) {
    Camera* camera = MakeCamera("story", {0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);

    // Depth counts from the camera at z = -10, so z = 3 is 13 deep. Height 5 equals the
    // orthographic size, which is half the view's height, and so lands on the top edge.
    ExpectNear(camera->WorldToViewportPoint({0, 5, 3}), {0.5f, 1, 13});
    // The half width is 5 * 2400 / 1080 = 11.11 units, so x = 5 gives 1200 + 1200 * 5 / 11.11 =
    // 1740. y = -2.5 is half of the lower half: 540 - 270 = 270.
    ExpectNear(camera->WorldToScreenPoint({5, -2.5f, 0}), {1200 + 1200 * 5 / (5 * 2400.0f / 1080), 270, 10});
    ExpectNear(camera->ScreenToWorldPoint({600, 810, 10}), {-5 * 2400.0f / 1080 / 2, 2.5f, 0});
    for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{2000, 100, 0}}) {
        ExpectNear(camera->ScreenPointToRay(screen).direction, Vector3::Forward());
    }
}

TEST_F(RenderTest, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    Camera* camera = MakeCamera("right-half");
    // The rect is x, y, width and height as fractions of the screen. Starting at 0.5 * 2400 = 1200
    // and 1200 wide, its centre is at pixel 1800, where a point straight ahead must appear.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    const Rect pixels = camera->PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 1200);
    EXPECT_FLOAT_EQ(pixels.width, 1200);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1200.0f / 1080);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 4}), {1800, 540, 4});
    // Viewport coordinates count within the camera's own rect and not the whole screen: (1800 -
    // 1200) / 1200 = 0.5.
    ExpectNear(camera->ScreenToViewportPoint({1800, 540, 4}), {0.5f, 0.5f, 4});
    // A rect hanging off the screen is clamped to it.
    camera->SetViewportRect({0.75f, -0.5f, 1, 1});
    // Unclamped, the rect would run from 1800 to 4200 across and from -540 to 540 upwards. Cutting
    // it at the screen edges leaves 1800 to 2400 and 0 to 540.
    const Rect clamped = camera->PixelRect();
    EXPECT_FLOAT_EQ(clamped.XMax(), 2400);
    EXPECT_FLOAT_EQ(clamped.YMin(), 0);
    EXPECT_FLOAT_EQ(clamped.height, 540);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledTaggedOneInCreationOrder) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("ui");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::Main(), nullptr);
    // The tags are given in reverse, so a lookup that went by the time of tagging would return the
    // wrong camera.
    second->GetGameObject()->SetTag("MainCamera");
    first->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // An inactive object hides its camera just as a disabled component does, and both are tried
    // because they are separate switches.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    // The list takes untagged cameras too, but only those that are enabled and active.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{untagged, second}));
    // The destroyed camera must be gone at once, with no frame step in between. The first one
    // still exists but is inactive, so no main camera is left.
    Destroy(second->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, RendererBoundsFollowTheTransformChainAndEncapsulateFromTheOrigin) {
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    holder->GetTransform()->SetLocalScale({2, 2, 2});
    holder->GetTransform()->SetEulerAngles({0, 90, 0});
    MeshRenderer* body = MakeMesh("body", Bounds({1, 0, 0}, {2, 1, 1}), holder->GetTransform());

    // Local x runs along world -z after the yaw, doubled.
    const Bounds b = body->GetBounds();
    // The local centre (1, 0, 0) doubles to (2, 0, 0), the 90 degree yaw turns it to (0, 0, -2),
    // and the holder's position makes it (10, 0, -2).
    ExpectNear(b.center, {10, 0, -2});
    // The doubled size (4, 2, 2) swaps x and z under the yaw, as the result is a box along the
    // world axes.
    ExpectNear(b.Size(), {2, 2, 4});

    SkinnedMeshRenderer* skin = GameObject::Create("skin", holder->GetTransform())->AddComponent<SkinnedMeshRenderer>();
    skin->SetLocalBounds(Bounds({0, 1, 0}, {1, 1, 1}));
    Bounds all;
    for (Renderer* r : holder->GetComponentsInChildren<Renderer>()) all.Encapsulate(r->GetBounds());
    // Grown from the empty box at the origin, so the origin stays inside.
    ExpectNear(all.Min(), {0, -1, -4});
    // The skin's box is centred at (10, 2, 0) with size 2 and reaches (11, 3, 1). The body spans
    // (9, -1, -4) to (11, 1, 0). Together with the origin they give the two corners checked here.
    ExpectNear(all.Max(), {11, 3, 1});

    // A renderer with no mesh has empty bounds at its position.
    GameObject::Create("bare", holder->GetTransform())->AddComponent<MeshRenderer>();
    // The third child is the bare one, after the body and the skin.
    ExpectNear(holder->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<MeshRenderer>()->GetBounds().center,
               {10, 0, 0});
}

TEST_F(RenderTest, MaterialMakesAPerRendererCopyOnFirstUseAndLeavesTheAssetAlone) {
    auto shared = std::make_shared<Material>();
    shared->SetName("Glow");
    shared->SetFloat("_Strength", 0.5f);
    MeshRenderer* a = MakeMesh("a", {});
    MeshRenderer* b = MakeMesh("b", {});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and later calls return the same one. The pointer is not used
    // again after the renderer gets another shared material below, because that drops the copy.
    Material* own = a->Material();
    ASSERT_NE(own, nullptr);
    own->SetFloat("_Strength", 2);
    own->SetColor("_Color", {1, 1, 1, 120});  // kept as written, not clamped
    EXPECT_EQ(a->Material(), own);
    EXPECT_EQ(own->Name(), "Glow (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Strength"), 2);
    EXPECT_FLOAT_EQ(own->GetColor("_Color").a, 120);
    EXPECT_EQ(a->SharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Strength"), 0.5f);
    EXPECT_FALSE(shared->HasProperty("_Color"));
    // Renderers that share an asset still get separate copies, so the strength of 2 set through
    // the first does not reach the second.
    EXPECT_NE(b->Material(), own);
    EXPECT_FLOAT_EQ(b->Material()->GetFloat("_Strength"), 0.5f);
    // What gets drawn is the copy once there is one, and the shared asset until then.
    EXPECT_EQ(a->DrawnMaterial().get(), own);

    // A new asset drops the copy; the next use copies the new asset.
    auto other = std::make_shared<Material>();
    other->SetFloat("_Strength", 7);
    a->SetSharedMaterial(other);
    EXPECT_EQ(a->DrawnMaterial(), other);
    EXPECT_FLOAT_EQ(a->Material()->GetFloat("_Strength"), 7);
    // With no shared material there is nothing to copy, so callers have to expect null.
    EXPECT_EQ(MakeMesh("c", {})->Material(), nullptr);
}

TEST_F(RenderTest, MaterialFileReadsEveryPropertyKindAndRejectsStrangers) {
    std::string error;
    auto m = Material::FromResource("Materials/Cold Sunset", R"({
        "shader": "Skybox/6 Sided", "floats": {"_Exposure": 1.5},
        "colors": {"_Tint": "#FF000080", "_Color": [0.5, 0.25, 1]},
        "vectors": {"_Offset": [1, 2]}, "textures": {"_FrontTex": "Sky/front"}, "keywords": ["FOG_ON"]})",
                                     error);
    ASSERT_NE(m, nullptr) << error;
    // The name is the last part of the resource path, not something read from the file.
    EXPECT_EQ(m->Name(), "Cold Sunset");
    EXPECT_EQ(m->ShaderName(), "Skybox/6 Sided");
    EXPECT_NE(m->GetShader(), nullptr);
    EXPECT_FLOAT_EQ(m->GetFloat("_Exposure"), 1.5f);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(m->GetColor("_Tint").a, 128 / 255.0f, 1e-3f);
    // The colour was given as three numbers, so alpha is filled in as 1.
    EXPECT_EQ(m->MainColor(), Color(0.5f, 0.25f, 1, 1));
    EXPECT_FLOAT_EQ(m->GetVector("_Offset").y, 2);
    EXPECT_EQ(m->GetTexture("_FrontTex").name, "Sky/front");
    EXPECT_TRUE(m->IsKeywordEnabled("FOG_ON"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0);

    // An unknown section, text in place of a number, a colour with a single component, and a top
    // level that is no object. Each must fail the whole file instead of being skipped, so that a
    // typing mistake is noticed.
    for (const char* bad : {R"({"colour": {}})", R"({"floats": {"a": "x"}})", R"({"colors": {"a": [1]}})", "[1]"}) {
        // Emptied each time, so that a message left by the previous case cannot satisfy the check.
        error.clear();
        EXPECT_EQ(Material::FromResource("Materials/bad", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(RenderTest, ShadersAreFoundByName) {
    EXPECT_NE(Shader::Find("Standard"), nullptr);
    EXPECT_EQ(Shader::Find("Hidden/Nothing"), nullptr);
    // The flag says whether the shader is supported. Finding a shader and being able to use it are
    // separate, so callers check both.
    Shader::Register("Hidden/Fade", false);
    ASSERT_NE(Shader::Find("Hidden/Fade"), nullptr);
    EXPECT_FALSE(Shader::Find("Hidden/Fade")->IsSupported());
}

// Emulates the frame steps the capture service takes part in, so its timing is tested
// against frame numbers alone: clocks (1), platform events (2), then the app's turn, then
// the render step (7b).
class ScreenshotTest : public RenderTest {
protected:
    void SetUp() override {
        // The base reset comes first. Run later, it could undo the data path and the subscriptions
        // set up below.
        RenderTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                ("dinoglobe-render-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        Paths::SetPersistentDataPath(m_dir);
        GameObject* listener = testing_support::NewListenerOwner();
        // The three callbacks append to one list, so a test can check the order between kinds of
        // events as well as their number.
        ScreenCapture::Captured().Subscribe(listener, [this](int id, std::shared_ptr<Texture2D> picture) {
            events.push_back(Line("captured", id));
            lastPicture = std::move(picture);
        });
        ScreenCapture::Saved().Subscribe(listener, [this](int id, const std::string& path) {
            events.push_back(Line("saved", id));
            savedPath = path;
        });
        ScreenCapture::Failed().Subscribe(listener, [this](int id, const std::string& reason) {
            events.push_back(Line("failed", id) + " " + reason);
        });
    }
    void TearDown() override {
        // The engine is reset before the folder is deleted, so the files go only after the objects
        // of the test.
        RenderTest::TearDown();
        fs::remove_all(m_dir);
    }

    // The frame number is read when the callback runs, so an entry tells when a result was
    // delivered and not when it was asked for.
    std::string Line(const char* what, int id) const {
        return "frame " + std::to_string(Time::FrameCount()) + " " + what + " " + std::to_string(id);
    }

    // One frame; `app` runs where Update would.
    void Frame(const std::function<void()>& app = {}) {
        // The order of these steps decides the timing. Results of earlier frames are delivered
        // before the app's turn, and pictures are composed after rendering, so a request sees
        // everything the app did in the same frame but hears back in the next one at the earliest.
        Time::AdvanceFrame(1.0 / 30);
        ScreenCapture::DeliverResults();
        if (app) app();
        Graphics::RenderFrame();
        ScreenCapture::ComposePending();
    }

    std::vector<std::string> events;
    std::shared_ptr<Texture2D> lastPicture;
    std::string savedPath;

private:
    fs::path m_dir;
};

TEST_F(ScreenshotTest, ReportsCapturedInTheNextFrameAndSavedInTheOneAfter) {
    Frame();
    int saving = 0;
    int plain = 0;
    // This is frame 2. Its pictures are composed at the end of this frame and reported in frame 3,
    // and the file is reported in frame 4. The second request does not ask for saving, so it ends
    // with its captured event.
    Frame([&] {
        ScreenshotRequest request;
        request.save = true;
        request.album = "Zentor Saurland";
        request.fileName = "Zentor_Kramby";
        saving = ScreenCapture::Request(request);
        plain = ScreenCapture::CaptureScreenshotAsTexture();
    });
    EXPECT_TRUE(events.empty());
    Frame();
    Frame();
    // One frame more than the reports need, to show that nothing is reported twice or late.
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"frame 3 captured " + std::to_string(saving),
                                                "frame 3 captured " + std::to_string(plain),
                                                "frame 4 saved " + std::to_string(saving)}));
    // The request names no extension; saving adds it.
    EXPECT_EQ(fs::path(savedPath).filename(), "Zentor_Kramby.jpeg");
    EXPECT_TRUE(fs::exists(savedPath));
    EXPECT_EQ(fs::path(savedPath).parent_path().filename(), "Zentor Saurland");
    // Both requests deliver a picture, so this is the one that arrived last. It covers the whole
    // screen because no area was given.
    ASSERT_NE(lastPicture, nullptr);
    EXPECT_EQ(lastPicture->Width(), 2400);
    EXPECT_EQ(lastPicture->Height(), 1080);
    EXPECT_EQ(ScreenCapture::PendingCount(), 0);
}

TEST_F(ScreenshotTest, InjectedFailuresEndTheRequestWithOneFailureReport) {
    Frame();
    int atCapture = 0;
    int atSave = 0;
    Frame([&] {
        // Each failure is armed just before the request it is meant for. Both requests fall in one
        // frame, so this also shows that a failure stays with its own request.
        ScreenCapture::InjectFailure(ScreenCapture::FailAt::Capture);
        ScreenshotRequest request;
        request.save = true;
        request.album = "Album";
        request.fileName = "photo";
        atCapture = ScreenCapture::Request(request);
        ScreenCapture::InjectFailure(ScreenCapture::FailAt::Save);
        atSave = ScreenCapture::Request(request);
    });
    Frame();
    Frame();
    Frame();
    // A failed capture ends the request before any picture exists, so it has no captured event. A
    // failed save comes after the picture was delivered and is reported one frame later.
    EXPECT_EQ(events, (std::vector<std::string>{"frame 3 failed " + std::to_string(atCapture) + " capture failed",
                                                "frame 3 captured " + std::to_string(atSave),
                                                "frame 4 failed " + std::to_string(atSave) + " save failed"}));
    // Neither request may leave so much as an empty album folder behind.
    EXPECT_FALSE(fs::exists(Paths::PersistentDataPath() / "Gallery" / "Album"));
    EXPECT_EQ(ScreenCapture::PendingCount(), 0);
}

TEST_F(ScreenshotTest, PictureShowsTheClearColourAndRenderersWhereTheCameraSeesThem) {
    HeadlessScreen::Device().SetResolution(40, 20);
    Camera* camera = MakeCamera("cam", {0, 0, -10});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 20 x 10 world units over 40 x 20 pixels
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 1, 1});
    MeshRenderer* red = MakeMesh("red", Bounds({0, 0, 0}, {4, 4, 1}));
    auto material = std::make_shared<Material>();
    material->SetMainColor({1, 0, 0, 1});
    red->SetSharedMaterial(material);
    // It would cover x 2 to 6, which lies outside the area captured below. The item count is
    // therefore what proves that a disabled renderer is left out.
    MeshRenderer* hidden = MakeMesh("hidden", Bounds({-8, 0, 0}, {2, 2, 1}));
    hidden->SetEnabled(false);

    const std::vector<DisplayItem> items = DisplayList::Build();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].path, "red");
    const Rect r = items[0].screenRect;
    // The view is 10 units high on 20 pixels, so a unit is 2 pixels. The 4 unit box becomes 8
    // pixels around the centre (20, 10) and starts at (16, 6).
    EXPECT_NEAR(r.x, 16, kTol);
    EXPECT_NEAR(r.y, 6, kTol);
    EXPECT_NEAR(r.width, 8, kTol);
    EXPECT_NEAR(r.height, 8, kTol);

    Frame([] {
        ScreenshotRequest request;
        request.area = Rect(10, 0, 20, 20);
        ScreenCapture::Request(request);
    });
    Frame();
    ASSERT_NE(lastPicture, nullptr);
    EXPECT_EQ(lastPicture->Width(), 20);
    // The picture starts at screen x = 10, so its pixel (10, 10) is screen pixel (20, 10), in the
    // middle of the red box. Pixel (1, 1) is screen pixel (11, 1), where only the background
    // shows.
    EXPECT_EQ(lastPicture->GetPixel(10, 10), (Texture2D::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(lastPicture->GetPixel(1, 1), (Texture2D::Pixel{0, 0, 255, 255}));
}

TEST_F(ScreenshotTest, PictureShowsTheDrawnUiAboveTheWorld) {
    HeadlessScreen::Device().SetResolution(40, 20);
    GameObject* canvasObject = GameObject::Create("uiCanvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    // Anchors and pivot all sit at the lower-left corner, so the rect passed in is directly the
    // rect on the screen, or within the parent.
    auto make = [](const std::string& name, Transform* parent, Rect rect) {
        GameObject* o = GameObject::Create(name, parent, true);
        auto* t = o->GetRectTransform();
        t->SetAnchorMin({0, 0});
        t->SetAnchorMax({0, 0});
        t->SetPivot({0, 0});
        t->SetAnchoredPosition(rect.Position());
        t->SetSizeDelta(rect.Size());
        return o;
    };
    GameObject* panel = make("panel", canvasObject->GetTransform(), Rect(0, 0, 20, 20));
    panel->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    GameObject* photo = make("photo", canvasObject->GetTransform(), Rect(20, 0, 20, 20));
    // Two pixels, white on the left and red on the right. Stretched over screen x 20 to 40, each
    // covers 10 pixels, which is why the checks below look at x = 25 and x = 35.
    auto picture = std::make_shared<Texture2D>(2, 1, Texture2D::Pixel{255, 255, 255, 255});
    picture->SetPixel(1, 0, {255, 0, 0, 255});
    picture->SetName("camera");
    auto* raw = photo->AddComponent<RawImage>();
    raw->SetTexture(picture);
    make("label", panel->GetTransform(), Rect(0, 0, 20, 20))->AddComponent<Text>();
    // It covers the whole screen and comes last, so it would hide everything below if its alpha of
    // 0 were ignored.
    GameObject* faded = make("faded", canvasObject->GetTransform(), Rect(0, 0, 40, 20));
    faded->AddComponent<Image>();
    faded->AddComponent<CanvasGroup>()->SetAlpha(0);

    std::vector<std::string> paths;
    for (const DisplayItem& item : DisplayList::Build()) paths.push_back(item.path);
    // A text with nothing to show is left out; a fully transparent group is listed but adds
    // nothing to the picture.
    EXPECT_EQ(paths, (std::vector<std::string>{"uiCanvas/panel", "uiCanvas/photo", "uiCanvas/faded"}));

    Frame([] { ScreenCapture::CaptureScreenshotAsTexture(); });
    Frame();
    ASSERT_NE(lastPicture, nullptr);
    EXPECT_EQ(lastPicture->GetPixel(5, 10), (Texture2D::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(lastPicture->GetPixel(25, 10), (Texture2D::Pixel{255, 255, 255, 255}));
    EXPECT_EQ(lastPicture->GetPixel(35, 10), (Texture2D::Pixel{255, 0, 0, 255}));

    // What the code hides before the request is out of the picture.
    canvasObject->SetActive(false);
    Frame([] { ScreenCapture::CaptureScreenshotAsTexture(); });
    Frame();
    // The scene has no camera, so with the canvas hidden nothing is drawn and the pixel is opaque
    // black.
    EXPECT_EQ(lastPicture->GetPixel(5, 10), (Texture2D::Pixel{0, 0, 0, 255}));
}

// A minimal post effect that counts its calls and passes one number to the shader, so tests can
// see both that it ran and which value it ran with.
class FadeEffect : public CameraPostEffect {
public:
    void OnRenderImage(const RenderTexture& source, const RenderTexture& destination) override {
        ++calls;
        // The value has to be set before the blit, because the blit is recorded with the material
        // as it is at that moment.
        m_material.SetFloat("_MaskValue", value);
        Graphics::Blit(source, destination, &m_material);
    }
    float value = 0;
    int calls = 0;

private:
    Material m_material{"Hidden/Fade"};
};

TEST_F(RenderTest, PostEffectsRunOncePerRenderedFrameWhileEnabled) {
    Camera* camera = MakeCamera("story");
    // The effect sits on the camera's own object, which is what ties it to that camera.
    auto* fade = camera->GetGameObject()->AddComponent<FadeEffect>();
    fade->value = 0.25f;
    Graphics::RenderFrame();
    ASSERT_EQ(Graphics::Blits().size(), 1u);
    // This refers into the list of the latest frame. The next RenderFrame empties that list, so it
    // must not be used after that point.
    const Graphics::BlitRecord& blit = Graphics::Blits()[0];
    EXPECT_EQ(blit.cameraName, "story");
    ASSERT_TRUE(blit.material.has_value());
    EXPECT_FLOAT_EQ(blit.material->GetFloat("_MaskValue"), 0.25f);
    // The blit puts the source picture into _MainTex. A texture's name depends on its id here, so
    // one built with the same id and no size serves for the comparison.
    EXPECT_EQ(blit.material->GetTexture("_MainTex").name, RenderTexture(blit.sourceId, 0, 0).Name());

    fade->SetEnabled(false);
    Graphics::RenderFrame();
    EXPECT_TRUE(Graphics::Blits().empty());
    fade->SetEnabled(true);
    // The effect itself is on again, but its camera no longer renders, so it must not run.
    camera->SetEnabled(false);
    Graphics::RenderFrame();
    EXPECT_EQ(fade->calls, 1);
    // Frames are counted even when no camera takes part, so three calls give 3 although the effect
    // ran in only one of them.
    EXPECT_EQ(Graphics::FramesRendered(), 3);

    camera->Render();
    camera->Render();
    // Render works by hand on a disabled camera. The count is 2, so the two earlier frames in
    // which RenderFrame drew this camera are not part of it.
    EXPECT_EQ(camera->RenderCount(), 2);
}

TEST_F(RenderTest, ParticleSystemKeepsItsPlayStateAndCounts) {
    GameObject* holder = GameObject::Create("reveal-particles");
    // Inactive before the component is added, so that it cannot start playing before its loop and
    // duration are set.
    holder->SetActive(false);
    auto* particles = holder->AddComponent<ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(1);
    auto* child = GameObject::Create("sparks", holder->GetTransform())->AddComponent<ParticleSystem>();
    child->SetPlayOnAwake(false);
    EXPECT_TRUE(particles->IsStopped());

    holder->SetActive(true);  // plays on activation
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    ParticleSystem::AdvanceAll(0.4f);
    EXPECT_NEAR(particles->Time(), 0.4f, 1e-5f);
    particles->Pause();
    // Time must stand still while paused: after this step the clock still reads 0.4, and Play goes
    // on from there instead of starting over.
    ParticleSystem::AdvanceAll(0.4f);
    EXPECT_TRUE(particles->IsPaused());
    particles->Play();  // with children
    EXPECT_NEAR(particles->Time(), 0.4f, 1e-5f);
    EXPECT_TRUE(child->IsPlaying());
    // 0.4 + 0.7 = 1.1 passes the duration of 1, so the parent ends by itself. That natural end
    // does not stop the child, unlike the call to Stop further down.
    ParticleSystem::AdvanceAll(0.7f);
    EXPECT_TRUE(particles->IsStopped());  // not looping: ends with its duration
    EXPECT_TRUE(child->IsPlaying());
    particles->Emit(12);
    // The parent has already ended, yet Stop must still reach its children. The particles just
    // emitted stay until Clear.
    particles->Stop();
    EXPECT_TRUE(child->IsStopped());
    EXPECT_EQ(particles->ParticleCount(), 12);
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0);
    // The total emitted is a running count that Clear leaves alone, while the number of living
    // particles drops to 0.
    EXPECT_EQ(particles->EmittedCount(), 12);
    // One play on activation and one after the pause. Resuming counts as a play.
    EXPECT_EQ(particles->PlayCount(), 2);
    EXPECT_EQ(child->PlayCount(), 1);
    EXPECT_EQ(child->StopCount(), 1);
}

// Adds a content folder with a single green material to the render fixture, so that a model can
// refer to a material by its resource path.
class ModelTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        m_root = fs::temp_directory_path() / ("dinoglobe-model-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "resources" / "Materials");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a model asks for it.
        std::ofstream(m_root / "resources" / "Materials" / "skin.material.json")
            << R"({"colors": {"_Color": "#00FF00"}})";
        // Set after the base SetUp, whose reset could otherwise undo it.
        Paths::SetContentRoot(m_root);
    }
    void TearDown() override {
        RenderTest::TearDown();
        fs::remove_all(m_root);
    }

private:
    fs::path m_root;
};

TEST_F(ModelTest, ModelBuildsItsNodesRenderersCollidersAndClips) {
    std::string error;
    auto model = ModelAsset::FromResource("Models/Kramby", R"({
        "root": {"name": "Kramby", "scale": [2, 2, 2],
                 "colliders": [{"type": "box", "center": [0, 1, 0], "size": [1, 2, 4]}],
                 "children": [
                    {"name": "body", "renderer": {"kind": "skinned", "material": "Materials/skin",
                                                  "bounds": {"center": [0, 1, 0], "size": [1, 2, 4]}}},
                    {"name": "head-locator", "position": [0, 2, 2], "layer": "UI",
                     "children": [{"name": "diet-locator", "rotation": [0, 90, 0]}]}]},
        "clips": [{"name": "idle", "length": 2.5, "wrapMode": "loop"}, {"name": "roar", "length": 1.25}],
        "defaultClip": "idle"})",
                                          error);
    ASSERT_NE(model, nullptr) << error;
    EXPECT_EQ(model->Name(), "Kramby");

    GameObject* parent = GameObject::Create("holder");
    GameObject* root = model->Instantiate(parent->GetTransform());
    EXPECT_EQ(root->GetTransform()->Parent(), parent->GetTransform());
    Transform* locator = root->GetTransform()->Find("head-locator/diet-locator");
    ASSERT_NE(locator, nullptr);
    // The head's offset (0, 2, 2) is doubled by the root's scale to (0, 4, 4). The inner locator
    // has only a rotation, so it sits at the same place.
    ExpectNear(locator->Position(), {0, 4, 4});
    // The file names the layer, and the name "UI" becomes layer number 5.
    EXPECT_EQ(root->GetTransform()->Find("head-locator")->GetGameObject()->Layer(), 5);

    auto* box = root->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider's size (1, 2, 4) is doubled by the root's scale. The body's centre (0, 1, 0)
    // below likewise becomes (0, 2, 0).
    ExpectNear(box->GetBounds().Size(), {2, 4, 8});
    auto* body = root->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ExpectNear(body->GetBounds().center, {0, 2, 0});
    ASSERT_NE(body->SharedMaterial(), nullptr);
    EXPECT_EQ(body->SharedMaterial()->MainColor(), Color(0, 1, 0, 1));
    EXPECT_TRUE(body->IsActiveAndEnabled());  // woken with the tree

    auto* animation = root->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->GetClip("roar"), nullptr);
    EXPECT_FLOAT_EQ(animation->GetClip("roar")->Length(), 1.25f);
    ASSERT_NE(animation->DefaultClip(), nullptr);
    EXPECT_EQ(animation->DefaultClip()->Name(), "idle");

    struct Bad {
        const char* json;
        const char* message;
    };
    // The message must name the cause, such as the path of the node or the unknown word, so the
    // author of a model can find the mistake. Only that part is compared, which leaves the rest of
    // the wording free. The cases are a scale with two numbers, a material that does not exist, a
    // default clip that is not listed, an unknown collider type and a file with no root.
    for (const Bad& bad : {
             Bad{R"({"root": {"name": "A", "children": [{"name": "b", "scale": [1, 2]}]}})", "node A/b"},
             Bad{R"({"root": {"name": "A", "renderer": {"material": "Materials/none"}}})", "missing material"},
             Bad{R"({"root": {"name": "A"}, "defaultClip": "walk"})", "walk"},
             Bad{R"({"root": {"name": "A", "colliders": [{"type": "cone"}]}})", "cone"},
             Bad{R"({"clips": []})", "root"},
         }) {
        error.clear();
        EXPECT_EQ(ModelAsset::FromResource("Models/bad", bad.json, error), nullptr) << bad.json;
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
