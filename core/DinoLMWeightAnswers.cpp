#include "core/DinoLMWeightAnswers.h"

#include <utility>

namespace Zentor::Dino {

DinoLMWeightAnswers::DinoLMWeightAnswers(std::string a_strCorrectAnswer, std::vector<std::string> a_lstWrongAnswers)
    : CorrectAnswer(std::move(a_strCorrectAnswer)), WrongAnswers(std::move(a_lstWrongAnswers)) {}

}  // namespace Zentor::Dino
