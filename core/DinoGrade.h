/*
 * Numbers the school grades in rising order and pairs each value with its text name for templates
 * and scenes; a grade added to the enum needs its own row in the table.
 */
#pragma once

#include "core/EnumText.h"

#include <string>
#include <string_view>
#include <utility>

namespace Zentor::Dino {

// School grade of the child; -1 while none is stored.
enum class DinoGrade : int {
    // Kept apart from 0, which is a real grade (Grade_Pre_K), so test for -1 and not for zero.
    Grade_None = -1,
    Grade_Pre_K = 0,
    Grade_K = 1,
    // From here the value is one above the number in the name: Grade_3 is 4.
    Grade_1 = 2,
    Grade_2 = 3,
    Grade_3 = 4,
    Grade_4 = 5,
    Grade_5 = 6,
    Grade_6 = 7
};

}  // namespace Zentor::Dino

namespace engine {
// Templates and scenes may name the values.
template <>
struct EnumNames<Zentor::Dino::DinoGrade> {
    static constexpr std::pair<const char*, Zentor::Dino::DinoGrade> values[] = {
        {"Grade_None", Zentor::Dino::DinoGrade::Grade_None},
        {"Grade_Pre_K", Zentor::Dino::DinoGrade::Grade_Pre_K},
        {"Grade_K", Zentor::Dino::DinoGrade::Grade_K},
        {"Grade_1", Zentor::Dino::DinoGrade::Grade_1},
        {"Grade_2", Zentor::Dino::DinoGrade::Grade_2},
        {"Grade_3", Zentor::Dino::DinoGrade::Grade_3},
        {"Grade_4", Zentor::Dino::DinoGrade::Grade_4},
        {"Grade_5", Zentor::Dino::DinoGrade::Grade_5},
        {"Grade_6", Zentor::Dino::DinoGrade::Grade_6}
    };
};
}  // namespace engine

