#pragma once

#include "core/DinoGrade.h"
#include "engine/core/Event.h"

#include <string>

namespace Zentor::Dino {

class DinoGradeSelectionUI;

// The grade flow: asked only while no grade is stored, behind a skippable parental gate.
class DinoGradeSelectionHandler {
public:
    static inline const std::string DINO_GRADE_INDEX_PREF_NAME = "DinoTempGradeIndex";

    // Raised once when the flow ends: a grade chosen, the gate closed, or a grade stored.
    static inline engine::Event<DinoGradeSelectionHandler> OnGradeSelectionCompleted;

    static void ShowGradeSelection(bool showBackButton);
    // Stores the grade and reports it; the screen goes before the event.
    static void OnGradeSelectedInUI(int a_iGradeIndex);
    static void RemoveGradeSelectionUI();

    // The grade read from the preference on first use, or the one chosen since.
    static DinoGrade Grade();
    // The open screen, or null.
    static DinoGradeSelectionUI* GradeSelectionUI();

private:
    static void OnParentalSolved();
    static void OnParentalClosed();
    static void DropParental();
};

}  // namespace Zentor::Dino
