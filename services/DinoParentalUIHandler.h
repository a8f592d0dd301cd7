#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "services/IMintaloomParentalManager.h"
#include "services/IMintaloomParentalUIHandler.h"

#include <map>
#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoParentalDinoItem;

// The gate screen: a grown-up passes it by holding the required pictures together, each for
// three seconds, every one completed within half a second of the last.
class DinoParentalUIHandler : public engine::Component, public Mintaloom::IMintaloomParentalUIHandler {
public:
    static void Describe(engine::TypeBuilder<DinoParentalUIHandler>& type);

    static constexpr float TIME_TO_HOLD_BUTTON_TILL = 3.0f;
    static constexpr float TIME_TO_WAIT_FOR_OTHER_INPUT = 0.5f;
    static inline const std::string PARENTAL_SUCCESS_SFX_NAME = "parental-success";
    static inline const std::string PARENTAL_ERROR_SFX_NAME = "parental-dino-error";

    // Set in the template.
    engine::Ref<engine::GameObject> m_refCloseButton;
    std::vector<engine::Ref<DinoParentalDinoItem>> m_lstDinoParentalDinoItems;
    std::vector<int> m_lstIndexesToPressTogether;
    engine::Ref<engine::GameObject> m_refSkipBtn;

    // For each required index, whether its hold has completed; built at start.
    std::map<int, bool> m_dictIndexToCorrectDictionary;
    engine::RoutineHandle m_cWaitingForOtherInput;

    void Initialize(engine::Ref<Mintaloom::IMintaloomParentalManager> a_refManager, bool a_bShowCloseButton,
                    bool a_bShowBG) override;
    void Start() override;

    // Bound to the screen's buttons.
    void OnCloseClickedInUI();
    void OnSkipClicked();
    void OnHelpButtonClicked();

    // A picture completed its hold.
    void OnPressedItemForEntireDuration(int a_iIndex);
    bool AreAllRequiredItemsPressed() const;
    void MarkAllAsWrong();

private:
    // The manager to answer; an orphaned screen removes itself instead.
    Mintaloom::IMintaloomParentalManager* TakeManager();
    void Solve();
    engine::Routine WaitForOtherInput();
    static void PlayButtonClick();
    static void PlaySound(const std::string& a_strClipName);

    engine::Ref<Mintaloom::IMintaloomParentalManager> m_refManager;
};

}  // namespace Zentor::Dino
