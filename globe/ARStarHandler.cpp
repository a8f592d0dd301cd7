/*
 * Switches the holder object off when a tracker is found and on again when all are lost. Both
 * methods are bound by name in Describe, and without a holder they do nothing.
 */
#include "globe/ARStarHandler.h"

#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void ARStarHandler::Describe(engine::TypeBuilder<ARStarHandler>& type) {
    type.Field("m_refHolder", &ARStarHandler::m_refHolder)
        .Method("OnTrackerFound", &ARStarHandler::OnTrackerFound)
        .Method("OnAllTrackersLost", &ARStarHandler::OnAllTrackersLost);
}

void ARStarHandler::OnTrackerFound() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(false);
}

void ARStarHandler::OnAllTrackersLost() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(true);
}

}  // namespace Zentor::Dino
