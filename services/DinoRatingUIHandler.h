#pragma once

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/IDinoFeedbackManager.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// The rating popup: one to five stars, each a button with a star animation; submit becomes
// possible once a star is chosen.
class DinoRatingUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoRatingUIHandler>& type);

    static inline const std::string RATING_TITLE_KEY = "rating_title";
    static inline const std::string STAR_OUTLINE_ANIM = "star_outline";
    static inline const std::string STAR_BODY_ANIM = "star_body";
    static inline const std::string RATING_STARS_CLICKED_EVENT = "RatingStarsClicked";

    // Set in the template; the children of the stars' holder are the stars, in order.
    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Transform> ratingStarsParent;
    engine::Ref<engine::Text> titleText;

    std::vector<engine::Ref<engine::Button>> ratingButtons;
    std::vector<engine::Ref<engine::skeletal::SkeletonGraphic>> ratingGraphics;
    int currentRating = 0;

    void Initialize(engine::Ref<IDinoFeedbackManager> a_refManager);

    void OnRatingClick(int a_iRating);
    void OnSubmitButtonClicked();
    void OnCloseButtonClicked();
    void SetSubmitButtonState(bool a_bInteractable);

    // "03_star" for the third star.
    static std::string GetStarAnimName(int a_iRating);

private:
    void ChangeAnim(engine::skeletal::SkeletonGraphic* a_refGraphic, const std::string& a_strAnim);
    engine::Routine ChangeAnimAtEndOfFrame(engine::Ref<engine::skeletal::SkeletonGraphic> a_refGraphic,
                                           std::string a_strAnim);
    IDinoFeedbackManager* TakeManager();
    static void PlayButtonClick();

    engine::Ref<IDinoFeedbackManager> m_refManager;
};

}  // namespace Zentor::Dino
