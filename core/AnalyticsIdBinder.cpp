/*
 * Keeps one instance alive across scenes and has it set the analytics id once the client reports
 * that it is initialized.
 */
#include "core/AnalyticsIdBinder.h"

#include "core/MintaloomAnalyticsManager.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/World.h"

using namespace engine;

namespace Mintaloom {

void AnalyticsIdBinder::Awake() {
    // A duplicate removes its own object and returns before starting a second wait.
    if (Instance.IsAlive()) {
        Destroy(GetGameObject());
        return;
    }
    Instance = Ref<AnalyticsIdBinder>(this);
    DontDestroyOnLoad(GetGameObject());
    StartCoroutine(WaitForClientAndSetId());
}

Routine AnalyticsIdBinder::WaitForClientAndSetId() {
    co_await WaitUntil([] { return AnalyticsClient::IsInitialized(); });
    MintaloomAnalyticsManager::SetAnalyticsId();
}

}  // namespace Mintaloom
