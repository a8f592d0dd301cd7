#include "globe/ARTopUIHandler.h"

namespace Zentor::Dino {

void ARTopUIHandler::OnTrackerFound() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(false);
}

void ARTopUIHandler::OnAllTrackersLost() {
    if (engine::GameObject* holder = m_refHolder.Get()) holder->SetActive(true);
}

}  // namespace Zentor::Dino
