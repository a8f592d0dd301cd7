#include "globe/ARStarHandler.h"

namespace Zentor::Dino {

void ARStarHandler::OnTrackerFound() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(false);
}

void ARStarHandler::OnAllTrackersLost() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(true);
}

}  // namespace Zentor::Dino
