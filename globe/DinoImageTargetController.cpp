/*
 * Links one tracked picture to the rest of the app. Awake hooks OnFound and OnLost to the target's
 * events; each strips the globe-variant suffix from the name, tells the AR registry, then the
 * manager of the mode now running. Models have their own path: OnLoadMarkerData spawns handlers
 * for the marker's dinosaur records, and OnRemoveMarkerData destroys them. m_lstDinoModelHandlers
 * joins the two, since a key in it, even with an empty handle, blocks another spawn until
 * RemoveModels clears the map.
 */
#include "globe/DinoImageTargetController.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/DinoGameController.h"
#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/ARManager.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoCatalogueARManager.h"
#include "globe/DinoExploreManager.h"
#include "globe/GlobeCheckManager.h"
#include "stories/DinoStoriesARManager.h"

#include <fmt/format.h>

#include <array>

namespace Zentor::Dino {
namespace {

// "_New" last: it is a prefix of the others.
constexpr std::array<std::string_view, 7> kGlobeVariantSuffixes = {"_New2", "_New3", "_New4", "_New5",
                                                                   "_New6", "_New7", "_New"};

// Cuts every match, going on from the last cut; a_strPart must not be empty or the loop would not
// end.
void RemoveAll(std::string& a_strText, std::string_view a_strPart) {
    for (size_t at = a_strText.find(a_strPart); at != std::string::npos; at = a_strText.find(a_strPart, at)) {
        a_strText.erase(at, a_strPart.size());
    }
}

// Without a game controller no mode is scanning.
DinoGameStates CurrentState() {
    DinoGameController* controller = DinoGameController::Instance.Get();
    return controller != nullptr ? controller->CurrentGameState() : DinoGameStates::None;
}

}  // namespace

void DinoImageTargetController::Describe(engine::TypeBuilder<DinoImageTargetController>& type) {
    type.Field("eMarkerType", &DinoImageTargetController::eMarkerType)
        .Method("OnLoadMarkerData", &DinoImageTargetController::OnLoadMarkerData)
        .Method("OnRemoveMarkerData", &DinoImageTargetController::OnRemoveMarkerData)
        .Method("RemoveModels", &DinoImageTargetController::RemoveModels);
}

void DinoImageTargetController::Awake() {
    OnTargetFound().Subscribe(this, &DinoImageTargetController::OnFound);
    OnTargetLost().Subscribe(this, &DinoImageTargetController::OnLost);
}

// Mirrors Awake, so the events keep no handler of a destroyed target.
void DinoImageTargetController::OnDestroy() {
    OnTargetFound().Unsubscribe(this, &DinoImageTargetController::OnFound);
    OnTargetLost().Unsubscribe(this, &DinoImageTargetController::OnLost);
}

std::string DinoImageTargetController::StripMarkerSuffixes(std::string a_strName) {
    // With "_New" first, "dinonorth_1_New2" would turn into "dinonorth_12", a different name; in
    // this order it becomes "dinonorth_1".
    for (std::string_view suffix : kGlobeVariantSuffixes) RemoveAll(a_strName, suffix);
    return a_strName;
}

std::string DinoImageTargetController::StrippedName() const { return StripMarkerSuffixes(TargetName()); }

void DinoImageTargetController::OnFound() {
    const std::string name = StrippedName();
    engine::Debug::Log(fmt::format("Found something aaa {0} and {1}", name, ToString(eMarkerType)));
    // The registry hears of the target whatever the mode, also when no case below matches.
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) registry->OnTrackerFound(this);

    // Before the mode hears of the marker, so a voice-over the mode starts now is not cut off.
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) {
        // The click is optional: without the clip nothing plays and the find is still reported.
        if (auto clip = LanguageManager::GetResourceAudioClip(DINO_CLICK_CLIP_NAME, "")) {
            audio->PlayVoiceOverAudio(clip, 0.1f, true);
        }
    }

    // The state is read at the moment of the event, so the news goes to one manager at most; a
    // mode without a case, or None when there is no controller, passes it to nobody.
    switch (CurrentState()) {
        case DinoGameStates::Explore:
            if (DinoExploreManager* manager = DinoExploreManager::Instance.Get()) manager->OnTrackerFound(name);
            break;
        case DinoGameStates::Catalogue:
            if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnTrackerFound(name);
            break;
        case DinoGameStates::DinoStories:
            if (DinoStoriesARManager* manager = DinoStoriesARManager::Instance.Get()) manager->OnTrackerFound(name);
            break;
        case DinoGameStates::GlobeCheck:
            // The globe check tells the two globes' targets apart by type, not by name.
            if (GlobeCheckManager* manager = GlobeCheckManager::Instance.Get()) manager->OnTrackerFound(TargetName(), eMarkerType);
            break;
        default:
            break;
    }
}

