#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/IMintaloomParentalManager.h"

#include <optional>
#include <string>

namespace Mintaloom {

// The parental gate. Each flow that asks makes one (Create) and holds it through a Ref until
// it answers; the answer comes as ParentalSolved or ParentalClosed, raised before the gate's
// screen goes. After a solve, skippable requests pass without a screen for 300 s.
class MintaloomParentalManager : public IMintaloomParentalManager {
public:
    static constexpr double SKIP_PARENTAL_WINDOW_SECONDS = 300;

    // A gate on an object of its own, kept across loads; destroying that object ends it.
    static MintaloomParentalManager* Create();

    engine::Event<MintaloomParentalManager> ParentalSolved;
    engine::Event<MintaloomParentalManager> ParentalClosed;

    // The gate screen template last asked for, the open screen and its handler.
    std::string m_strParentalTemplateName;
    engine::Ref<engine::GameObject> m_refGOParentalUI;
    engine::Ref<engine::Component> m_refParentalUI;

    void ShowParental(const std::string& templateName, bool showCloseButton, bool isSkipable, bool showBG);

    // True when a gate must be shown even to a skippable request: never solved in this run,
    // or the last solve lies more than 300 s back on the monotonic clock.
    bool IsParentalAllowed() const;
    bool IsParentalUIShown() const { return m_refGOParentalUI.IsAlive(); }

    void OnParentalSolved() override;
    void OnCloseClickedInUI() override;
    void RemoveParentalUI();

private:
    // Monotonic seconds of the last solve of any gate in this run; empty until one is solved.
    static std::optional<double>& LastSolveTime();
    static void ReleaseUnusedAssets();
};

}  // namespace Mintaloom
