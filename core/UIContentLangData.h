#pragma once

#include <string>

namespace Zentor::Dino {

// One UI text of a language's table.
class UIContentLangData {
public:
    std::string Text;

    const std::string& ToString() const { return Text; }
};

}  // namespace Zentor::Dino
