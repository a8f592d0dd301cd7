/*
 * Keeps a mark's selected look hidden until the panel asks for it. Awake switches the look off, so
 * ShowSelectedToggle has to run after it for the mark to stay lit.
 */
#include "lockmode/DinoLMTimePeriodUIItem.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void DinoLMTimePeriodUIItem::Describe(engine::TypeBuilder<DinoLMTimePeriodUIItem>& type) {
    type.Field("m_eDinoTimePeriod", &DinoLMTimePeriodUIItem::m_eDinoTimePeriod)
        .Field("m_refSelectedToggle", &DinoLMTimePeriodUIItem::m_refSelectedToggle);
}

void DinoLMTimePeriodUIItem::Awake() {
    if (engine::GameObject* selected = m_refSelectedToggle.Get()) selected->SetActive(false);
}

void DinoLMTimePeriodUIItem::ShowSelectedToggle() {
    if (engine::GameObject* selected = m_refSelectedToggle.Get()) selected->SetActive(true);
}

}  // namespace Zentor::Dino
