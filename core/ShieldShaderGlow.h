#pragma once

#include "engine/assets/Material.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

// Swings the glow strength of its object's own material between a minimum and a maximum.
class ShieldShaderGlow : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShieldShaderGlow>& type);

    void Start() override;
    void Update() override;

    float MinGlowVal = 0;
    float MaxGlowVal = 0;
    float Speed = 0;
    bool m_bGoUp = false;
    bool m_bGoDown = false;
    std::shared_ptr<engine::Material> m_matToGlow;
    float m_fTimer = 0;
    float m_fShaderVal = 0;
};
