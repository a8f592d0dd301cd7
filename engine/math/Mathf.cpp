/*
 * Scalar maths built from a few primitives: clamping, wrapping into a period and stepping toward a
 * target. The degree-based methods go through DeltaAngle, which uses Repeat to find the shorter
 * way round. No state is kept here; SmoothDamp carries its velocity from call to call in a
 * reference the caller owns.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Mathf::Clamp(float value, float min, float max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value)
{
    // Equal ends would divide by zero. Reversed ends work, since both differences change sign:
    // InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

bool Mathf::Approximately(float a, float b)
{
    // The tolerance grows with the larger magnitude: around 1000 it is 0.001. The Epsilon term
    // keeps it above zero when both values are 0, where the strict < would otherwise fail.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    // Snapping within reach prevents overshoot. A negative maxDelta fails this test and moves
    // current away from target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target)
{
    // From 10 to 350 the difference 340 becomes -20, the shorter way round.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    float delta = DeltaAngle(current, target);
    // Returns target as given, while a partial step may leave [0, 360): from 350 toward 20 by 15,
    // delta is 30 and the result 365.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// floor rounds toward minus infinity, so Repeat(-30, 360) is -30 + 360 = 330.
float Mathf::Repeat(float t, float length)
{
    if (!(length > 0.0f)) {
        return 0.0f; // no period to wrap into
    }
    // t just below a multiple of length can round up to length itself.
    float r = t - std::floor(t / length) * length;
    if (r >= length) {
        return 0.0f;
    }
    return Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    // One full bounce lasts 2 * length. With length 3, t = 4 gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // A paused frame must not divide by zero below.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Polynomial approximation of exp(-x), the decay of a critically damped spring over this step.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed: with maxSpeed 10 and smoothTime 0.5, a gap of 100 is
    // treated as 5.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int v) { return v < 0 ? -v : v; }
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Round(float f)
{
    float lower = std::floor(f);
    float frac = f - lower;
    if (frac > 0.5f) {
        return lower + 1.0f;
    }
    if (frac < 0.5f) {
        return lower;
    }
    // Exactly half: 2.5 has lower 2, which is even, and stays there; 3.5 has lower 3 and goes to
    // 4; -2.5 has lower -3 and goes to -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) { return static_cast<int>(Round(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float f) { return std::exp(f); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }

} // namespace engine
