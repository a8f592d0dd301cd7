#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace engine {
class Text;
}

namespace Zentor::Dino {

// Localizes, once when created, every canvas text below its object, taking each text
// object's name as the UI text key. It does not follow later language changes.
class LocalizationHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationHelper>& type);

    std::vector<engine::Ref<engine::Text>> m_lstTextsToIgnore;

    void Awake() override;
};

}  // namespace Zentor::Dino
