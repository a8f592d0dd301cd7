#pragma once

#include <memory>
#include <string>

namespace Zentor::Dino {

class SceneActionData;

// A story record's reference to a scene record: by resource path, as content writes it, or to
// a scene made in code. A scene made in code is held weakly, so scenes that refer to one
// another do not keep each other alive; its owner keeps it.
class SceneActionDataRef {
public:
    SceneActionDataRef() = default;
    // Implicit: a record may be handed a scene directly.
    SceneActionDataRef(const std::shared_ptr<SceneActionData>& a_refScene);  // NOLINT(google-explicit-constructor)

    static SceneActionDataRef FromPath(std::string a_strPath);

    // The scene, loaded by its path when needed; null for none, or when its path names no
    // scene asset.
    std::shared_ptr<SceneActionData> Get() const;
    // Whether a scene is named at all (found or not).
    bool IsSet() const;
    // How the JSON form writes it: the path, else the named scene's own resource path or
    // name; empty for none.
    std::string WrittenPath() const;

    bool operator==(const SceneActionDataRef& a_refOther) const;

private:
    std::string m_strPath;
    std::weak_ptr<SceneActionData> m_refScene;
};

}  // namespace Zentor::Dino
