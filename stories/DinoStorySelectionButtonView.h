#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stories/StoryLoadData.h"

#include <optional>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zentor::Dino {

class DinoStoryView;

// One story's button on the selection screen: its title, and a badge with its status
// (completed, or coming soon for an entry that cannot be played).
class DinoStorySelectionButtonView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStorySelectionButtonView>& type);

    // Set in the template.
    engine::Ref<engine::Button> storySelectionBtn;
    engine::Ref<engine::Text> storyNameText;
    engine::Ref<engine::GameObject> storyStatusBadge;
    engine::Ref<engine::Text> storyStatusText;

    engine::Ref<DinoStoryView> dinoStoryView;
    std::optional<StoryLoadData> storyLoadData;

    // No entry, or one that cannot be played: disabled, coming soon.
    void InitChapterSelectionView(DinoStoryView* a_refView, const StoryLoadData* a_refEntry, int a_iStoryNo);
    // Behind the login gate.
    void OnStorySelected();
    // The badge says the story was completed.
    void OnStoryComplete();
    void ShowLoginRequiredToPlayPopup();

    // Where the completion mark of a story is stored: under its first scene's StoryName, as
    // the story flow stores it under the StoryName of the scene that ended it.
    static bool IsStoryCompleted(const StoryLoadData& a_refEntry);
};

}  // namespace Zentor::Dino
