/*
 * Checks the content of the account screens against the code that uses it. Each listed template is
 * loaded, validated and walked node by node, and the text keys found on the way are looked up in
 * the English table. The language list is then checked for its pictures and names.
 */
#include "tests/services/AccountFixture.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"

#include <functional>

namespace {

// Kept by hand: a template that is not listed here is not checked.
const std::vector<std::string> kTemplates = {
    "dino-login-ui-phone",          "dino-login-ui-ipad",          "login-required-popup-phone",
    "login-required-popup-ipad",    "dino-language-selection-ui",  "language_selection_item_ui",
    "dino-grade-selection-ui",      "dino-settings-panel-ui-ipad", "dino-settings-panel-ui-phone",
    "dino-help-ui-popup-phone",     "dino-help-ui-popup-ipad"};

class AccountContentTest : public AccountFixture {};

TEST_F(AccountContentTest, EveryScreenBuildsAndEveryTextKeyIsInTheEnglishTable) {
    Zentor::Dino::GameConfig::GameConfigData();
    auto hasKey = [](const std::string& a_strKey) {
        return Zentor::Dino::LanguageManager::DictUIContent_ENGLISH().Find(a_strKey) != nullptr;
    };
    for (const std::string& name : kTemplates) {
        SCOPED_TRACE(name);
        auto asset = engine::Resources::Load<engine::TemplateAsset>(name);
        // Fatal, so a missing template ends the whole test; the checks further down only record a
        // failure and go on.
        ASSERT_NE(asset, nullptr);
        for (const std::string& error : engine::TemplateBuilder::CheckTemplate(*asset)) ADD_FAILURE() << error;
        // A std::function rather than auto, because the lambda has to call itself for the
        // children.
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& a_jNode) {
            for (const auto& component : a_jNode.value("components", engine::Json::array())) {
                // A text component without a key passes, as it has nothing to look up.
                if (component.value("type", "") == "LocalizationText" && component.contains("key")) {
                    EXPECT_TRUE(hasKey(component["key"].get<std::string>())) << component["key"];
                }
                for (const auto& item : component.value("m_lstItemsToShow", engine::Json::array())) {
                    EXPECT_TRUE(hasKey(item["GradeTextKey"].get<std::string>())) << item["GradeTextKey"];
                }
            }
            for (const auto& child : a_jNode.value("children", engine::Json::array())) walk(child);
        };
        walk(asset->Root());
    }
    // The language list names a picture and a name for every language.
    for (const auto& item : Zentor::Dino::LanguageManager::languageItems()->languageSelectionItems) {
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(item.SpriteName), nullptr) << item.SpriteName;
        EXPECT_TRUE(hasKey(item.LanguageNameKey)) << item.LanguageNameKey;
    }
}

}  // namespace
