#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Zentor::Dino {

// The card naming the dinosaur to find: its picture, its name and, for debug testers, its
// markers.
class DinoToFindUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoToFindUI>& type);

    // Set in the template; the debug text is optional.
    engine::Ref<engine::Image> m_refDinoImageHolder;
    engine::Ref<engine::Text> m_refDinoNameText;
    engine::Ref<engine::Text> m_refDebugMarkerText;

    // The texts come from the record of the model key; `title` is not read.
    void Init(const std::string& a_strDinoKey, const std::string& title);
};

}  // namespace Zentor::Dino
