/*
 * Shows a gate screen, or lets a skippable request through when the last solve is recent enough,
 * and reports the outcome by event. The screen receives the manager in Initialize and answers
 * through OnParentalSolved or OnCloseClickedInUI. The solve time is shared by all gates, so
 * solving one opens the window for the others too.
 */
#include "services/MintaloomParentalManager.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "services/IMintaloomParentalUIHandler.h"
#include "services/ServiceObject.h"

namespace Mintaloom {

MintaloomParentalManager* MintaloomParentalManager::Create() {
    return ServiceObject::Create<MintaloomParentalManager>("MintaloomParentalManager");
}

std::optional<double>& MintaloomParentalManager::LastSolveTime() {
    static engine::StaticState<std::optional<double>> lastSolve;
    return *lastSolve;
}

void MintaloomParentalManager::ReleaseUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

bool MintaloomParentalManager::IsParentalAllowed() const {
    const std::optional<double>& lastSolve = LastSolveTime();
    if (!lastSolve.has_value()) return true;
    // The limit itself still counts as inside the window: after a solve at 100 s, a skippable
    // request at 400 s passes and one at 401 s gets the screen.
    return engine::Time::RealtimeSinceStartup() - *lastSolve > SKIP_PARENTAL_WINDOW_SECONDS;
}

void MintaloomParentalManager::ShowParental(const std::string& templateName, bool showCloseButton, bool isSkipable,
                                            bool showBG) {
    m_strParentalTemplateName = templateName;
    if (m_refGOParentalUI.IsAlive()) {
        engine::Debug::LogWarning(
            "One instance of parental is already loaded. Unload that, or let it finish it work before you call me "
            "again");
        return;
    }
    // The event is raised inside this call, so listeners must be attached before ShowParental is
    // called.
    if (isSkipable && !IsParentalAllowed()) {
        // The window runs from the last real solve: a pass never moves it.
        ParentalSolved.Invoke();
        RemoveParentalUI();
        ReleaseUnusedAssets();
        return;
    }
    engine::GameObject* screen = engine::Instantiate(templateName);
    if (screen == nullptr) return;
    // Stored before Initialize, so an answer given from inside that call can already remove the
    // screen.
    m_refGOParentalUI = engine::Ref<engine::GameObject>(screen);
    auto* handler = screen->GetComponent<IMintaloomParentalUIHandler>();
    if (handler == nullptr) return;
    m_refParentalUI = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(handler));
    handler->Initialize(engine::Ref<IMintaloomParentalManager>(this), showCloseButton, showBG);
}

void MintaloomParentalManager::OnParentalSolved() {
    ParentalSolved.Invoke();
    RemoveParentalUI();
    // Written after the event: a listener that calls IsParentalAllowed while handling
    // ParentalSolved still gets the answer from before this solve.
    LastSolveTime() = engine::Time::RealtimeSinceStartup();
    ReleaseUnusedAssets();
}

void MintaloomParentalManager::OnCloseClickedInUI() {
    ParentalClosed.Invoke();
    RemoveParentalUI();
    ReleaseUnusedAssets();
}

void MintaloomParentalManager::RemoveParentalUI() {
    if (engine::GameObject* screen = m_refGOParentalUI.Get()) engine::Destroy(screen);
    m_refGOParentalUI.Reset();
    m_refParentalUI.Reset();
}

}  // namespace Mintaloom
