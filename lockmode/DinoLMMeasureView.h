#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lockmode/LMTitleTabView.h"

#include <string>

namespace Zentor::Dino {

// The two measuring tabs of the first mode, height and length: a slider bar laid along the
// dinosaur as the close-up's camera sees it. After an arrow hint the child drags the handle
// to the far end; the tab then shows the record's comparison sentence, says it, fills the bar
// with match pictures and reports itself complete a second after the sentence.
class DinoLMMeasureView : public LMTitleTabView {
public:
    // The bar's length on the canvas is a multiple of this.
    static constexpr float BAR_STEP = 64;
    static constexpr float BAR_THICKNESS = 100;
    static constexpr float CANVAS_HEIGHT = 2048;
    static constexpr float HINT_DISTANCE = 0.5f;
    static constexpr float HINT_MOVE_SECONDS = 0.5f;
    static constexpr int HINT_CYCLES = 2;
    static constexpr float SENTENCE_DELAY_SECONDS = 0.7f;
    static constexpr float AFTER_SENTENCE_SECONDS = 1.0f;

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> comparePanel;

    bool allowInteraction = false;
    float perCompareItemSize = 0;
    float noOfCompareItems = 0;

    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void SetTitleText(const std::string& msg);
    void OnSliderValueChange(float value);
    void SetSliderUI();
    void ClearCompareItem();
    void PlayHelperAuido();

    // A length on the screen, in canvas units, rounded up to the bar's next step: an exact
    // multiple gains a whole step.
    static float BarLength(float a_fCanvasLength);

    // What tells the two tabs apart.
    struct Traits {
        const char* name;
        const char* loadLog;
        const char* helperPrefKey;
        const char* sentenceSuffix;
        const char* matchItemTemplate;
        bool measuresLength;
    };

protected:
    explicit DinoLMMeasureView(const Traits& a_refTraits) : m_traits(a_refTraits) {}
    virtual bool& PlayedHelperAudio() = 0;

    void Prepare() override;

private:
    engine::Routine LoadData();
    engine::Routine AnimateArrowHandle();
    engine::Routine LoadMatchItems();
    engine::Routine MoveHandle(engine::Transform* a_refHandle, engine::Vector3 a_vFrom, engine::Vector3 a_vTo);

    bool Flying() const;
    float Measure() const;
    int IconCount() const;
    std::string Sentence() const;
    std::string IconName() const;
    std::string ModeTitle() const;
    std::string HelperVoiceOver() const;
    // The bar's position for its start corner's point on the screen.
    engine::Vector2 BarPosition(engine::Vector2 a_vStartOnScreen, float a_fScale) const;
    engine::Vector2 PanelOffset() const;
    // Moves a packed picture so that it lines up in its item.
    void AlignPicture(engine::Image* a_refPicture) const;

    const Traits& m_traits;
};

}  // namespace Zentor::Dino
