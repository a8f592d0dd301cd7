#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-major: element (row, col) is m[col * 4 + row]. Column vectors, so A * B applies B first.
struct Matrix4x4 {
    float m[16] = {};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Camera space looks along +Z. Maps x, y to [-1,1] and z from near..far to -1..1
    // (after the divide by w = view z). fovDeg is the vertical field of view.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // Same clip-space ranges as Perspective, w stays 1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // All zeros when the matrix is singular (for instance a zero scale).
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;

    float Get(int row, int col) const { return m[col * 4 + row]; }
    void Set(int row, int col, float value) { m[col * 4 + row] = value; }
    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, Vector4 v);
    void SetRow(int row, Vector4 v);

    // Full transform with the divide by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (bottom row ignored), cheaper for TRS matrices.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
bool operator!=(const Matrix4x4& a, const Matrix4x4& b);

} // namespace engine
