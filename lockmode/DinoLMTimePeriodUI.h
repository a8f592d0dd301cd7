#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "lockmode/IDinoLMTimePeriodUI.h"
#include "lockmode/IDinoLockModeUI.h"
#include "lockmode/InterfaceRef.h"

#include <memory>
#include <vector>

namespace Zentor::Dino {

class DinoData;
class DinoLMTimePeriodUIItem;

// The time-period panel: the period marks with the dinosaur's period selected; it slides up
// by its own height, narrates the period and slides down again on request.
class DinoLMTimePeriodUI : public engine::Component, public IDinoLMTimePeriodUI {
public:
    static void Describe(engine::TypeBuilder<DinoLMTimePeriodUI>& type);
    static constexpr float SLIDE_SPEED = 1.5f;

    std::vector<engine::Ref<DinoLMTimePeriodUIItem>> m_lstTimePeriodUIItems;
    std::shared_ptr<DinoData> m_refDinoData;
    InterfaceRef<IDinoLockModeUI> m_refManager;

    engine::GameObject* PanelObject() const override { return GetGameObject(); }
    void Init(IDinoLockModeUI* a_refManager, std::shared_ptr<DinoData> a_refDinoData) override;
    void RequestLerpOut() override;

private:
    // The first mark of that period, or none.
    DinoLMTimePeriodUIItem* GetItemFromTimePeriod() const;
    engine::Routine BringUIUp();
    engine::Routine LerpOut();
    engine::Routine Slide(engine::Vector2 start, engine::Vector2 goal);
};

}  // namespace Zentor::Dino