void DinoImageTargetController::OnLost() {
    const std::string name = StrippedName();
    if (GameConfig::IsDebugBuild()) {
        engine::Debug::Log(fmt::format("Lost something aaa {0} and {1}", name, ToString(eMarkerType)));
    }
    if (Zentor::ARManager* registry = Zentor::ARManager::Instance.Get()) registry->OnTrackerLost(this);

    // The mode is read afresh, so a marker found in one mode and lost after a switch is reported
    // lost to the new mode's manager.
    switch (CurrentState()) {
        case DinoGameStates::Explore:
            if (DinoExploreManager* manager = DinoExploreManager::Instance.Get()) manager->OnTrackerLost(name);
            break;
        case DinoGameStates::Catalogue:
            if (DinoCatalogueARManager* manager = DinoCatalogueARManager::Instance.Get()) manager->OnTrackerLost(name);
            break;
        case DinoGameStates::DinoStories:
            if (DinoStoriesARManager* manager = DinoStoriesARManager::Instance.Get()) manager->OnTrackerLost(name);
            break;
        case DinoGameStates::GlobeCheck:
            // The full name again, to match the one given in OnFound.
            if (GlobeCheckManager* manager = GlobeCheckManager::Instance.Get()) manager->OnTrackerLost(TargetName());
            break;
        default:
            break;
    }
}

void DinoImageTargetController::OnLoadMarkerData() { LoadDinoModelsForCurrentMarker(); }

void DinoImageTargetController::OnRemoveMarkerData() { RemoveModels(); }

void DinoImageTargetController::LoadDinoModelsForCurrentMarker() {
    const std::string name = StrippedName();
    // Looked up by the stripped name, so the globe variants of a marker share one set of records.
    for (const std::shared_ptr<DinoData>& record : DinoDataHandler::GetModelsForMarker(name)) {
        // Also skips a second record with the same ModelKey: the first one has taken the slot.
        if (record == nullptr || m_lstDinoModelHandlers.contains(record->ModelKey)) continue;
        // A failed spawn keeps its key with an empty handle, so it is not retried (and logged)
        // every frame while the target stays inside.
        engine::Ref<DinoARModelHandler>& slot = m_lstDinoModelHandlers[record->ModelKey];
        engine::GameObject* object = engine::Instantiate(DINO_MODEL_HANDLER_TEMPLATE_NAME, GetTransform());
        if (object == nullptr) continue;
        DinoARModelHandler* handler = object->GetComponent<DinoARModelHandler>();
        if (handler == nullptr) {
            engine::Debug::LogWarning("WWWWWWWWWW :: [DinoImageTargetController/LoadDinoModelsForCurrentMarker] : " +
                                      DINO_MODEL_HANDLER_TEMPLATE_NAME + " has no model handler");
            // Destroyed so that an object without a handler does not stay under the target; the
            // slot keeps its empty handle.
            engine::Destroy(object);
            continue;
        }
        // The reference is still valid, as std::map does not move its elements. It is filled
        // before Init runs, so the model is already listed by then.
        slot = engine::Ref<DinoARModelHandler>(handler);
        handler->Init(record, name);
    }
}

// A handle can be empty after a failed spawn or because the model was destroyed elsewhere; such
// entries are only dropped. Clearing the map lets every key, failed ones too, be spawned again by
// the next load.
void DinoImageTargetController::RemoveModels() {
    for (auto& [key, ref] : m_lstDinoModelHandlers) {
        if (DinoARModelHandler* handler = ref.Get()) engine::Destroy(handler->GetGameObject());
    }
    m_lstDinoModelHandlers.clear();
}

}  // namespace Zentor::Dino
