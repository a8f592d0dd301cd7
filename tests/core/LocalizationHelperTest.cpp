/*
 * Checks that LocalizationHelper, placed on a screen object, fills the texts below it by using
 * each child's object name as the key. The helper works when the build ends, so the children and
 * its ignore list must be complete by then.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class LocalizationHelperTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
        ClearCaptured();
    }

    // The text "authored" marks a label that nobody has localized, so a test can tell an untouched
    // text from a replaced one.
    static engine::Text* AddText(engine::GameObject* a_refParent, const std::string& a_strName, bool a_bActive = true) {
        engine::GameObject* object = engine::GameObject::Create(a_strName, a_refParent->GetTransform(), true);
        object->SetActive(a_bActive);
        auto* text = object->AddComponent<engine::Text>();
        text->SetText("authored");
        return text;
    }
};

TEST_F(LocalizationHelperTest, LocalizesEveryTextByItsObjectNameOnce) {
    engine::World::BeginBuild();
    engine::GameObject* screen = engine::GameObject::Create("Screen", nullptr, true);
    engine::Text* label = AddText(screen, "Label");
    engine::Text* hidden = AddText(screen, "hello_text", /*active=*/false);
    engine::Text* ignored = AddText(screen, "only_english");
    engine::Text* unknown = AddText(screen, "Unknown");
    auto* helper = screen->AddComponent<LocalizationHelper>();
    // Has to happen before EndBuild, because the helper reads the list when it wakes.
    helper->m_lstTextsToIgnore.emplace_back(ignored);
    engine::World::EndBuild();

    EXPECT_EQ(label->GetText(), "Label text");
    // Inactive children are localized too.
    EXPECT_EQ(hidden->GetText(), "Hello");
    EXPECT_EQ(ignored->GetText(), "authored");
    EXPECT_EQ(unknown->GetText(), "authored");
    std::vector<std::string> warnings = Lines(LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    // Only the last warning is compared, since the table lookup logs its own misses before the
    // helper adds this line.
    EXPECT_EQ(warnings.back(), "Screen :: LocalizationHelper :: No value found for key : Unknown :: leaving it as is");
    // An ignored text must not even be looked up.
    for (const std::string& warning : warnings) EXPECT_EQ(warning.find("only_english"), std::string::npos);

    LanguageManager::SetCurrentLanguage(DinoLanguages::Korean);
    LanguageManager::UpdateUIContent(DinoLanguages::Korean);
    LanguageManager::PropagateLanguageUpdate();
    EXPECT_EQ(label->GetText(), "Label text");
}

}  // namespace
