/*
 * Runs queries against small scenes built by hand and compares hits, distances and order with
 * values worked out from the geometry. The helpers place named colliders, and the tests then cast
 * rays in 3D, probe points or cast rays in 2D, or go through a camera's screen position. Results
 * are mostly compared by object name, so one list checks both which colliders answered and in what
 * order. The objects live in shared engine state, which the fixture resets before and after each
 * test, so a test must build its whole scene itself.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Used where a rotation, a scale or a normal can leave rounding in the result; simple distances
// use EXPECT_FLOAT_EQ instead.
constexpr float kTol = 1e-4f;

// Compares axis by axis with non-fatal checks, so one wrong vector reports every axis that is off
// and the test goes on. A failure points at a line in here, not at the caller.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// A 2 x 2 quad at the origin's x, y and the given depth, with a renderer of that sorting
// order unless kNoRenderer.
constexpr int kNoRenderer = -1000;

// The sentinel keeps "no renderer" apart from a real sorting order of 0. The collider is returned
// so that callers can reach the object's transform and move it or hang a child on it.
BoxCollider2D* Quad(const std::string& name, float z, int sortingOrder = kNoRenderer) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform()->SetPosition({0, 0, z});
    if (sortingOrder != kNoRenderer) o->AddComponent<MeshRenderer>()->SetSortingOrder(sortingOrder);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({2, 2});
    return box;
}

class PhysicsTest : public ::testing::Test {
protected:
    // Tests end without clearing away their objects. Exact lists such as {"near", "mid", "far"}
    // hold only if nothing from an earlier test is still in the world.
    void SetUp() override { StaticResets::ResetAll(); }
    void TearDown() override { StaticResets::ResetAll(); }

    // The position is the centre, so a default box at z 5 has its front face at 4.5. Expected
    // distances below are counted to that face.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One()) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Keeps the order of the hits, so comparing the names also checks the sorting.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& h : hits) names.push_back(h.GetGameObject()->Name());
        return names;
    }

    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> names;
        for (const Collider2D* c : colliders) names.push_back(c->GetGameObject()->Name());
        return names;
    }

    static const Ray kForward;
};

const Ray PhysicsTest::kForward{Vector3::Zero(), Vector3::Forward()};

// Unit boxes at z 5, 10 and 15 are entered at 4.5, 9.5 and 14.5.
TEST_F(PhysicsTest, RaycastFindsNearestAndAllSortedByDistance) {
    // Created far to near, so creation order cannot pass for distance order.
    Box("far", {0, 0, 15});
    Box("mid", {0, 0, 10});
    Box("near", {0, 0, 5});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {0, 0, 4.5f});
    ExpectNear(hit.normal, Vector3::Back());

    EXPECT_EQ(Names(Physics::RaycastAll(kForward)), (std::vector<std::string>{"near", "mid", "far"}));
    // The limit applies to the surface that is hit: mid is entered at 9.5 and stays in, far at
    // 14.5 drops out.
    EXPECT_EQ(Names(Physics::RaycastAll(kForward, 10.0f)), (std::vector<std::string>{"near", "mid"}));
    // An unnormalized direction measures distance in world units all the same.
    ASSERT_TRUE(Physics::Raycast(Vector3::Zero(), {0, 0, 7}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    // A zero direction gives no line to follow, and the query must answer with a miss.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3::Zero(), hit));
    // The reach of 4 ends half a unit before the nearest face at 4.5.
    EXPECT_FALSE(Physics::Raycast(kForward, 4.0f));
}

// The ray starts at the centre of a box spanning -2..2. Were its far wall counted, "around" would
// win at distance 2 over "ahead" at 9.5. The box behind shows that the ray does not reach
// backwards.
TEST_F(PhysicsTest, RayStartingInsideABoxPassesThroughIt) {
    Box("around", Vector3::Zero(), {4, 4, 4});
    Box("ahead", {0, 0, 10});
    Box("behind", {0, 0, -10});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.GetGameObject()->Name(), "ahead");
    EXPECT_EQ(Names(Physics::RaycastAll(kForward)), std::vector<std::string>{"ahead"});

    // The same goes for spheres.
    GameObject* ball = GameObject::Create("ball");
    // The ball stays where it was created, and with radius 3 it encloses the start of the ray.
    ball->AddComponent<SphereCollider>()->SetRadius(3);
    EXPECT_EQ(Names(Physics::RaycastAll(kForward)), std::vector<std::string>{"ahead"});
}

// Each condition is switched off and back on before the next, so a miss has one possible cause.
// The checks that expect a hit in between prove that the scene was restored.
TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsInTheMaskAreHit) {
    BoxCollider* box = Box("food", {0, 0, 5});
    GameObject* food = box->GetGameObject();
    food->SetLayer(LayerMask::NameToLayer("food_item"));
    GameObject* parent = GameObject::Create("holder");
    food->GetTransform()->SetParent(parent->GetTransform());

    EXPECT_TRUE(Physics::Raycast(kForward, 100, LayerMask::GetMask({"food_item"})));
    // The food is on layer 9, while this mask holds the bits for layers 5 and 8.
    EXPECT_FALSE(Physics::Raycast(kForward, 100, LayerMask::GetMask({"UI", "ARPlane"})));
    EXPECT_TRUE(Physics::Raycast(kForward));  // the default mask takes every ordinary layer

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kForward));
    box->SetEnabled(true);
    // The parent is switched off and the food itself is left alone, so the miss shows that a
    // collider follows the active state of its ancestors.
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kForward));
    parent->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(kForward));

    food->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    // The default mask leaves this layer out; kEverything includes it, as the next check shows.
    EXPECT_FALSE(Physics::Raycast(kForward));
    EXPECT_TRUE(Physics::Raycast(kForward, 100, LayerMask::kEverything));

    // Destroying takes effect for queries at once, before the sweep.
    Destroy(parent);
    // The food is still on the "Ignore Raycast" layer, so the default mask would miss it even if
    // it were alive. Only with kEverything does this miss prove the destruction.
    EXPECT_FALSE(Physics::Raycast(kForward, 100, LayerMask::kEverything));
}

// The centre of -0.5 puts local x at -1..0, which the parent's scale stretches to -4..0. The 90
// degree turn about y maps local +x to world -z, giving z 0..4. Applying the turn before the scale
// would stretch the wrong world axis.
TEST_F(PhysicsTest, BoxFollowsRotationAndNonUniformScaleOfItsParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetLocalScale({4, 1, 1});
    parent->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    auto* box = child->AddComponent<BoxCollider>();
    box->SetCenter({-0.5f, 0, 0});

    // Local x (scaled 4) now runs along world z: the box spans z 0..4 and x -0.5..0.5.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, Vector3::Forward()), hit));
    EXPECT_NEAR(hit.distance, 10.0f, kTol);
    ExpectNear(hit.normal, Vector3::Back());
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 2}, Vector3::Right()), hit));
    EXPECT_NEAR(hit.distance, 9.5f, kTol);
    ExpectNear(hit.normal, Vector3::Left());
    // The box ends at z 4, so a ray at 4.5 passes beside it.
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 0, 4.5f}, Vector3::Right())));

    const Bounds b = box->GetBounds();
    ExpectNear(b.Min(), {-0.5f, -0.5f, 0});
    ExpectNear(b.Max(), {0.5f, 0.5f, 4});
    // The order of the corners matters to callers that index them. Local x -1 ends up at z 4 and
    // local x 0 at z 0, which is why the all-minus corner has the larger z.
    const auto corners = box->WorldCorners();
    ExpectNear(corners[0], {-0.5f, -0.5f, 4});  // local (-, -, -)
    ExpectNear(corners[6], {0.5f, 0.5f, 0});    // local (+, +, +)

    // Scaling x to zero collapses the box into a sheet at z 0, exactly where this ray runs. Unlike
    // the plane below, a box without volume must not answer.
    parent->GetTransform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(Physics::Raycast(Ray({-10, 0, 0}, Vector3::Right())));
}

// After scaling, the square reaches 2.5 from its centre in x and z and lies at y -1. A ray from y
// 4 therefore travels 5.
TEST_F(PhysicsTest, PlaneColliderIsAThinTwoSidedSquare) {
    GameObject* surface = GameObject::Create("walk-surface");
    surface->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    surface->GetTransform()->SetPosition({0, -1, 0});
    surface->AddComponent<PlaneCollider>();  // 10 x 10 local, so 5 x 5 in the world

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2, 4, 2}, Vector3::Down()), hit));
    ExpectNear(hit.point, {2, -1, 2});
    ExpectNear(hit.normal, Vector3::Up());
    EXPECT_NEAR(hit.distance, 5.0f, kTol);
    // 2.6 is just past the edge at 2.5.
    EXPECT_FALSE(Physics::Raycast(Ray({2.6f, 4, 0}, Vector3::Down())));
    // Coming from below, the normal turns to face the ray's origin, so it points down here.
    ASSERT_TRUE(Physics::Raycast(Ray({0, -3, 0}, Vector3::Up()), hit));
    ExpectNear(hit.normal, Vector3::Down());
    // Flattened by its own scale it still answers: it has no thickness to lose.
    surface->GetTransform()->SetLocalScale({0.5f, 0, 0.5f});
    EXPECT_TRUE(Physics::Raycast(Ray({1, 4, 1}, Vector3::Down())));
    // This ray runs inside the plane's own height and never crosses it, so there is no single
    // point to report.
    EXPECT_FALSE(Physics::Raycast(Ray({-5, -1, 0}, Vector3::Right())));  // edge-on
}

// Pins the numbers themselves, because masks are built from them as 1 << layer.
TEST_F(PhysicsTest, LayerTableIsFixed) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case& c : {Case{"Default", 0}, Case{"TransparentFX", 1}, Case{"Ignore Raycast", 2}, Case{"Water", 4},
                          Case{"UI", 5}, Case{"ARPlane", 8}, Case{"food_item", 9}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    // Lookup is case-sensitive, and -1 means no such layer. In the other direction, an unnamed or
    // out-of-range number gives an empty name.
    EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 32 + 512 = 544.
    EXPECT_EQ(LayerMask::GetMask({"UI", "food_item", "nope"}), (1 << 5) | (1 << 9));
}

using Physics2DTest = PhysicsTest;

// The expected list ranks by higher sorting order first, then smaller z, then the collider created
// later. The quads are created in a different order from the expected one, so the sorting has to
// do the work.
TEST_F(Physics2DTest, OverlapPointChoosesTheTopmostByTheDocumentedRule) {
    Quad("order0-near", -1, 0);
    Quad("order5-far", 5, 5);
    Quad("order5-near", 1, 5);
    Quad("no-renderer", 0);
    Quad("later-same-place", 0);
    // A child with no renderer of its own takes its parent's sorting.
    GameObject* child = GameObject::Create("child-of-order5", Quad("order5-far-b", 9, 5)->GetTransform());
    child->AddComponent<CircleCollider2D>()->SetRadius(1);
    // Relative to the parent at z 9 this is world z -11, which puts the child ahead of the other
    // order 5 shapes at 1, 5 and 9.
    child->GetTransform()->SetLocalPosition({0, 0, -20});

    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})),
              (std::vector<std::string>{"child-of-order5", "order5-near", "order5-far", "order5-far-b",
                                        "order0-near", "later-same-place", "no-renderer"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->GetGameObject()->Name(), "child-of-order5");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

// The local checks on the polygon come first, while its transform is untouched. The world queries
// then switch off one condition at a time, as in the 3D test.
TEST_F(Physics2DTest, CollidersWithoutAreaOrSwitchedOffDoNotAnswer) {
    GameObject* piece = GameObject::Create("piece");
    auto* poly = piece->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->PathCount(), 0);
    // A concave "L": the notch at (1.5, 1.5) is outside.
    poly->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(poly->PathCount(), 1);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 1.5f}));
    EXPECT_FALSE(poly->OverlapPoint({1.5f, 1.5f}));
    // Setting index 2 while only path 0 exists grows the count to 3; path 1 is left in between
    // without points.
    poly->SetPath(2, {{10, 10}, {11, 10}, {11, 11}});
    EXPECT_EQ(poly->PathCount(), 3);
    EXPECT_TRUE(poly->OverlapPoint({10.8f, 10.5f}));

    piece->GetTransform()->SetLocalScale({0, 1, 1});  // how hidden pieces stop answering
    // The flattened shape is a line along x 0, and this point lies on it, so the miss comes from
    // the lost area and not from the position.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.5f}), nullptr);
    piece->GetTransform()->SetLocalScale({2, 2, 1});
    // Scaled by 2, the world point (3, 1) is local (1.5, 0.5), inside the lower bar of the "L".
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), poly);
    poly->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), nullptr);
    poly->SetEnabled(true);
    piece->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), nullptr);
    piece->SetActive(true);
    piece->SetLayer(LayerMask::NameToLayer("UI"));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}, LayerMask::GetMask({"Default"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}, LayerMask::GetMask({"UI"})), poly);

    const Bounds b = poly->GetBounds();
    ExpectNear(b.Min(), {0, 0, 0});
    // The farthest point, local (11, 11) in path 2, doubles to 22.
    ExpectNear(b.Max(), {22, 22, 0});  // path 2 counts too
}

TEST_F(Physics2DTest, RaycastMeetsTheNearestEdge) {
    Quad("box", 0);  // spans -1..1
    GameObject* ring = GameObject::Create("circle");
    ring->GetTransform()->SetPosition({6, 0, 0});
    ring->AddComponent<CircleCollider2D>();

    // From x -5 to the box's left edge at -1 is 4.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.GetGameObject()->Name(), "box");
    EXPECT_NEAR(hit.distance, 4.0f, kTol);
    EXPECT_NEAR(hit.normal.x, -1.0f, kTol);

    const auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].GetGameObject()->Name(), "circle");
    // The circle at x 6 has its default radius of 0.5, so its near edge is at 5.5, which is 10.5
    // from the origin.
    EXPECT_NEAR(all[1].distance, 10.5f, kTol);

    // From inside a 2D shape the hit is at the origin.
    hit = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(hit);
    // This differs from the 3D rays above, which pass through a collider they start in.
    EXPECT_FLOAT_EQ(hit.distance, 0.0f);
    // The reach ends at x -2, one unit before the box; the next ray passes above both shapes at y
    // 3.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.0f));
    EXPECT_FALSE(Physics2D::Raycast({-5, 3}, {1, 0}));
}

// On a 200 x 100 screen, pixel (100, 50) is the middle of the view, so the ray runs straight along
// the camera's forward axis.
TEST_F(PhysicsTest, PointerRaycastersLookThroughTheirCamera) {
    HeadlessScreen::Device().SetResolution(200, 100);
    GameObject* eye = GameObject::Create("eye");
    auto* camera = eye->AddComponent<Camera>();
    auto* caster = eye->AddComponent<PhysicsRaycaster>();
    // Adding the component is enough to put the caster on the shared list.
    ASSERT_EQ(BaseRaycaster::Enabled().size(), 1u);
    Box("target", {0, 0, 10});

    std::vector<RaycastResult> results;
    caster->Raycast({100, 50}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject->Name(), "target");
    EXPECT_EQ(results[0].module, caster);
    ExpectNear(results[0].worldPosition, {0, 0, 9.5f});

    results.clear();
    caster->Raycast({5, 5}, results);
    EXPECT_TRUE(results.empty());
    // The target is on the default layer, so a camera that does not draw its layer also hides it
    // from the pointer.
    camera->SetCullingMask(LayerMask::GetMask({"UI"}));
    caster->Raycast({100, 50}, results);
    EXPECT_TRUE(results.empty());
    // -1 sets every bit. Restoring the mask leaves the disabled camera as the one reason for the
    // next miss.
    camera->SetCullingMask(-1);
    camera->SetEnabled(false);
    caster->Raycast({100, 50}, results);
    EXPECT_TRUE(results.empty());

    // 2D colliders through an orthographic camera; topmost first.
    GameObject* storyEye = GameObject::Create("story-eye");
    storyEye->GetTransform()->SetPosition({0, 0, -10});
    auto* storyCamera = storyEye->AddComponent<Camera>();
    storyCamera->SetOrthographic(true);
    auto* caster2D = storyEye->AddComponent<Physics2DRaycaster>();
    Quad("back", 0, 1);
    Quad("front", 0, 2)->GetTransform()->SetPosition({4, 0, 0});  // spans x 3..5
    results.clear();
    // Half the view is 10 wide (size 5, aspect 2): screen x 149 of 200 is world x 4.9.
    caster2D->Raycast({149, 50}, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject->Name(), "front");
    EXPECT_EQ(results[0].sortingOrder, 2);
    results.clear();
    caster2D->Raycast({100, 50}, results);
    // The middle of the screen is world x 0, inside "back" (-1..1) and outside "front" (3..5). The
    // 3D box lies on the same line but does not show up among the 2D results.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gameObject->Name(), "back");
}

}  // namespace
}  // namespace engine
