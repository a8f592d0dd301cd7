#pragma once

#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

namespace Zentor::Dino {

class DinoData;
class IDinoLockModeUI;

// The intro panel as the UI driver sees it.
class IDinoLockModeIntroUI {
public:
    virtual ~IDinoLockModeIntroUI() = default;

    virtual engine::GameObject* PanelObject() const = 0;
    virtual void Init(std::shared_ptr<DinoData> dinoData, IDinoLockModeUI* dinoLockModeUIManager) = 0;
    virtual void RequestPlayRemoveAnimation() = 0;
};

}  // namespace Zentor::Dino
