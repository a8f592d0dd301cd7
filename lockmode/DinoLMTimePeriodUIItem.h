#pragma once

#include "core/DinoTimePeriod.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// One period mark of the time-period panel; its selected look shows the dinosaur's period.
class DinoLMTimePeriodUIItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoLMTimePeriodUIItem>& type);

    DinoTimePeriod m_eDinoTimePeriod = DinoTimePeriod::None;
    engine::Ref<engine::GameObject> m_refSelectedToggle;

    DinoTimePeriod TimePeriod() const { return m_eDinoTimePeriod; }
    void ShowSelectedToggle();

    void Awake() override;
};

}  // namespace Zentor::Dino
