#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "lockmode/IDinoLockModeIntroUI.h"
#include "lockmode/IDinoLockModeUI.h"
#include "lockmode/InterfaceRef.h"

#include <memory>
#include <string>

namespace Zentor::Dino {

class DinoData;

// The intro panel: the dinosaur's first introduction line with its name emphasised, played
// in and out by its animator and narrated in between.
class DinoLockModeIntroUI : public engine::Component, public IDinoLockModeIntroUI {
public:
    static void Describe(engine::TypeBuilder<DinoLockModeIntroUI>& type);
    static inline const std::string TITLE_EMPHASIS_OPEN = "<color=#FFEF27><i><b>";
    static inline const std::string TITLE_EMPHASIS_CLOSE = "</b></i></color>";

    engine::Ref<engine::Text> m_refIntroText;
    engine::Ref<engine::Text> m_refIntroText2;
    engine::Ref<engine::Animator> m_refAnimator;
    InterfaceRef<IDinoLockModeUI> m_refManager;

    engine::GameObject* PanelObject() const override { return GetGameObject(); }
    void Init(std::shared_ptr<DinoData> dinoData, IDinoLockModeUI* a_refManager) override;
    void RequestPlayRemoveAnimation() override;

    // Every exact occurrence of the title emphasised; an empty title changes nothing.
    static std::string EmphasiseTitle(const std::string& a_strLine, const std::string& a_strTitle);

private:
    engine::Routine DoIntroAnimAndPlayAudio();
    engine::Routine PlayRemoveAnimation();
    // Fires the trigger and waits for the state it leads to.
    engine::Routine PlayAnimatorState(std::string a_strTrigger);
};

}  // namespace Zentor::Dino
