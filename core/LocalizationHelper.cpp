/*
 * Fills the texts below an object once, in Awake, using each text's name as the key for
 * LanguageManager. The UI tables must therefore be loaded before the object wakes; a text whose
 * lookup comes back empty keeps its content.
 */
#include "core/LocalizationHelper.h"

#include "core/LanguageManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Zentor::Dino {

void LocalizationHelper::Describe(engine::TypeBuilder<LocalizationHelper>& type) {
    type.Field("m_lstTextsToIgnore", &LocalizationHelper::m_lstTextsToIgnore);
}

void LocalizationHelper::Awake() {
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(/*includeInactive=*/true)) {
        // Compares object identity, not names, so two texts with the same name can be ignored
        // separately. An empty reference in the list matches nothing.
        bool ignored = std::any_of(m_lstTextsToIgnore.begin(), m_lstTextsToIgnore.end(),
                                   [text](const engine::Ref<engine::Text>& ignore) { return ignore.Get() == text; });
        if (ignored) continue;
        const std::string& textKey = text->Name();
        std::string value = LanguageManager::GetUIContentFromKey(textKey);
        if (value.empty()) {
            engine::Debug::LogWarning(Name() + " :: LocalizationHelper :: No value found for key : " + textKey +
                                      " :: leaving it as is");
            continue;
        }
        text->SetText(value);
    }
}

}  // namespace Zentor::Dino
