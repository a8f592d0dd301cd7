#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>

namespace Zentor::Dino {

// One tab button of a mode view (the weight tab's answer buttons too): a localized label, one
// click action, and a larger scale while it is the highlighted one.
class CustomTabButtonView : public engine::Component {
public:
    engine::Ref<engine::Image> m_refButtonImage;

    // The text comes already localized.
    void Init(const std::string& text, std::function<void()> onClickCallback);
    void HighlightButton(bool doHighlight);

private:
    std::function<void()> m_fnOnClick;
};

}  // namespace Zentor::Dino
