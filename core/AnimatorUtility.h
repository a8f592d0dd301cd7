#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

// Hands a UI value (a slider's) to one float parameter of an animator.
class AnimatorUtility : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AnimatorUtility>& type);

    void SetFloat(float value);

    engine::Ref<engine::Animator> m_animator;
    std::string m_parameterName;
};
