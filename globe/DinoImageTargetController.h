#pragma once

#include "core/MarkerType.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tracking/ImageTarget.h"

#include <map>
#include <string>

namespace Zentor::Dino {

class DinoARModelHandler;

// The app's image target: reports its marker to the registry and to the current mode, plays
// the click, and spawns the Explore dinosaurs standing on its marker.
class DinoImageTargetController : public engine::ImageTarget {
public:
    static void Describe(engine::TypeBuilder<DinoImageTargetController>& type);

    static inline const std::string DINO_MODEL_HANDLER_TEMPLATE_NAME = "DinoModelHandler";
    static inline const std::string DINO_CLICK_CLIP_NAME = "Dino Click";

    // Model key to the model spawned on this target.
    std::map<std::string, engine::Ref<DinoARModelHandler>> m_lstDinoModelHandlers;
    // The globe whose folder the picture came from; 0 when no globe type was stored.
    MarkerType eMarkerType = static_cast<MarkerType>(0);

    void Awake() override;
    void OnDestroy() override;

    void OnFound();
    void OnLost();
    void OnLoadMarkerData();
    void OnRemoveMarkerData();
    void LoadDinoModelsForCurrentMarker();
    void RemoveModels();

    // The reported name without the globe-variant suffixes.
    std::string StrippedName() const;
    // Removes every "_New2" .. "_New7", then every "_New".
    static std::string StripMarkerSuffixes(std::string a_strName);
};

}  // namespace Zentor::Dino
