/*
 * Passes a float on to a named animator parameter, and registers the setter and its two settings
 * by name; without a live animator the value is dropped.
 */
#include "core/AnimatorUtility.h"

#include "engine/scene/FieldCodec.h"

void AnimatorUtility::Describe(engine::TypeBuilder<AnimatorUtility>& type) {
    type.Field("m_animator", &AnimatorUtility::m_animator)
        .Field("m_parameterName", &AnimatorUtility::m_parameterName)
        .Method("SetFloat", &AnimatorUtility::SetFloat);
}

void AnimatorUtility::SetFloat(float value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(m_parameterName, value);
}
