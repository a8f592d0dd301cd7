#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// One UI text of a language's table.
class UIContentLangData {
public:
    std::string Text;

    const std::string& ToString() const { return Text; }

    static constexpr auto Fields() { return std::tuple{Field("Text", &UIContentLangData::Text)}; }
};

}  // namespace Zentor::Dino
