#pragma once

#include "engine/math/Vector3.h"
#include "roomar/ARTabView.h"

namespace ARKitMode {

// Free walk: the child taps the floor and the dinosaur walks, swims or flies there, with a
// marker where the tap landed.
class ARFreeWalkView : public ARTabView {
public:
    static inline const std::string OUTSIDE_SOUND = "click_outside_grid_sfx";
    static constexpr float TAP_RAY_LENGTH = 1000;
    // The marker's size: its template scale times this, shrunk for small dinosaurs.
    static constexpr float MARKER_SCALE = 0.08f;
    static constexpr float MARKER_MIN_SCALE = 0.029f;

    void InitView(std::shared_ptr<Zentor::Dino::DinoData> dinoData, DinoModelView* dinoModelView,
                  bool doLeftAlign) override;
    void HideView() override;

    void Start() override;
    void Update() override;

    void ShowTapFeedbackGO(const engine::Vector3& hitPoint, const engine::Vector3& a_vec3Normal);

private:
    engine::Routine LoadData();
};

}  // namespace ARKitMode
