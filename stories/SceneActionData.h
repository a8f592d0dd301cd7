#pragma once

#include "core/RecordFields.h"
#include "engine/core/Asset.h"
#include "stories/ARInteractionData.h"
#include "stories/ActionData.h"
#include "stories/ClickableObjData.h"
#include "stories/CutObjData.h"
#include "stories/DraggableMultipleObjData.h"
#include "stories/DraggableObjData.h"
#include "stories/MoveObjData.h"
#include "stories/PathObjData.h"
#include "stories/RotateObjData.h"
#include "stories/RunAndJumpData.h"
#include "stories/SceneActionDataRef.h"
#include "stories/SwipeObjData.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// One scene of a story, a content asset of its own ("<path>.scene-action.json", its JSON
// form): the picture it shows, its music, its actions, its interaction objects with their
// success weights, its find step, and the scene that follows.
class SceneActionData : public engine::Asset {
public:
    // The story's number; the first scene's becomes the current story id.
    int StoryIndex = 0;
    // Completion key: a story that ends completed stores 1 under the playing scene's name.
    std::string StoryName;
    int SceneIndex = 0;
    // "StorySceneData/" plus the name; consecutive scenes of one name keep the picture shown.
    std::string PictureFileName;
    // A clip of "StorySFXClips"; a scene naming the music playing leaves it running.
    std::string BGMusicAudioFileName;
    // None: the story ends completed after this scene.
    SceneActionDataRef NextSceneData;
    int StartActionId = 0;
    std::vector<ActionData> ActionDatas;
    bool hasARinteraction = false;
    ARInteractionData ARObjData;
    bool hasDraggable = false;
    float DragActionSuccessWeightage = 0;
    std::vector<Zentor::Dino::DraggableObjData> DraggableObjData;
    bool hasClickable = false;
    float ClickActionSuccessWeightage = 0;
    std::vector<Zentor::Dino::ClickableObjData> ClickableObjData;
    bool hasRotable = false;
    float RotateActionSuccessWeightage = 0;
    std::vector<RotateObjData> RotableObjData;
    // Not read.
    bool hasSwipeable = false;
    std::vector<SwipeObjData> SwipealeObjData;
    bool hasPathData = false;
    std::vector<PathObjData> PathObjsData;
    bool hasMovable = false;
    std::vector<MoveObjData> MovableObjData;
    bool hasRunAndJump = false;
    std::vector<RunAndJumpData> RunAndJumpObjData;
    bool hasDragMultiple = false;
    float DragMultipleActionSuccessWeightage = 0;
    std::vector<DraggableMultipleObjData> DragMultipleObjData;
    bool hasCutData = false;
    std::vector<CutObjData> CutObjsData;
    // Authoring: whether the JSON copy is shown, and the copy itself.
    bool showJSON = false;
    std::string JSONData;

    // The first action bearing the id, or null.
    const ActionData* GetActionDataForActionId(int a_iActionId) const;

    // Authoring aids: the record's JSON form into JSONData (itself empty inside it), logged
    // as "Data Saved To JSON = <text>"; and back from JSONData ("Loaded Back").
    void SaveToJSON();
    void LoadFromSavedSON();
    // The JSON form.
    std::string ToString() const;

    // Reads the JSON form over this record's fields. What is missing or of another kind keeps
    // its value and is reported in `a_lstProblems`. False when the text is not a JSON object.
    bool ReadJSON(const std::string& a_strText, std::vector<std::string>& a_lstProblems);

    static std::vector<std::string> ResourceExtensions() { return {".scene-action.json"}; }
    // Each problem of the file is logged as a warning naming the file; text that is not a
    // JSON object is an error.
    static std::shared_ptr<SceneActionData> FromResource(const std::string& a_strPath, const std::string& a_strBytes,
                                                         std::string& a_strError);

    static constexpr auto Fields() {
        using R = SceneActionData;
        return std::tuple{Field("StoryIndex", &R::StoryIndex),
                          Field("StoryName", &R::StoryName),
                          Field("SceneIndex", &R::SceneIndex),
                          Field("PictureFileName", &R::PictureFileName),
                          Field("BGMusicAudioFileName", &R::BGMusicAudioFileName),
                          Field("NextSceneData", &R::NextSceneData),
                          Field("StartActionId", &R::StartActionId),
                          Field("ActionDatas", &R::ActionDatas),
                          Field("hasARinteraction", &R::hasARinteraction),
                          Field("ARObjData", &R::ARObjData),
                          Field("hasDraggable", &R::hasDraggable),
                          Field("DragActionSuccessWeightage", &R::DragActionSuccessWeightage),
                          Field("DraggableObjData", &R::DraggableObjData),
                          Field("hasClickable", &R::hasClickable),
                          Field("ClickActionSuccessWeightage", &R::ClickActionSuccessWeightage),
                          Field("ClickableObjData", &R::ClickableObjData),
                          Field("hasRotable", &R::hasRotable),
                          Field("RotateActionSuccessWeightage", &R::RotateActionSuccessWeightage),
                          Field("RotableObjData", &R::RotableObjData),
                          Field("hasSwipeable", &R::hasSwipeable),
                          Field("SwipealeObjData", &R::SwipealeObjData),
                          Field("hasPathData", &R::hasPathData),
                          Field("PathObjsData", &R::PathObjsData),
                          Field("hasMovable", &R::hasMovable),
                          Field("MovableObjData", &R::MovableObjData),
                          Field("hasRunAndJump", &R::hasRunAndJump),
                          Field("RunAndJumpObjData", &R::RunAndJumpObjData),
                          Field("hasDragMultiple", &R::hasDragMultiple),
                          Field("DragMultipleActionSuccessWeightage", &R::DragMultipleActionSuccessWeightage),
                          Field("DragMultipleObjData", &R::DragMultipleObjData),
                          Field("hasCutData", &R::hasCutData),
                          Field("CutObjsData", &R::CutObjsData),
                          Field("showJSON", &R::showJSON),
                          Field("JSONData", &R::JSONData)};
    }
};

}  // namespace Zentor::Dino
