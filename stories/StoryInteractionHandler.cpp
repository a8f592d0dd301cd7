#include "stories/StoryInteractionHandler.h"

#include "stories/CutObjData.h"
#include "stories/SceneActionView.h"

namespace Zentor::Dino {

void StoryInteractionHandler::Init(InteractionHandlerSetup a_refSetup) { m_setup = std::move(a_refSetup); }

void StoryInteractionHandler::EnableInteraction(bool a_bEnable, bool /*a_bShowHighlight*/,
                                                SceneActionView* a_refSceneActionView) {
    if (m_setup.record != nullptr && !m_setup.record->AllowInteraction) return;
    m_bIsInteractable = a_bEnable;
    if (a_bEnable && a_refSceneActionView != nullptr) {
        m_refSceneActionView = engine::Ref<SceneActionView>(a_refSceneActionView);
    }
}

void StoryInteractionHandler::ResetToStart(bool /*a_bAlways*/) {}

void StoryInteractionHandler::SetToEndPosition() {}

void StoryInteractionHandler::ResetInteractionUI() {}

void StoryInteractionHandler::ShowHighlight(bool /*a_bShow*/) {}

bool StoryInteractionHandler::AllEndPositionReached() const { return true; }

int StoryInteractionHandler::ReachedNextActionId() const { return -1; }

void StoryInteractionHandler::ReportSuccess() {
    const InteractbleData* record = m_setup.record.get();
    if (record == nullptr) return;
    bool heard = true;
    switch (m_setup.kind) {
        case InteractionType::DRAG:
        case InteractionType::CLICK:
        case InteractionType::DRAG_MULTIPLE:
            heard = record->NextActionId != -1;
            break;
        case InteractionType::CUT:
            if (const auto* cut = dynamic_cast<const CutObjData*>(record); cut != nullptr && cut->NoOfItemsToCut <= 0) {
                heard = record->NextActionId != -1;
            }
            break;
        default:
            break;
    }
    if (heard && m_setup.onSuccess) m_setup.onSuccess(*record, m_setup.kind);
}

void StoryInteractionHandler::ReportFailure() {
    if (m_setup.record != nullptr && m_setup.onFailure) m_setup.onFailure(*m_setup.record, m_setup.kind);
}

}  // namespace Zentor::Dino
