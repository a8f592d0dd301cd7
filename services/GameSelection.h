#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace Mintaloom {
class MintaloomParentalManager;
}

namespace Zentor::Dino {

// The cross-promotion screen: one entry per app of the maker, a play button on this app's
// entry and a store button on every other one. Store links open behind the parental gate.
class GameSelection : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GameSelection>& type);

    static inline const std::string GAME_SELECTION_TEMPLATE_NAME = "GameSelection";

    // Set in the template; each entry has descendants "Name", "PlayNowButton" and
    // "DownloadButton". This app's entry is the one named `currentGameObjName` (any case).
    std::string currentGameObjName;
    std::vector<engine::Ref<engine::GameObject>> gameSelectionObjs;
    std::vector<std::string> iOSDownloadLinks;
    std::vector<std::string> androidDownloadLinks;

    static inline engine::Event<GameSelection> OnPlayButtonClick;
    static inline engine::Ref<engine::GameObject> currentScreen;

    static engine::GameObject* LoadGameSelectionScreen();
    static void UnloadGameSelectionScreen();

    void Start() override;
    void OnDestroy() override;
    void SetupGameSelectionObjects();

    void OnPlayNowClick();
    // Opens the link once a grown-up has passed the gate.
    void OnDownloadClick(const std::string& link);

private:
    void ForgetParental();
    void OnParentalSolved();
    void OnParentalClosed();

    engine::Ref<Mintaloom::MintaloomParentalManager> m_refParentalManager;
    std::string m_strLinkToOpen;
};

}  // namespace Zentor::Dino
