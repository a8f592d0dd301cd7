#pragma once

#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/assets/Material.h"
#include "engine/render/CameraPostEffect.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Shader;
class Sprite;
}  // namespace engine

// The masked full-screen transition of the story camera: each rendered frame goes through
// the shader "Hidden/ScreenTransitionImageEffect" with the mask colour, value, texture and the
// invert keyword. Where full-screen effects or the shader are missing it switches itself off.
class ScreenTransitionImageEffect : public engine::CameraPostEffect {
public:
    static void Describe(engine::TypeBuilder<ScreenTransitionImageEffect>& type);

    static inline const std::string SHADER_NAME = "Hidden/ScreenTransitionImageEffect";

    std::shared_ptr<engine::Shader> shader;
    float maskValue = 0;
    engine::Color maskColor{0, 0, 0, 1};
    std::shared_ptr<engine::Sprite> maskTexture;
    bool maskInvert = false;
    engine::RoutineHandle transitionRoutine;

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(const engine::RenderTexture& source, const engine::RenderTexture& destination) override;

    void SetTransitionEffectValue(float a_fAmount);
    // Stops a running transition and moves the value to `a_fValue` over `a_fDuration`.
    void StartTransitionEffect(float a_fValue, float a_fDuration);
    engine::Routine DoTransitionEffect(float a_fValue, float a_fDuration);

    // The material the frames went through, while the effect holds one.
    const engine::Material* GetMaterial() const { return m_Material.get(); }

private:
    std::unique_ptr<engine::Material> m_Material;
};
