#include "app/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/tracking/TrackingKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"

#include <sstream>

namespace {

// The one visible element of that name carrying a T.
template <class T>
T* FindWidget(const std::string& name, const char* kind, std::string& error) {
    std::vector<T*> found;
    for (engine::GameObject* o : engine::UiQuery::FindVisible(name)) {
        if (T* widget = o->GetComponent<T>()) found.push_back(widget);
    }
    if (found.empty()) {
        error = std::string("no visible ") + kind + " named '" + name + "'";
        return nullptr;
    }
    if (found.size() > 1) {
        error = std::to_string(found.size()) + " visible " + kind + "s named '" + name + "'";
        return nullptr;
    }
    return found.front();
}

}  // namespace

std::optional<engine::Vector2> UiDriver::TapPoint(const std::string& name, std::string& error) {
    engine::TappableResult result = engine::UiQuery::FindTappable(name);
    if (result.count == 0 || result.object == nullptr) {
        error = "no visible, interactable element named '" + name + "'";
        return std::nullopt;
    }
    if (result.count > 1) {
        error = std::to_string(result.count) + " visible, interactable elements named '" + name + "'";
        return std::nullopt;
    }
    if (result.covered && !result.reachable) {
        std::string by = result.coveredBy != nullptr ? engine::UiQuery::PathOf(*result.coveredBy) : "another element";
        error = "'" + name + "' is covered by " + by;
        return std::nullopt;
    }
    return result.centre;
}

bool UiDriver::Type(const std::string& name, const std::string& text, std::string& error) {
    auto* field = FindWidget<engine::InputField>(name, "input field", error);
    if (field == nullptr) return false;
    if (!field->TypeText(text)) {
        error = "input field '" + name + "' does not take typing (inactive, not interactable or read-only)";
        return false;
    }
    return true;
}

bool UiDriver::Slide(const std::string& name, float value, std::string& error) {
    auto* slider = FindWidget<engine::Slider>(name, "slider", error);
    if (slider == nullptr) return false;
    slider->SetValue(value);
    return true;
}

bool UiDriver::Toggle(const std::string& name, bool on, std::string& error) {
    auto* toggle = FindWidget<engine::Toggle>(name, "toggle", error);
    if (toggle == nullptr) return false;
    toggle->SetIsOn(on);
    return true;
}

bool UiDriver::Scroll(const std::string& name, float x, float y, std::string& error) {
    auto* scroll = FindWidget<engine::ScrollRect>(name, "scroll view", error);
    if (scroll == nullptr) return false;
    scroll->SetNormalizedPosition({x, y});
    return true;
}

bool UiDriver::Marker(bool found, const std::string& name, const std::string& group, engine::Vector2 screenPoint,
                      std::string& error) {
    auto event = found ? engine::TrackingEvent::Found : engine::TrackingEvent::Lost;
    if (!engine::TrackingKit::Inject(event, name, group, screenPoint)) {
        error = "no tracked marker '" + name + "' (" + group + ") to report";
        return false;
    }
    return true;
}

std::vector<std::string> UiDriver::Show() {
    std::vector<std::string> lines;
    std::istringstream in(engine::UiQuery::DumpVisibleTree());
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}
