/*
 * Hides the holder on a found tracker and shows it once all are lost, through methods that
 * Describe makes bindable by name. An unset or dead holder makes either call a no-op.
 */
#include "globe/ARTopUIHandler.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void ARTopUIHandler::Describe(engine::TypeBuilder<ARTopUIHandler>& type) {
    type.Field("m_refHolder", &ARTopUIHandler::m_refHolder)
        .Method("OnTrackerFound", &ARTopUIHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &ARTopUIHandler::OnAllTrackersLost);
}

void ARTopUIHandler::OnTrackerFound() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(false);
}

void ARTopUIHandler::OnAllTrackersLost() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(true);
}

}  // namespace Zentor::Dino
