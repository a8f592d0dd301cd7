#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

// The help popup: the support e-mail address and two support telephone numbers. A contact
// opens its link at once, after a parental gate, or not at all, as its opener asked.
class DinoHelpUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoHelpUI>& type);

    enum class AfterParentalActions { None = -1, Email = 0, USPhone = 1, INPhone = 2, GoToStore = 3 };

    // Below the gate, so the gate it opens is drawn and touched first.
    static constexpr int CANVAS_ORDER_WHILE_PARENTAL_SHOWN = 49;

    engine::Ref<Mintaloom::MintaloomParentalManager> m_refParentalManager;
    // Set in the template.
    engine::Ref<engine::Canvas> m_refHelpCanvas;
    bool m_bSkipParenntal = false;
    AfterParentalActions ActionToTakeAfterParental = AfterParentalActions::None;
    bool m_bOpenLinksOnClick = false;

    void Init(bool a_bSkipParental, bool a_bOpenLinksOnClick);
    void OnDestroy() override;

    // Bound in the template.
    void OnEmailClicked();
    void OnUSNumberClicked();
    void OnINNumberClicked();
    void OnCloseClicked();

private:
    void OnContactClicked(AfterParentalActions a_eAction);
    void TakeAction();
    void OnParentalSolved();
    void OnParentalClosed();
    void DropParental();
};

}  // namespace Zentor::Dino
