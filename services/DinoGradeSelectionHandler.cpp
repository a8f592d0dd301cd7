/*
 * Runs the grade question from parental gate to screen to stored preference. ShowGradeSelection
 * ends at once if a grade is known; otherwise the gate's solved event opens the screen, and the
 * screen's choice comes back through OnGradeSelectedInUI. The steps share one GradeFlowState,
 * which holds the grade and references to the gate and the screen. OnGradeSelectionCompleted can
 * be invoked inside ShowGradeSelection, so listeners have to subscribe before calling it.
 */
#include "services/DinoGradeSelectionHandler.h"

#include "core/DinoMiscConstants.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/Prefs.h"
#include "services/DinoGradeSelectionUI.h"
#include "services/MintaloomParentalManager.h"
#include "services/ServiceObject.h"

#include <any>

namespace Zentor::Dino {
namespace {

struct GradeFlowState {
    // Needed beside the grade, because Grade_None is also what a missing preference gives and so
    // cannot show whether the preference was read.
    bool initialized = false;
    DinoGrade grade = DinoGrade::Grade_None;
    engine::Ref<Mintaloom::MintaloomParentalManager> parentalManager;
    engine::Ref<DinoGradeSelectionUI> gradeSelectionUI;
};

GradeFlowState& State() {
    static engine::StaticState<GradeFlowState> fresh;
    GradeFlowState& state = *fresh;
    // The preference is read once for each fresh state; after that the grade in memory counts, and
    // a preference changed elsewhere goes unnoticed.
    if (!state.initialized) {
        state.initialized = true;
        state.grade = static_cast<DinoGrade>(engine::Prefs::GetInt(DinoGradeSelectionHandler::DINO_GRADE_INDEX_PREF_NAME,
                                                                   static_cast<int>(DinoGrade::Grade_None)));
    }
    return state;
}

const engine::StaticReset kOnGradeSelectionCompleted(DinoGradeSelectionHandler::OnGradeSelectionCompleted);

}  // namespace

DinoGrade DinoGradeSelectionHandler::Grade() { return State().grade; }

DinoGradeSelectionUI* DinoGradeSelectionHandler::GradeSelectionUI() { return State().gradeSelectionUI.Get(); }

void DinoGradeSelectionHandler::ShowGradeSelection(bool showBackButton) {
    GradeFlowState& state = State();
    if (state.grade != DinoGrade::Grade_None) {
        OnGradeSelectionCompleted.Invoke();
        return;
    }
    if (!state.parentalManager.IsAlive()) state.parentalManager = Mintaloom::MintaloomParentalManager::Create();
    // Taken once, because a skippable gate can answer inside ShowParental, and the handlers then
    // drop it. Nothing may use the gate after that call.
    Mintaloom::MintaloomParentalManager* gate = state.parentalManager.Get();
    gate->ParentalSolved.Subscribe(&DinoGradeSelectionHandler::OnParentalSolved);
    gate->ParentalClosed.Subscribe(&DinoGradeSelectionHandler::OnParentalClosed);
    gate->ShowParental(DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME(), showBackButton, true, true);
}

void DinoGradeSelectionHandler::DropParental() { ServiceObject::Destroy(State().parentalManager); }

// The grade stays Grade_None, so the next ShowGradeSelection asks again.
void DinoGradeSelectionHandler::OnParentalClosed() {
    DropParental();
    OnGradeSelectionCompleted.Invoke();
}

void DinoGradeSelectionHandler::OnParentalSolved() {
    DropParental();
    GradeFlowState& state = State();
    // An open screen is kept as it is; its own Done button ends the flow, so no event is due here.
    if (state.gradeSelectionUI.IsAlive()) return;
    engine::GameObject* screen = engine::Instantiate(DinoMiscConstants::DINO_GRADE_SELECTION_TEMPLATE_NAME);
    DinoGradeSelectionUI* ui = screen != nullptr ? screen->GetComponent<DinoGradeSelectionUI>() : nullptr;
    if (ui == nullptr) {
        // Without a screen the flow still ends, with no grade stored.
        if (screen != nullptr) engine::Destroy(screen);
        OnGradeSelectionCompleted.Invoke();
        return;
    }
    // From here on RemoveGradeSelectionUI can find the screen, and another solved gate will not
    // open a second one.
    state.gradeSelectionUI = engine::Ref<DinoGradeSelectionUI>(ui);
    ui->Init();
}

void DinoGradeSelectionHandler::RemoveGradeSelectionUI() {
    GradeFlowState& state = State();
    if (DinoGradeSelectionUI* ui = state.gradeSelectionUI.Get()) engine::Destroy(ui->GetGameObject());
    // Cleared at once, so GradeSelectionUI gives null and a new screen can open. With no screen
    // open the whole call does nothing harmful to the flow.
    state.gradeSelectionUI.Reset();
}

void DinoGradeSelectionHandler::OnGradeSelectedInUI(int a_iGradeIndex) {
    GradeFlowState& state = State();
    // Set first, so listeners to the event at the end already read the new value from Grade. The
    // same number goes into the preference: index 2 is stored as 2 and cast back to the grade with
    // value 2 by State.
    state.grade = static_cast<DinoGrade>(a_iGradeIndex);
    Mintaloom::MintaloomAnalyticsManager::Register("Grade", std::any(ToString(state.grade)));
    engine::Prefs::SetInt(DINO_GRADE_INDEX_PREF_NAME, a_iGradeIndex);
    RemoveGradeSelectionUI();
    OnGradeSelectionCompleted.Invoke();
}

}  // namespace Zentor::Dino
