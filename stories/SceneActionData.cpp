/*
 * Looks up a scene's actions by id and turns the scene record into JSON text and back. ReadJSON is
 * the shared reader: LoadFromSavedSON feeds it the stored copy, FromResource the bytes of an asset
 * file. Field problems do not stop a load; FromResource fails only when the text is not a JSON
 * object.
 */
#include "stories/SceneActionData.h"

#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "stories/StoryJson.h"

namespace Zentor::Dino {

const ActionData* SceneActionData::GetActionDataForActionId(int a_iActionId) const {
    for (const ActionData& action : ActionDatas) {
        if (action.ActionId == a_iActionId) return &action;
    }
    return nullptr;
}

void SceneActionData::SaveToJSON() {
    // JSONData is itself one of the written fields, so without the clearing each save would nest
    // the previous copy inside the new one.
    JSONData.clear();
    JSONData = ToString();
    engine::Debug::Log("Data Saved To JSON = " + JSONData);
}

void SceneActionData::LoadFromSavedSON() {
    std::vector<std::string> problems;
    // Reads from a copy, because the read writes JSONData too.
    ReadJSON(std::string(JSONData), problems);
    engine::Debug::Log("Loaded Back");
}

std::string SceneActionData::ToString() const { return StoryJson::Write(*this).dump(); }

bool SceneActionData::ReadJSON(const std::string& a_strText, std::vector<std::string>& a_lstProblems) {
    Json json;
    if (!CoreJson::Parse(a_strText, json) || !json.is_object()) return false;
    StoryJson::Read(json, *this, "", a_lstProblems);
    return true;
}

std::shared_ptr<SceneActionData> SceneActionData::FromResource(const std::string& a_strPath,
                                                               const std::string& a_strBytes, std::string& a_strError) {
    auto scene = std::make_shared<SceneActionData>();
    std::vector<std::string> problems;
    if (!scene->ReadJSON(a_strBytes, problems)) {
        a_strError = "expected the JSON object of a story scene";
        return nullptr;
    }
    const std::string file = engine::Resources::DescribeFile(a_strPath + ResourceExtensions().front());
    for (const std::string& problem : problems) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [SceneActionData] : " + file + " : " + problem);
    }
    return scene;
}

}  // namespace Zentor::Dino
