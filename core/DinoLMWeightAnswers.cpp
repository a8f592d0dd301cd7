#include "core/DinoLMWeightAnswers.h"

#include <utility>

namespace Zentor::Dino {

DinoLMWeightAnswers::DinoLMWeightAnswers(std::string a_strCorrectAnswer, std::vector<std::string> a_lstWrongAnswers)
    : CorrectAnswer(std::move(a_strCorrectAnswer)), WrongAnswers(std::move(a_lstWrongAnswers)) {}

Json DinoLMWeightAnswers::ToJson() const {
    Json json = Json::object();
    json["CorrectAnswer"] = CorrectAnswer;
    json["WrongAnswers"] = WrongAnswers;
    return json;
}

DinoLMWeightAnswers DinoLMWeightAnswers::FromJson(const UnorderedJson& a_jObject) {
    DinoLMWeightAnswers answers;
    CoreJson::Read(a_jObject, "CorrectAnswer", answers.CorrectAnswer);
    CoreJson::Read(a_jObject, "WrongAnswers", answers.WrongAnswers);
    return answers;
}

}  // namespace Zentor::Dino
