#include "core/AnimatorUtility.h"

void AnimatorUtility::SetFloat(float value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(m_parameterName, value);
}
