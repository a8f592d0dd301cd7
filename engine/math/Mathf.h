#pragma once

#include <limits>

namespace engine {

// Scalar helpers. Angles are in degrees unless the name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest positive float, as used by Approximately for values near zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);           // t clamped to [0,1]
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value); // 0 when a == b
    static bool Approximately(float a, float b);

    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float DeltaAngle(float current, float target);    // in (-180, 180]
    static float LerpAngle(float a, float b, float t);

    // Repeat wraps into [0, length) also for negative t; PingPong bounces in [0, length].
    // Both give 0 for length <= 0.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float SmoothStep(float from, float to, float t);
    // Critically damped approach. deltaTime <= 0 leaves current and the velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    static float Sign(float f);   // 1 for f >= 0, else -1
    static float Abs(float f);
    static int Abs(int v);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Max(float a, float b);
    static int Max(int a, int b);

    // Half-way cases go to the even neighbour.
    static float Round(float f);
    static int RoundToInt(float f);
    static float Floor(float f);
    static float Ceil(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float f);
    static float Log(float f);
    // Radians.
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Asin(float f);
    static float Acos(float f);
};

} // namespace engine
