#pragma once

#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// A requested scene load or unload; it completes in the scene-operation step (10) of a frame.
class SceneOperation : public AsyncOperation {
public:
    enum class Kind { Load, Unload };

    SceneOperation(Kind kind, std::string sceneName, LoadSceneMode mode)
        : m_kind(kind), m_sceneName(std::move(sceneName)), m_mode(mode) {}

    Kind GetKind() const { return m_kind; }
    const std::string& SceneName() const { return m_sceneName; }
    LoadSceneMode Mode() const { return m_mode; }
    // A load whose scene file was missing or did not build.
    bool Failed() const { return m_failed; }
    void SetFailed() { m_failed = true; }

private:
    Kind m_kind;
    std::string m_sceneName;
    LoadSceneMode m_mode;
    bool m_failed = false;
};

using SceneOperationPtr = std::shared_ptr<SceneOperation>;

}  // namespace engine
