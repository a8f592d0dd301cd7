/*
 * Pins down the conventions of the math types with small worked numbers: turning directions and
 * Euler order, clip-space ranges, inclusive and exclusive edges, rounding, clamping, and the
 * results for degenerate input. The tests work on plain values and share no state, so they can run
 * in any order. One helper compares vectors axis by axis within a tolerance; the other compares
 * rotations regardless of the quaternion's sign. Where several answers would be correct, a test
 * checks the effect of a result instead of its components.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sines, cosines and square roots in single precision leave small errors, so exact comparison
// would be too strict. Calls that compare angles in degrees pass a wider tolerance.
constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, float tol = kTol)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation, allowing for q and -q.
void ExpectSameRotation(Quaternion a, Quaternion b)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, and the
    // absolute value removes the sign. A value above 0.99999 means the two differ by less than
    // about 0.51 degrees.
    EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1.0f - 1e-5f);
}

TEST(MathConventions, EulerAppliesZThenXThenY)
{
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Rows that turn about one axis fix the direction of positive angles: pitch takes Forward
    // down, yaw takes it to the right, roll takes Right up. They can't show the order of the axes,
    // which is what the two-axis rows are for.
    const std::vector<Case> cases = {
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        // Z before Y: Right rolls to Up, which yaw leaves alone (Y first would give Back).
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        // X before Y: pitch leaves Right alone, yaw takes it to Back (Y first would give Up).
        {{90, 90, 0}, Vector3::Right(), Vector3::Back()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // The sign agrees with yaw: turning from Forward to Right about Up is positive.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST(MathConventions, EulerAnglesReadBackInZeroTo360)
{
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    // Negative angles come back with 360 added, such as -60 as 300, and whole turns are dropped,
    // such as 370 as 10 and 720.5 as 0.5.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{30, -45, -60}, {30, 315, 300}},
        {{-30, 200, 370}, {330, 200, 10}},
        {{20, 135, 40}, {20, 135, 40}},
        {{0, 720.5f, 0}, {0, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.expected, 2e-3f);
    }
    // Pitch past 90 and straight up/down: a different triple, the same rotation, all in range.
    for (Vector3 in : {Vector3{100, 10, 0}, Vector3{90, 30, 20}, Vector3{-90, -30, 20}, Vector3{270, 45, 0}}) {
        SCOPED_TRACE(testing::Message() << "euler " << in.x << "," << in.y << "," << in.z);
        // The triples can't be compared directly, since one rotation has several: pitch 100 with
        // yaw 10 equals pitch 80, yaw 190, roll 180. At a pitch of 90, yaw and roll even turn
        // about the same line.
        Vector3 back = Quaternion::Euler(in).EulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(in));
    }
}

TEST(MathQuaternion, LookRotationAndFromTo)
{
    // The direction need not have unit length. Halfway between Forward and Right, it amounts to a
    // yaw of 45 degrees.
    Quaternion q = Quaternion::LookRotation(Vector3{1, 0, 1});
    ExpectNear(q * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
    ExpectNear(q * Vector3::Up(), Vector3::Up());
    ExpectNear(q.EulerAngles(), {0, 45, 0}, 1e-3f);

    // The second argument says where up should point. Right is perpendicular to Forward, so the
    // rotated up lands on it exactly.
    Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    ExpectNear(rolled * Vector3::Up(), Vector3::Right());

    // A zero vector gives no direction to look in, and the answer is then no rotation at all.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Forward parallel to up still turns +Z onto forward.
    ExpectNear(Quaternion::LookRotation(Vector3::Down()) * Vector3::Forward(), Vector3::Down());

    // Opposite vectors have a zero cross product, so it can't supply the axis. Half turns about
    // different perpendicular axes are equally right, which is why the check is where the vector
    // lands and not which rotation came back.
    ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back());
    ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down());
    // The lengths 1 and 3 differ on purpose: the directions alone decide the rotation.
    ExpectNear(Quaternion::FromToRotation(Vector3{1, 0, 0}, Vector3{0, 3, 0}) * Vector3::Right(), Vector3::Up());
}

TEST(MathQuaternion, AngleSlerpAndInverse)
{
    Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), yaw90), 90.0f, 1e-3f);
    // Flipping the four signs gives the same rotation, so the angle to the original is 0.
    // Interpolating towards it without regard to sign would go the long way round instead of
    // through 45 degrees.
    Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    EXPECT_FLOAT_EQ(Quaternion::Angle(yaw90, negated), 0.0f);

    // Shortest path even when the target has the opposite sign; t clamped.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), yaw90, 2.0f), yaw90);
    // The third argument is the largest step in degrees: 30 of the 90 are covered here, and a step
    // of 500 stops at the target instead of passing it.
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::Identity(), yaw90, 30.0f), Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::Identity(), yaw90, 500.0f), yaw90);

    Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity());
}

TEST(MathMatrix, TrsInverseRoundTrip)
{
    Vector3 pos{1, 2, 3};
    Quaternion rot = Quaternion::Euler(30, -50, 15);
    // The scale differs per axis, so applying it after the rotation would give a different point
    // and fail the checks below.
    Vector3 scale{2, 3, 0.5f};
    Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);

    // Scale, then rotate, then translate.
    Vector3 p{0.5f, -1, 4};
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
    // A vector is scaled and rotated but not moved: the expected value is the one for the point
    // without the position added.
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    EXPECT_EQ(m.Inverse() * m, Matrix4x4::Identity());
    EXPECT_EQ(m.Transpose().Transpose(), m);
    // Arguments are row, then column. The translation (1, 2, 3) fills the last column, so row 0 of
    // column 3 is 1 and the z of that column is 3.
    EXPECT_FLOAT_EQ(m.Get(0, 3), 1.0f);
    EXPECT_FLOAT_EQ(m.GetColumn(3).z, 3.0f);

    // A zero scale has no inverse: all zeros, never NaN.
    Matrix4x4 flat = Matrix4x4::TRS(pos, rot, {1, 0, 1}).Inverse();
    EXPECT_EQ(flat, Matrix4x4::Zero());
}

TEST(MathMatrix, PerspectiveAndOrthoProjectToClipSpace)
{
    Matrix4x4 p = Matrix4x4::Perspective(60, 2.0f, 0.3f, 100.0f);
    // The angle of 60 degrees is vertical, so 30 degrees lie above the axis: at depth 5 the top
    // edge is at tan 30 * 5, about 2.89. The aspect of 2 puts the right edge at twice that, about
    // 5.77.
    float halfHeight = std::tan(30.0f * Mathf::Deg2Rad) * 5.0f;
    // Top edge, right edge, centre at 5 units ahead.
    ExpectNear(p.MultiplyPoint({0, halfHeight, 5}), {0, 1, p.MultiplyPoint({0, 0, 5}).z});
    EXPECT_NEAR(p.MultiplyPoint({2 * halfHeight, 0, 5}).x, 1.0f, kTol);
    EXPECT_NEAR(p.MultiplyPoint({halfHeight, halfHeight / 2, 5}).x, 0.5f, kTol);
    // Depth runs from -1 at the near plane to 1 at the far plane, with +Z pointing away from the
    // viewer.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, kTol);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-3f);
    // Before the divide, w holds the distance ahead. Dividing by it is what makes farther things
    // smaller.
    EXPECT_NEAR((p * Vector4{0, 0, 5, 1}).w, 5.0f, kTol);

    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0, 10);
    ExpectNear(o.MultiplyPoint({2, 1, 10}), {1, 1, 1});
    ExpectNear(o.MultiplyPoint({-2, -1, 0}), {-1, -1, -1});
}

TEST(MathColor, ParsesHtmlStrings)
{
    struct Case {
        const char* text;
        Color expected;
    };
    // In the short forms each digit is doubled, so alpha 8 becomes 0x88. Without alpha digits the
    // colour is opaque, and both names and hex digits match in either case.
    const std::vector<Case> good = {
        {"#F00", {1, 0, 0, 1}},
        {"#f008", {1, 0, 0, 0x88 / 255.0f}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#0000ff80", {0, 0, 1, 0x80 / 255.0f}},
        {"#12aB9c", {0x12 / 255.0f, 0xAB / 255.0f, 0x9C / 255.0f, 1}},
        {"RED", {1, 0, 0, 1}},
        {"Grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
        {"darkblue", {0, 0, 160 / 255.0f, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        Color out;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, out));
        EXPECT_EQ(out, c.expected);
    }
    // Unusual values to start from, so that a failed parse which still wrote to its output would
    // show.
    const Color sentinel{0.25f, 0.5f, 0.75f, 0.125f};
    // Rejected are digit counts other than 3, 4, 6 and 8, a missing '#', stray spaces, unknown
    // names and non-hex digits. "#-1F" has a valid length but holds a sign, which a number parser
    // such as strtol would accept.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GGG", "#12345G", "F00", "FF0000",
                             "redd", " red", "#FF0000 ", "gray", "#-1F"}) {
        SCOPED_TRACE(text);
        Color out = sentinel;
        EXPECT_FALSE(Color::TryParseHtmlString(text, out));
        EXPECT_EQ(out, sentinel);
    }

    Color parsed;
    ASSERT_TRUE(Color::TryParseHtmlString("#12AB9C7F", parsed));
    EXPECT_EQ(parsed.ToHex(), "12AB9C7F");
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80. Truncating would give 7F. In the next line,
    // 2 and -1 are limited to FF and 00 instead of wrapping round.
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
    EXPECT_EQ(Color(2, -1, 0, 1).ToHex(), "FF0000FF");
    EXPECT_EQ(Color32::FromColor({1, 0.5f, 0, 0}), Color32(255, 128, 0, 0));
}

TEST(MathCurve, ClampsOutsideKeysAndInterpolatesHermite)
{
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 10.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 2.5f, kTol);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, kTol);
    // With flat tangents at both ends the curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, kTol);

    // Keys given out of order; the steep leaving tangent lifts the midpoint above the straight line:
    // 0.125 * dt * 2 + 0.5 * 1.
    AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 2}});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, kTol);
    // A key at time 1 exists already, so the new one is refused with -1. The key at 0.5 is
    // accepted, and the returned 1 is its place between the two others.
    EXPECT_EQ(curve.AddKey(1, 5), -1);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);

    // An infinite tangent turns the segment into a step: the value stays at 1 up to time 1 and
    // becomes 3 exactly there.
    AnimationCurve step({{0, 1, 0, Mathf::Infinity}, {1, 3, Mathf::Infinity, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{2, 7}}).Evaluate(-5), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

TEST(MathBounds, EncapsulateStartsFromTheOriginBox)
{
    Bounds total;
    // The second argument is the full size, so this box reaches from 1 to 3. The default box is a
    // point at the origin that stays part of the union, which is why the minimum is 0 and not 1.
    // To enclose objects away from the origin, start with the bounds of the first one.
    total.Encapsulate(Bounds({2, 2, 2}, {2, 2, 2}));
    ExpectNear(total.Min(), {0, 0, 0});
    ExpectNear(total.Max(), {3, 3, 3});
    total.Encapsulate(Vector3{-1, 5, 0});
    ExpectNear(total.Min(), {-1, 0, 0});
    ExpectNear(total.Max(), {3, 5, 3});
    ExpectNear(total.Size(), {4, 5, 3});
    // Points on a face count as inside. The closest point is found by limiting each axis on its
    // own, so (10, -10, 1) becomes (3, 0, 1).
    EXPECT_TRUE(total.Contains({3, 5, 3}));
    EXPECT_FALSE(total.Contains({3, 5.01f, 3}));
    ExpectNear(total.ClosestPoint({10, -10, 1}), {3, 0, 1});
    // The amount is added to the whole size, which moves each face out by half of it: 4, 5, 3
    // becomes 6, 7, 5.
    total.Expand(2);
    ExpectNear(total.Size(), {6, 7, 5});
}

TEST(MathBounds, IntersectRay)
{
    Bounds box({0, 0, 5}, {2, 2, 2});
    float distance = -1;
    // The length of the direction must not scale the result. The front face is at z 4, so the
    // distance is 4, not the 4/3 that counting in steps of 3 would give.
    ASSERT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 3}), distance));
    EXPECT_NEAR(distance, 4.0f, kTol);
    ASSERT_TRUE(box.IntersectRay(Ray({-3, 0, 5}, {1, 0, 0}), distance));
    EXPECT_NEAR(distance, 2.0f, kTol);

    // Starting inside: a hit at distance 0; the three-value form tells inside (enter < 0).
    ASSERT_TRUE(box.IntersectRay(Ray({0, 0, 5}, {0, 0, 1}), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f);
    float enter = 0;
    float exit = 0;
    ASSERT_TRUE(box.IntersectRay(Ray({0, 0, 5}, {0, 0, 1}), enter, exit));
    EXPECT_NEAR(enter, -1.0f, kTol);
    EXPECT_NEAR(exit, 1.0f, kTol);

    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1}), distance)); // behind
    // With no movement in x and y, those axes can't be solved by division and the start point
    // decides: y 2 is outside the span of -1 to 1.
    EXPECT_FALSE(box.IntersectRay(Ray({0, 2, 0}, {0, 0, 1}), distance));  // parallel, outside a slab
    // Rising one unit per unit ahead, the ray is at y 4 when it reaches the front face at z 4,
    // well above the box.
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 1, 1}), distance));  // passes beside
    ASSERT_TRUE(box.IntersectRay(Ray({1, 1, 0}, {0, 0, 1}), distance));   // grazing an edge
    EXPECT_NEAR(distance, 4.0f, kTol);
}

TEST(MathShapes, PlaneAndRect)
{
    // The arguments are the normal, then a point on the plane. The normal is three units long, yet
    // the point at height 4 is 3 above the plane at height 1, not 9, so the length must be divided
    // out.
    Plane ground(Vector3::Up() * 3, Vector3{0, 1, 0});
    EXPECT_NEAR(ground.GetDistanceToPoint({5, 4, 5}), 3.0f, kTol);
    float enter = 0;
    // The ray sinks from height 5 to 1 while going 4 ahead, hence the point (0, 1, 4).
    ASSERT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 1}), enter));
    ExpectNear(Ray({0, 5, 0}, {0, -1, 1}).GetPoint(enter), {0, 1, 4});
    // The plane lies behind this ray. The call reports no hit but still leaves a negative distance
    // in `enter`, so the return value has to be checked before the distance is used as a hit.
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));

    Rect r = Rect::MinMaxRect(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The lower edges belong to the rectangle and the upper ones don't, so a point at x 10 would
    // belong to a neighbour that starts there. Rectangles sharing just an edge don't overlap
    // either.
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_EQ(r.Center(), (Vector2{5, 2.5f}));
}

TEST(MathVector, EdgeRules)
{
    // A vector this short has no dependable direction, so the result is zero instead of magnified
    // rounding error.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Nearly opposite vectors have a cosine so close to -1 that rounding could take it outside the
    // range of acos and give NaN.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 1e-4f, 0}), 180.0f, 1e-2f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 5), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 3), Vector3(2, 2, 2));
    // The normal has length 5; without allowing for that, far too much would be subtracted from y.
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), Vector3(1, 0, 3));
    EXPECT_EQ(Vector3(Vector2{1, 2}), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, -1}), 90.0f);
}

TEST(MathMathf, WrappingForNegativesAndRounding)
{
    // The result lies from 0 up to but not including the length, unlike fmod, which keeps the sign
    // and would give -1 here.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-3, 3), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // In single precision, 360 minus such a tiny amount rounds to 360 itself, which would break
    // the upper limit.
    EXPECT_LT(Mathf::Repeat(-1e-8f, 360), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0.0f);
    // The value runs up to the length and back, repeating after twice the length. With length 2,
    // the input 3 is one step back from 2, giving 1, and -3.5 is the same as 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-3.5f, 2), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 0), 0.0f);

    // The short way from 350 to 10 leads across zero and is +20, not -340. Results built on it
    // aren't wrapped afterwards: LerpAngle gives 360 halfway, not 0.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Equal ends would mean dividing by zero; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);

    struct RoundCase {
        float in;
        int out;
    };
    // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Adding 0.5 and
    // rounding down would give 1 for the first and 3 for the last.
    for (RoundCase c : std::vector<RoundCase>{{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                                              {2.51f, 3}, {-2.49f, -2}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    }
    // An integer cast would turn -0.5 into 0. Rounding down has to give -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathMathf, SmoothDampApproachesWithoutOvershoot)
{
    // The call updates the velocity and needs it back in the next frame, so a caller keeps one
    // velocity per smoothed value and resets it when a new motion begins, as is done below.
    float velocity = 0;
    float value = 0;
    float previous = value;
    for (int frame = 0; frame < 200; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);

    // Speed cap: one second at most maxSpeed units.
    velocity = 0;
    value = 0;
    // Sixty frames of 1/60 make one second, in which a cap of 5 allows 5 units of the 100. The
    // lower limit of 4 shows that the value moves close to the cap instead of barely at all.
    for (int frame = 0; frame < 60; ++frame) {
        value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, 1.0f / 60);
    }
    EXPECT_LE(value, 5.0f + kTol);
    EXPECT_GT(value, 4.0f);

    // A paused frame changes nothing.
    velocity = 3;
    // With a time step of 0, a velocity worked out as change over time would mean dividing by
    // zero. Both the value and the stored velocity have to survive such a frame.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1, 10, velocity, 0.3f, Mathf::Infinity, 0), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 3.0f);
}

} // namespace
} // namespace engine
