#pragma once

#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

namespace Zentor::Dino {

class DinoData;
class IDinoLockModeUI;

// The pronunciation panel as the UI driver sees it.
class IDinoPronunciationUI {
public:
    virtual ~IDinoPronunciationUI() = default;

    virtual engine::GameObject* PanelObject() const = 0;
    virtual void Init(IDinoLockModeUI* dinoLockModeUIManager, std::shared_ptr<DinoData> dinoData) = 0;
};

}  // namespace Zentor::Dino
