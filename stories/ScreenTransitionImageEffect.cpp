/*
 * Draws the camera's frames through a mask material and moves the mask value over time. The value
 * is set at once or by a coroutine, and the render callback copies the mask fields into the
 * material before each blit, so a change shows with the next rendered frame.
 */
#include "stories/ScreenTransitionImageEffect.h"

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>

void ScreenTransitionImageEffect::Describe(engine::TypeBuilder<ScreenTransitionImageEffect>& type) {
    type.Field("maskValue", &ScreenTransitionImageEffect::maskValue)
        .Field("maskColor", &ScreenTransitionImageEffect::maskColor)
        .Field("maskTexture", &ScreenTransitionImageEffect::maskTexture)
        .Field("maskInvert", &ScreenTransitionImageEffect::maskInvert);
}

void ScreenTransitionImageEffect::Start() {
    shader = engine::Shader::Find(SHADER_NAME);
    if (!engine::Graphics::SupportsImageEffects() || shader == nullptr || !shader->IsSupported()) SetEnabled(false);
}

// The first frame rendered after the effect is enabled again builds a new material; until then
// GetMaterial gives null.
void ScreenTransitionImageEffect::OnDisable() { m_Material.reset(); }

void ScreenTransitionImageEffect::OnRenderImage(const engine::RenderTexture& source,
                                                const engine::RenderTexture& destination) {
    if (m_Material == nullptr) m_Material = std::make_unique<engine::Material>(SHADER_NAME);
    m_Material->SetColor("_MaskColor", maskColor);
    m_Material->SetFloat("_MaskValue", maskValue);
    m_Material->SetTextureName("_MaskTex", maskTexture != nullptr ? maskTexture->Name() : std::string());
    if (maskInvert) {
        m_Material->EnableKeyword("INVERT_MASK");
    } else {
        m_Material->DisableKeyword("INVERT_MASK");
    }
    engine::Graphics::Blit(source, destination, m_Material.get());
}

void ScreenTransitionImageEffect::SetTransitionEffectValue(float a_fAmount) { maskValue = a_fAmount; }

void ScreenTransitionImageEffect::StartTransitionEffect(float a_fValue, float a_fDuration) {
    // Two routines running together would both write maskValue, so the old one has to stop first.
    StopCoroutine(transitionRoutine);
    transitionRoutine = StartCoroutine(DoTransitionEffect(a_fValue, a_fDuration));
}

engine::Routine ScreenTransitionImageEffect::DoTransitionEffect(float a_fValue, float a_fDuration) {
    const float from = maskValue;
    float t = 0;
    while (t < 1) {
        // With a duration of 2 and frames of 0.5, t goes 0.25, 0.5, 0.75, 1. A duration of zero or
        // less adds 1 at once, which avoids the division and lands on the target in the first
        // step.
        t += a_fDuration > 0 ? engine::Time::DeltaTime() / a_fDuration : 1.0f;
        maskValue = from + (a_fValue - from) * std::clamp(t, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
}
