#pragma once

#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

namespace Zentor::Dino {

class DinoData;
class IDinoLockModeUI;

// The time-period panel as the UI driver sees it.
class IDinoLMTimePeriodUI {
public:
    virtual ~IDinoLMTimePeriodUI() = default;

    virtual engine::GameObject* PanelObject() const = 0;
    virtual void Init(IDinoLockModeUI* dinoLockModeUIManager, std::shared_ptr<DinoData> dinoData) = 0;
    virtual void RequestLerpOut() = 0;
};

}  // namespace Zentor::Dino
