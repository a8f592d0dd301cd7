#pragma once

#include "core/DinoLanguages.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

class LanguageSelectionUI;

// The language flow: a parental gate, then the language list. Choosing another language
// switches texts and fonts at once; its content bundle is the caller's to load.
class LanguageSelectionHandler {
public:
    // (back clicked, language changed); raised once when the flow ends, after the screen went.
    static inline engine::Event<LanguageSelectionHandler, bool, bool> OnLanguageSelectionCompleted;

    // At set-up (true) only until the first set-up is done, then it completes at once.
    static void ShowLanguageSelection(bool isInitialSetup);
    // Ends the flow: switches the language when it changed, removes the screen, reports.
    static void OnLanguageSetupDone(bool isBackClicked, DinoLanguages language);
    // Stores the language (the previous one becomes the last language), switches texts and
    // fonts, refreshes localized texts and reports the choice to analytics.
    static void OnLanguageChangeTo(DinoLanguages language);
    // Opens the language screen, replacing an open one.
    static void OnFirstTimeUserParentalSolved();
    static void RemoveLanguageSelectionUI();

    // The open screen, or null.
    static LanguageSelectionUI* languageSelectionUI();

private:
    static void OnParentalSolved();
    static void OnParentalClosed();
    static void DropParental();
};

}  // namespace Zentor::Dino
