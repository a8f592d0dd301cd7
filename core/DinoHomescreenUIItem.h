#pragma once

#include "core/DinoGameStates.h"
#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

class DinoHomescreenUIHandler;

// One animated item of the home screen: idles in one loop, then at the end of a cycle plays
// a transition into its other loop, alternating with random pauses.
class DinoHomescreenUIItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoHomescreenUIItem>& type);

    static inline const std::string NAME_HOLDER_OBJECT_NAME = "name-holder";

    // Set in the template: the mode it opens and its skeleton.
    DinoGameStates GameState = DinoGameStates::None;
    engine::Ref<engine::skeletal::SkeletonGraphic> m_refItemSkeleton;

    engine::Ref<DinoHomescreenUIHandler> m_refManager;
    bool m_bKeepAnimating = false;
    engine::Ref<engine::GameObject> m_refNameHolder;

    void Init(DinoHomescreenUIHandler* a_refManager);

    // Bound to the item's button.
    void OnButtonClicked();

private:
    engine::Routine AnimateItem();
    engine::Routine GoToFirstAnimationAndLoopForRandomTime();
    engine::Routine GoToSecondAnimationAndLoopForRandomTime();
    // One-shot transition into a loop, the loop for a while, then to the end of its cycle.
    engine::Routine GoToAnimationAndLoopForRandomTime(const char* a_strTransition, const char* a_strLoop,
                                                      const char* a_strLoopFallback, float a_fMinWait,
                                                      float a_fMaxWait);
};

}  // namespace Zentor::Dino
