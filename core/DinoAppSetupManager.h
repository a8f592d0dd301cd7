#pragma once

#include "core/AppSetupStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace Zentor::Dino {

// Walks the set-up steps on every launch (language, login, grade, content sync) and loads the
// base scene after a successful sync. Each step's flow ends at once when it is already done.
class DinoAppSetupManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoAppSetupManager>& type);

    static inline engine::Ref<DinoAppSetupManager> Instance;

    AppSetupStates m_eCurrentAppSetupState = AppSetupStates::None;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeAppSetupState(AppSetupStates a_eState);
    void RemoveUIForCurrentSetupState();

    // Developer reset: the user record file, the configuration and every preference.
    static void ClearAllData();

private:
    void ShowLanguageSelection();
    void ShowLogin();
    void ShowGradeSelection();
    void SyncBundles();
    void ShowSyncScreen();

    void OnLanguageSelectionCompleted(bool a_bIsBackClicked, bool a_bIsChanged);
    void OnLoginFinished(bool a_bDidLogin);
    void OnGradeSelectionCompleted();
    void OnZentorDinoSyncCompleted(bool a_bIsSuccess, bool a_bIsBackClicked);

    // The running sync has no screen: a failure then opens the screen so the child can retry.
    bool m_bIsSilentSync = false;
};

}  // namespace Zentor::Dino
