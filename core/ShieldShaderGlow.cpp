/*
 * A timer runs up to 1 and back down to 0, and each frame its position is turned into a glow value
 * written to the material that Start fetched. The two direction flags carry the swing from frame
 * to frame; without a material the timer still runs.
 */
#include "core/ShieldShaderGlow.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* GLOW_PROPERTY = "_Strength";

}  // namespace

void ShieldShaderGlow::Describe(engine::TypeBuilder<ShieldShaderGlow>& type) {
    type.Field("MinGlowVal", &ShieldShaderGlow::MinGlowVal)
        .Field("MaxGlowVal", &ShieldShaderGlow::MaxGlowVal)
        .Field("Speed", &ShieldShaderGlow::Speed);
}

void ShieldShaderGlow::Start() {
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>()) {
        // The object's own copy, so other users of the asset keep their glow.
        renderer->Material();
        m_matToGlow = renderer->DrawnMaterial(0);
    }
    if (m_matToGlow) m_matToGlow->SetFloat(GLOW_PROPERTY, MinGlowVal);
    m_bGoUp = true;
    m_bGoDown = false;
}

void ShieldShaderGlow::Update() {
    // Speed counts one-way swings a second, so 0.5 takes two seconds from minimum to maximum.
    const float step = Time::DeltaTime() * Speed;
    if (m_bGoUp) {
        m_fTimer += step;
        if (m_fTimer >= 1.0f) {
            m_bGoUp = false;
            m_bGoDown = true;
        }
    }
    if (m_bGoDown) {
        m_fTimer -= step;
        if (m_fTimer <= 0.0f) {
            m_bGoDown = false;
            m_bGoUp = true;
        }
    }
    // The timer can overshoot its ends by part of a step, and the clamp keeps the glow within its
    // limits. From 1 to 3, a timer of 0.25 gives 1.5.
    m_fShaderVal = MinGlowVal + (MaxGlowVal - MinGlowVal) * std::clamp(m_fTimer, 0.0f, 1.0f);
    if (m_matToGlow) m_matToGlow->SetFloat(GLOW_PROPERTY, m_fShaderVal);
}
