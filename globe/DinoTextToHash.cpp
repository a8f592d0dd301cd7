/*
 * Prepares the catalogue and turns the marker-id table into ids held by DinoMarkerHandler, raising
 * an event after each of the two jobs. The catalogue request also loads the table if the scene set
 * none, and the marker request does not load it, so the catalogue request has to come first in
 * that case. Table text is cut into lines, each line into fields, and a line whose third field is
 * a valid number updates one marker. A single instance survives scene loads.
 */
#include "globe/DinoTextToHash.h"

#include "core/DinoDataHandler.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "globe/DinoMarkerHandler.h"

#include <charconv>
#include <string_view>

namespace Zentor::Dino {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Every piece between "::" separators, empty ones kept.
std::vector<std::string> SplitFields(std::string_view line) {
    // "a::MarkerID::7" gives "a", "MarkerID" and "7"; "a::" gives "a" and an empty piece, and an
    // empty line gives one empty piece.
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t at = line.find("::", start);
        if (at == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, at - start));
        start = at + 2;
    }
}

// A decimal integer with an optional sign and blanks around it.
bool ParseId(std::string_view text, int& out) {
    // " +7 " gives 7, while "+-7", "7x", a lone sign and a number too large for int are refused.
    text = Trim(text);
    // One sign at most: from_chars takes '-' itself, not '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Parsing must stop exactly at the end of the text, otherwise trailing characters would pass
    // unnoticed.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void DinoTextToHash::Describe(engine::TypeBuilder<DinoTextToHash>& type) {
    type.Field("m_txtMarkerDataTextFile", &DinoTextToHash::m_txtMarkerDataTextFile)
        .Method("RequestToConvertDinoDataFromFile", &DinoTextToHash::RequestToConvertDinoDataFromFile)
        .Method("RequestToConvertMarkerDataFromFile", &DinoTextToHash::RequestToConvertMarkerDataFromFile);
}

// The first instance wins: a later one destroys its whole game object and never takes over
// Instance.
void DinoTextToHash::Awake() {
    if (Instance.IsAlive() && Instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    Instance = engine::Ref<DinoTextToHash>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void DinoTextToHash::RequestToConvertDinoDataFromFile() {
    if (m_txtMarkerDataTextFile == nullptr) {
        m_txtMarkerDataTextFile = engine::Resources::Load<engine::TextAsset>(MARKER_DATA_FILE_NAME);
    }
    DinoDataHandler::AddCatalogueData();
    OnDinoDataExtractionFinished.Invoke();
}

void DinoTextToHash::RequestToConvertMarkerDataFromFile() {
    // The reset happens even when there is no table, and the finished event still fires, so
    // listeners are not left waiting.
    DinoMarkerHandler::ResetVars();
    if (m_txtMarkerDataTextFile != nullptr) {
        std::string_view text = m_txtMarkerDataTextFile->Text();
        size_t start = 0;
        // The last line needs no newline: for "a\nb" (size 3) the pieces start at 0 and 2, then
        // start becomes 4 and the loop ends. A closing newline adds one empty piece, which is
        // skipped.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view piece = text.substr(start, end - start);
            start = end + 1;
            if (piece.empty()) continue;
            // Trimming also drops the '\r' of Windows line ends.
            std::vector<std::string> fields = SplitFields(Trim(piece));
            if (fields.size() >= 3) UpdateMarkerDataHash(fields);
        }
    }
    OnMarkerDataExtractionFinished.Invoke();
}

void DinoTextToHash::UpdateMarkerDataHash(const std::vector<std::string>& a_lstData) {
    if (a_lstData.size() < 3 || a_lstData[1] != "MarkerID") return;
    int id = 0;
    // The number is checked before the marker is added, so a bad line leaves no entry behind. When
    // a name occurs twice, the later id overwrites the earlier one.
    if (!ParseId(a_lstData[2], id)) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoTextToHash/UpdateMarkerDataHash] : Not a marker id : " +
                                  a_lstData[2] + " for marker : " + a_lstData[0]);
        return;
    }
    DinoMarkerHandler::CheckAndAddNewMarker(a_lstData[0]);
    auto& markers = DinoMarkerHandler::DictKeyToMarkerDataMap();
    if (auto it = markers.find(a_lstData[0]); it != markers.end()) it->second.UniqueID = id;
}

}  // namespace Zentor::Dino
