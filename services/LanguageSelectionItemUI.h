#pragma once

#include "core/DinoLanguages.h"
#include "core/LanguageSelectionItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zentor::Dino {

class LanguageSelectionUI;

// One language on the language screen: its picture and name, a highlight while chosen and
// a tick on the language in use.
class LanguageSelectionItemUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LanguageSelectionItemUI>& type);

    // Set in the item template.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::GameObject> tickObject;
    engine::Ref<engine::Text> nameTxt;

    LanguageSelectionItem languageSelectionItem;
    engine::Ref<LanguageSelectionUI> languageSelectionUI;

    DinoLanguages DinoLanguage() const { return languageSelectionItem.dinoLanguage; }

    void Init(const LanguageSelectionItem& a_refItem, LanguageSelectionUI* a_refScreen);
    void Setup();
    void SetAsSelected(bool a_bSelected);
    float GetFontSize() const;
    void SetFontSize(float a_fSize);
    void OnSelectedLanguageItem();
};

}  // namespace Zentor::Dino
