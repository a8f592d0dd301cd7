#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/TextAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

// Kept across scene loads: at start-up it makes sure every dinosaur has a catalogue entry and
// reads the marker-id table "DinoMarkerHash" (lines "name::MarkerID::number").
class DinoTextToHash : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoTextToHash>& type);

    static inline const std::string MARKER_DATA_FILE_NAME = "DinoMarkerHash";

    static inline engine::Ref<DinoTextToHash> Instance;

    // May be set in the scene; otherwise loaded on the first request.
    std::shared_ptr<engine::TextAsset> m_txtMarkerDataTextFile;

    engine::Event<DinoTextToHash> OnDinoDataExtractionFinished;
    engine::Event<DinoTextToHash> OnMarkerDataExtractionFinished;

    void Awake() override;

    void RequestToConvertDinoDataFromFile();
    // Replaces the marker ids with those of the table.
    void RequestToConvertMarkerDataFromFile();
    // One line's fields.
    void UpdateMarkerDataHash(const std::vector<std::string>& a_lstData);
};

}  // namespace Zentor::Dino
