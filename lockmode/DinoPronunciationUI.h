#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "lockmode/IDinoLockModeUI.h"
#include "lockmode/IDinoPronunciationUI.h"
#include "lockmode/InterfaceRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoData;

// The pronunciation panel: the phonetic name lit syllable by syllable while each is spoken,
// then the whole name; a replay button starts it again.
class DinoPronunciationUI : public engine::Component, public IDinoPronunciationUI {
public:
    static void Describe(engine::TypeBuilder<DinoPronunciationUI>& type);
    static inline const std::string HIGHLIGHT_COLOR_TAG = "<color=#FFEF27>";

    engine::Ref<engine::Text> m_refPronunciationText;
    engine::Ref<engine::GameObject> m_refReplayButton;
    std::shared_ptr<DinoData> m_refDinoData;
    std::vector<std::string> m_arrPronunciationBreakDown;
    InterfaceRef<IDinoLockModeUI> m_refManager;

    engine::GameObject* PanelObject() const override { return GetGameObject(); }
    void Init(IDinoLockModeUI* a_refManager, std::shared_ptr<DinoData> a_refDinoData) override;
    void OnRepeatClicked();
    void ShowReplayButton();
    void HideReplayButton();

private:
    engine::Routine StartPronunciation();
    // The syllables in capitals, joined by "-", the one at `highlighted` coloured.
    std::string Syllables(int highlighted) const;
    void ShowText(const std::string& a_strText);

    engine::RoutineHandle m_refPronunciationRoutine;
};

}  // namespace Zentor::Dino
