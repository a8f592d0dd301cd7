/*
 * Turns a hand-built scene into a text file of model transforms. Start walks the names in
 * MarkerNames, finds each marker's "modifier" child and passes every model directly under it to
 * ReadModel, which groups the local transforms by model key in dataToExtract. Once all markers are
 * read, the groups are appended to TRSValues and saved by WriteFile. Missing markers or clips and
 * a failed write are logged and do not stop the run.
 */
#include "globe/DinoExtractARModelsTRS.h"

#include "core/Helper.h"
#include "core/RecordFields.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <algorithm>

namespace Zentor::Dino {
namespace {

const char* const CLIPS_TO_CHECK[] = {"idle", "action idle", "walk", "roar", "eating"};

// Searches on from the spot of the last cut. a_strPart must not be empty, since an empty text
// matches again at the same place without end.
void RemoveAll(std::string& a_strText, const std::string& a_strPart) {
    for (size_t at = a_strText.find(a_strPart); at != std::string::npos; at = a_strText.find(a_strPart, at)) {
        a_strText.erase(at, a_strPart.size());
    }
}

}  // namespace

void DinoExtractARModelsTRS::Describe(engine::TypeBuilder<DinoExtractARModelsTRS>& type) {
    type.Field("MarkerNames", &DinoExtractARModelsTRS::MarkerNames);
}

std::filesystem::path DinoExtractARModelsTRS::OutputPath() { return engine::Paths::AuthoringRoot() / OUTPUT_FILE; }

void DinoExtractARModelsTRS::Start() {
    for (const std::string& markerName : MarkerNames) {
        engine::GameObject* marker = Helper::GetChildObjectFromName(GetGameObject(), markerName, true);
        if (marker == nullptr) {
            engine::Debug::LogWarning("Cannot find marker : " + markerName);
            continue;
        }
        engine::GameObject* modifier = Helper::GetChildObjectFromName(marker, "modifier");
        if (modifier == nullptr) {
            engine::Debug::LogWarning("Cannot find modifier under marker : " + markerName);
            continue;
        }
        for (engine::Transform* model : modifier->GetTransform()->Children()) ReadModel(markerName, model->GetGameObject());
    }

    for (const ARDataToExtract& item : dataToExtract) {
        // A line is the key, "@@", then the JSON of that key's whole marker list; the lines keep
        // the order in which the keys were first met.
        TRSValues += item.DinoKey + "@@" + RecordFields::ToJson(item.arData).dump() + "\n";
    }
    WriteFile();
}

void DinoExtractARModelsTRS::ReadModel(const std::string& a_strMarkerName, engine::GameObject* a_refModel) {
    const std::string& objectName = a_refModel->Name();
    const engine::Animation* animation = a_refModel->GetComponentInChildren<engine::Animation>();
    // A missing clip is only reported: the transform is read all the same. A model with no
    // Animation at all gives five warnings.
    for (const char* clip : CLIPS_TO_CHECK) {
        if (animation == nullptr || animation->GetClip(clip) == nullptr) {
            engine::Debug::LogWarning(objectName + " :: " + clip + " is wrong");
        }
    }

    // Both spellings lead to one key: "Rex_Lowpoly" and "Rex_lowpoly" become "Rex".
    std::string key = objectName;
    RemoveAll(key, "_Lowpoly");
    RemoveAll(key, "_lowpoly");

    const engine::Transform* transform = a_refModel->GetTransform();
    // Only x of the scale is stored, so the models are taken to be scaled evenly.
    DinoModelARTRSData entry(a_strMarkerName, DinoModelTRSData(transform->LocalPosition(), transform->LocalEulerAngles(),
                                                               transform->LocalScale().x));
    // A model standing under two markers gives one item with two entries.
    auto existing = std::find_if(dataToExtract.begin(), dataToExtract.end(),
                                 [&key](const ARDataToExtract& item) { return item.DinoKey == key; });
    if (existing != dataToExtract.end()) {
        engine::Debug::Log("Key exists : " + key);
        existing->arData.push_back(entry);
    } else {
        dataToExtract.emplace_back(key, std::vector<DinoModelARTRSData>{entry});
    }
    ++counter;
}

void DinoExtractARModelsTRS::WriteFile() {
    const std::filesystem::path path = OutputPath();
    if (!engine::AtomicFile::Write(path, TRSValues)) {
        engine::Debug::LogWarning("Cannot write : " + path.string());
    }
}

}  // namespace Zentor::Dino
