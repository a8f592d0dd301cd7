/*
 * Builds and applies 4x4 transforms, handing matrix products, inverses and projections to GLM and
 * copying the elements back. ToGlm and FromGlm are the bridge and rely on both sides being
 * column-major. Translate, Rotate and Scale go through TRS, so the order of scale, rotation and
 * translation is fixed in one place.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cstring>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// Both store columns contiguously, so the layouts match element for element.
glm::mat4 ToGlm(const Matrix4x4& a)
{
    return glm::make_mat4(a.m);
}

Matrix4x4 FromGlm(const glm::mat4& g)
{
    Matrix4x4 result;
    std::memcpy(result.m, glm::value_ptr(g), sizeof(result.m));
    return result;
}

} // namespace

Matrix4x4 Matrix4x4::Identity()
{
    Matrix4x4 result;
    // These are the indices col * 4 + row with row equal to col; the other elements are already
    // zero.
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // glm::quat takes w first. mat3_cast does not normalize, so rotation must have unit length to
    // give a pure rotation.
    glm::mat3 r = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    Matrix4x4 result;
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) {
            // Scaling whole columns applies the scale before the rotation. With scale 2, no
            // rotation and position x = 5, a point at x = 1 lands on 7.
            result.Set(row, col, r[col][row] * s[col]);
        }
    }
    result.SetColumn(3, Vector4{position.x, position.y, position.z, 1.0f});
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) { return TRS(position, Quaternion::Identity(), Vector3::One()); }

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::Zero(), rotation, Vector3::One()); }

Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::Zero(), Quaternion::Identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar)
{
    // Depth is not linear in view z: with near 1 and far 3, z = 2 gives (2 * 2 - 3) / 2 = 0.5, not
    // 0.
    return FromGlm(glm::perspectiveLH_NO(fovDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Inverse() const
{
    glm::mat4 g = ToGlm(*this);
    // Just an exact zero is caught; a nearly singular matrix is still inverted and can give very
    // large elements.
    if (glm::determinant(g) == 0.0f) {
        return Zero();
    }
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::Transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::Determinant() const { return glm::determinant(ToGlm(*this)); }

Vector4 Matrix4x4::GetColumn(int col) const
{
    return {m[col * 4 + 0], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }

void Matrix4x4::SetColumn(int col, Vector4 v)
{
    m[col * 4 + 0] = v.x;
    m[col * 4 + 1] = v.y;
    m[col * 4 + 2] = v.z;
    m[col * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int row, Vector4 v)
{
    m[row] = v.x;
    m[4 + row] = v.y;
    m[8 + row] = v.z;
    m[12 + row] = v.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // w is 1 after a TRS matrix but the view z after Perspective, where this divide makes distant
    // points shrink toward the centre.
    return Vector3{r.x, r.y, r.z} / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const
{
    return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
            Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
            Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Scale still applies, so a unit vector may not come back with unit length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z, Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector4 operator*(const Matrix4x4& a, Vector4 v)
{
    glm::vec4 r = ToGlm(a) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

// Goes column by column and leaves any tolerance to Vector4's own comparison.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int i = 0; i < 4; ++i) {
        if (a.GetColumn(i) != b.GetColumn(i)) {
            return false;
        }
    }
    return true;
}

bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

} // namespace engine
