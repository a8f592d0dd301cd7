#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Something that finishes later: a scene load, a web transfer, an asset release. Routines
// await it (`co_await op`, with op a std::shared_ptr<AsyncOperation>); code may also poll
// IsDone or add a completion callback. Completion happens once.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    // Callbacks run at completion; added after completion they run at once.
    void OnCompleted(std::function<void()> callback);

    // Marks the operation done and runs its callbacks. Routines awaiting it resume in the
    // routine step of a later frame, unless the completer resumes them itself.
    void Complete();

private:
    bool m_done = false;
    float m_progress = 0;
    std::vector<std::function<void()>> m_callbacks;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
