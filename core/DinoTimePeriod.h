#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// The period a dinosaur's time-period text names.
enum class DinoTimePeriod : int {
    None = -1,
    Cretaceous = 0,
    Jurassic = 1,
    Triassic = 2
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::DinoTimePeriod> {
    static constexpr std::pair<const char*, Zentor::Dino::DinoTimePeriod> values[] = {
        {"None", Zentor::Dino::DinoTimePeriod::None},
        {"Cretaceous", Zentor::Dino::DinoTimePeriod::Cretaceous},
        {"Jurassic", Zentor::Dino::DinoTimePeriod::Jurassic},
        {"Triassic", Zentor::Dino::DinoTimePeriod::Triassic}
    };
};
}  // namespace engine

