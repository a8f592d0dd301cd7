#pragma once

#include "core/MarkerType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

class GlobeTutorialUIHandler;

// The driver of the scene "GlobeCheck": the tutorial, tracking of the two confirmation
// targets, and the first target found once scanning is allowed.
class GlobeCheckManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GlobeCheckManager>& type);

    static inline engine::Ref<GlobeCheckManager> Instance;

    engine::Ref<GlobeTutorialUIHandler> m_refGlobeTutorialUIHandler;
    // Found targets count only while set.
    bool m_bIsScanningAllowed = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowUI();
    void RemoveUI();
    void OnTrackerFound(const std::string& a_strMarker, MarkerType a_eType);
    void OnTrackerLost(const std::string& a_strMarker);
    void OnMarkerFound(MarkerType a_eType);
    void StartARScanning();
    void StopARScanning();
    void OnSkipButtonClicked();

private:
    engine::Routine StartRoutine();

    // A globe has been decided; the tester's skip no longer applies.
    bool m_bGlobeFound = false;
};

}  // namespace Zentor::Dino
