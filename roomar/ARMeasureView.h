#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "roomar/ARTabView.h"

#include <string>

namespace ARKitMode {

// The two measuring tabs, height and length: a world-space canvas laid against the side of
// the dinosaur's box and scaled to its length and height, with a slider whose handle the
// child looks at. A full dwell fills the slider to the dinosaur's size in 1.5 s, puts a label
// with the size above the dinosaur and says its size sentence. Each opening measures once.
class ARMeasureView : public ARTabView {
public:
    // The canvas's layout rectangle.
    static constexpr float CANVAS_WIDTH = 2732;
    static constexpr float CANVAS_HEIGHT = 2048;
    static constexpr float SIDE_GAP = 0.05f;
    static constexpr float FILL_SECONDS = 1.5f;
    static constexpr float GAZE_RAY_LENGTH = 1000;
    static constexpr int HELPER_AUDIO_MAX_COUNT = 4;
    static inline const std::string HANDLE_LAYER = "UI";
    static inline const std::string LABEL_TEMPLATE = "Text3DOnTopDino";

    // Set in the template (as "heightSlider" or "lengthSlider").
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> comparePanel;

    bool allowInteraction = false;
    bool doLeftAlign = true;
    bool completed = false;
    bool isMatching = false;
    RoutineSlot lerpTowardsMax;

    void InitView(std::shared_ptr<Zentor::Dino::DinoData> dinoData, DinoModelView* dinoModelView,
                  bool doLeftAlign) override;
    void HideView() override;

    void Start() override;
    void Update() override;

    void SetSliderUI();
    void OnSliderValueChange(float value);
    void ClearCompareItem();
    float PlayHelperAuido();
    // The label's text: metres as stored in a metric language, else whole feet (halves to
    // the even neighbour).
    static std::string SizeText(float metres);

    // What tells the two tabs apart.
    struct Traits {
        const char* name;             // the component, its template, its log lines
        const char* handleName;
        bool handleBoxShifted;  // the handle box is centred half its side to the right
        const char* voiceOver;
        const char* helperPrefKey;
        const char* sentenceSuffix;
        const char* doneLog;
        float Zentor::Dino::DinoData::*size;
        // The length tab: a flying dinosaur's scale spans its wingspan, facing the camera, and
        // the length on screen is logged.
        bool measuresLength;
    };

protected:
    explicit ARMeasureView(const Traits& traits) : m_traits(traits) {}
    virtual bool& PlayedHelperAudio() = 0;

private:
    engine::Routine LoadData();
    engine::Routine LerpTowardsMax();
    engine::Routine LoadMatchItems();
    void SetGazeRaycaster(bool own);

    const Traits& m_traits;
};

}  // namespace ARKitMode
