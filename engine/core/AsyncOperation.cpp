/*
 * Runs completion callbacks once, in the order they were added.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (m_done) {
        callback();
    } else {
        m_callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    if (m_done) return;
    m_done = true;
    // With m_done already set, a callback that adds another runs it at once, leaving this list
    // untouched.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace engine
