/*
 * Finds elements of the running app by name for the script commands, then reads them, changes them
 * or works out where a pointer should press. A selector is parsed first, its name is matched
 * against visible UI elements, 3D objects or both, and Choose settles which match is meant. When
 * nothing fits, the lookups explain why: another kind of element, a hidden one, or a list of
 * similar names. Nothing is cached between calls, so each answer reflects the scenes as they are
 * at that moment. Failures come back as an empty result or false with the reason in `error`.
 */
#include "app/UiDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/log/Transcript.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/tracking/HeadlessTracking.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRaycaster.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

namespace {

using engine::GameObject;
using engine::UiQuery;

// How many names a failed lookup lists.
constexpr size_t kSuggestions = 8;

struct Selector {
    std::string name;  // an object name or the end of a path
    int index = 0;     // from 1; 0: the match must be the only one
};

// Splits NAME#N at the last '#', so "a#b#2" means the second match of "a#b". Without a '#' the
// index stays 0, which makes Choose insist on a single match.
bool ParseSelector(const std::string& text, Selector& selector, std::string& error) {
    size_t hash = text.rfind('#');
    if (hash == std::string::npos) {
        selector = {text, 0};
        return true;
    }
    int index = 0;
    auto parsed = std::from_chars(text.data() + hash + 1, text.data() + text.size(), index);
    // Turns down a missing name ("#2"), a missing or oversized number ("A#"), trailing characters
    // ("A#2x") and numbers below 1 ("A#0"). A name that itself holds a '#' thus needs an index
    // after it.
    if (hash == 0 || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || index < 1) {
        error = "'" + text + "': '#' is followed by the number of the match, from 1 (as in NAME#2)";
        return false;
    }
    selector = {text.substr(0, hash), index};
    return true;
}

// Lists objects scene by scene, parents before their children. WhyHidden reports the first hidden
// match in this order, so the order shows in its messages.
std::vector<GameObject*> AllObjects(bool includeInactive) {
    std::vector<GameObject*> all;
    std::vector<engine::Scene*> scenes = engine::World::LoadedScenes();
    // The kept scene is fetched apart from the loaded ones and may be null; without it, objects
    // living there would be missing from every lookup built on this list.
    if (engine::Scene* kept = engine::World::KeptScene()) scenes.push_back(kept);
    for (engine::Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // PreOrder hands out const pointers, while the callers need objects they can query and
            // return as mutable.
            for (const GameObject* o : root->PreOrder(includeInactive)) all.push_back(const_cast<GameObject*>(o));
        }
    }
    return all;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edits between two names, ignoring case, so a slip of the shift key still ranks first.
size_t Distance(const std::string& a, const std::string& b) {
    // A single row of the edit distance table is enough. Before row i is worked out it holds the
    // costs for the first i-1 letters of `a`; at the start, reaching j letters from nothing costs
    // j insertions.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, because the next column needs it as
            // its diagonal.
            size_t above = row[j];
            size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            // The cheapest of dropping a letter of `a`, adding one of `b`, or keeping or changing
            // the current pair. "Tap" against "tab" gives 1: the T differs just in case and costs
            // nothing, and p becomes b.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Ranks the names by their distance to the wanted one and lists the closest. With 10 distinct
// names, 8 are printed, followed by " and 2 more".
std::string Suggest(const std::string& wanted, const std::vector<std::string>& names, const std::string& kinds) {
    // The set drops repeated names and sorts the rest, and the stable sort below keeps that
    // alphabetical order among equally close names, so the message is the same from run to run.
    const std::set<std::string> distinct(names.begin(), names.end());
    std::vector<std::string> unique(distinct.begin(), distinct.end());
    if (unique.empty()) return "there are no visible " + kinds;
    std::stable_sort(unique.begin(), unique.end(), [&](const std::string& a, const std::string& b) {
        return Distance(wanted, a) < Distance(wanted, b);
    });
    std::string text = "visible " + kinds + ": ";
    for (size_t i = 0; i < unique.size() && i < kSuggestions; ++i) text += (i > 0 ? ", " : "") + unique[i];
    if (unique.size() > kSuggestions) text += fmt::format(" and {} more", unique.size() - kSuggestions);
    return text;
}

// Looks at the first letter, so `kind` must not be empty: "input field" gets "an", "slider" gets
// "a".
std::string Article(const std::string& kind) {
    return std::string("aeiou").find(kind.front()) != std::string::npos ? "an " + kind : "a " + kind;
}

engine::Rect ScreenArea() {
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Why the first element of that name (active or not) is not visible; empty when none exists
// or all are visible.
std::string WhyHidden(const Selector& selector) {
    for (GameObject* o : AllObjects(true)) {
        // Objects without a RectTransform are passed over, so a 3D object gets no explanation from
        // here. Visible matches are skipped too, since the caller wants a reason for one that is
        // not.
        if (!UiQuery::Matches(*o, selector.name) || o->GetRectTransform() == nullptr || UiQuery::IsVisible(*o)) continue;
        const std::string path = "'" + UiQuery::PathOf(*o) + "'";
        // The tests run from the broadest cause to the narrowest and the first that applies is
        // reported. An inactive element on an undrawn canvas is therefore called inactive.
        if (!o->ActiveInHierarchy()) return path + " exists but is inactive";
        engine::Canvas* canvas = engine::Canvas::Enclosing(*o->GetRectTransform());
        if (canvas == nullptr || !canvas->IsDrawn()) return path + " is not on a drawn canvas";
        if (engine::CanvasGroup::EffectiveAlpha(*o) <= 0) return path + " is faded out (canvas group alpha 0)";
        engine::Rect rect = o->GetRectTransform()->ScreenRect();
        std::string where = UiQuery::RectText(rect);
        if (rect.width <= 0 || rect.height <= 0) return path + " has no size " + where;
        if (!rect.Overlaps(ScreenArea())) {
            return fmt::format("{} is off screen at {}; the screen is {}x{}", path, where, engine::Screen::Width(),
                               engine::Screen::Height());
        }
        // Reached by elimination: the element is active, drawn, not faded out, has a size and
        // overlaps the screen, which leaves clipping by a mask.
        return path + " at " + where + " is hidden by a mask above it (scroll it into view)";
    }
    return "";
}

// A 3D object that takes pointer events through a collider of its own or below it.
struct Target3D {
    // The object the target is named after. When Targets3D runs by part, this is the collider's
    // own object and not the ancestor that handles its events.
    GameObject* handler = nullptr;
    engine::Vector2 point;
    engine::Rect rect;
    // A pointer at the point reaches it; else what it reaches instead, if anything.
    bool reachable = false;
    // Stays null when the point is reachable, and also when a pointer there hits nothing; Covered
    // and Show word that second case differently.
    GameObject* coveredBy = nullptr;
};

// Where a pointer would press `named` (a collider's object or an ancestor taking its events)
// and whether it gets there; none when its collider's centre is off screen.
std::optional<Target3D> TargetOf(engine::Camera& camera, const engine::Bounds& bounds, GameObject* named) {
    engine::Vector3 centre = camera.WorldToScreenPoint(bounds.center);
    // A depth of 0 or less means the centre is not in front of the camera, where its projected x
    // and y have no use as a place to press.
    if (centre.z <= 0 || !ScreenArea().Contains(centre.XY())) return std::nullopt;
    float minX = centre.x, maxX = centre.x, minY = centre.y, maxY = centre.y;
    // The three bits of the counter choose the sign on each axis: corner 5 is binary 101, so +x,
    // -y, +z. The eight corners projected give the screen rectangle around the box.
    for (int corner = 0; corner < 8; ++corner) {
        engine::Vector3 offset{corner & 1 ? bounds.extents.x : -bounds.extents.x,
                               corner & 2 ? bounds.extents.y : -bounds.extents.y,
                               corner & 4 ? bounds.extents.z : -bounds.extents.z};
        engine::Vector3 p = camera.WorldToScreenPoint(bounds.center + offset);
        // A corner behind the camera projects to a misleading place and would distort the
        // rectangle. The bounds start from the centre, which is already known to be in front, so a
        // valid rectangle remains even when corners are dropped.
        if (p.z <= 0) continue;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    Target3D target{named, centre.XY(), engine::Rect::MinMaxRect(minX, minY, maxX, maxY)};
    engine::RaycastResult hit;
    // Asks the event system what a press at this point would hit, so whatever it picks in front of
    // the object counts as a cover.
    bool picked = engine::EventSystem::Pick(target.point, hit) && hit.gameObject != nullptr;
    // The hit may be a child of `named`, as its collider often sits below the object that takes
    // the events.
    target.reachable = picked && hit.gameObject->GetTransform()->IsChildOf(named->GetTransform());
    if (picked && !target.reachable) target.coveredBy = hit.gameObject;
    return target;
}

// One target per object taking pointer events, or with byPart one per collider's own object
// below such an object (a rock in a landscape that takes the taps).
std::vector<Target3D> Targets3D(bool byPart = false) {
    std::vector<Target3D> targets;
    auto add = [&](engine::Camera& camera, engine::Component& collider, const engine::Bounds& bounds) {
        GameObject* handler =
            engine::EventSystem::FindHandler(collider.GetGameObject(), {engine::EventTriggerType::PointerDown,
                                                                        engine::EventTriggerType::PointerUp,
                                                                        engine::EventTriggerType::PointerClick});
        // A collider with no object handling pointer down, up or click is of no interest to a tap
        // and is left out.
        if (handler == nullptr) return;
        GameObject* named = byPart ? collider.GetGameObject() : handler;
        // An object with several colliders gets one target, from the first collider whose centre
        // is on screen. One that is off screen adds nothing, so a later collider of the same
        // object can still supply the target.
        if (std::any_of(targets.begin(), targets.end(), [&](const Target3D& t) { return t.handler == named; })) return;
        if (std::optional<Target3D> target = TargetOf(camera, bounds, named)) targets.push_back(*target);
    };
    // Without a main camera the 3D colliders are skipped, but the 2D ones below are still gathered
    // through the cameras of their own raycasters.
    if (engine::Camera* camera = engine::Camera::Main()) {
        for (engine::Collider* collider : engine::Collider::ActiveColliders()) {
            if (collider->IsActiveAndEnabled()) add(*camera, *collider, collider->GetBounds());
        }
    }
    // Touch areas of a picture (a story's sun) are seen by the camera of their 2D raycaster.
    for (engine::BaseRaycaster* raycaster : engine::BaseRaycaster::Enabled()) {
        // Other kinds of raycaster are in this list as well; the cast gives null for them and they
        // are skipped below.
        auto* physics2D = dynamic_cast<engine::Physics2DRaycaster*>(raycaster);
        engine::Camera* camera = physics2D != nullptr ? physics2D->EventCamera() : nullptr;
        if (camera == nullptr) continue;
        for (engine::Collider2D* collider : engine::Collider2D::ActiveColliders()) {
            if (collider->IsActiveAndEnabled()) add(*camera, *collider, collider->GetBounds());
        }
    }
    return targets;
}

std::string Covered(const std::string& path, const engine::Rect& rect, GameObject* by) {
    return "'" + path + "' at " + UiQuery::RectText(rect) + " is covered by " +
           (by != nullptr ? "'" + UiQuery::PathOf(*by) + "'" : std::string("nothing a pointer reaches"));
}

// One of several candidates, as the selector picks it.
template <class T>
const T* Choose(const Selector& selector, const std::string& kind, const std::vector<T>& found,
                const std::function<GameObject*(const T&)>& objectOf, std::string& error) {
    // Numbers the candidates from 1 in the order of `found`, so the "#2" a message shows is the
    // one to write in a selector.
    auto listing = [&] {
        std::string text;
        for (size_t i = 0; i < found.size(); ++i) {
            text += fmt::format("{}#{} {}", i > 0 ? ", " : "", i + 1, UiQuery::PathOf(*objectOf(found[i])));
        }
        return text;
    };
    // This test comes first because it guards the indexing below. With 2 toggles found, NAME#3
    // fails with "there are 2 visible toggles" and the list of both.
    if (selector.index > static_cast<int>(found.size())) {
        error = fmt::format("there {} {} visible {} named '{}', not {}: {}", found.size() == 1 ? "is" : "are",
                            found.size(), kind + (found.size() == 1 ? "" : "s"), selector.name, selector.index,
                            listing());
        return nullptr;
    }
    // The result points into `found`, so the caller must keep that vector alive and unchanged
    // while using it.
    if (selector.index > 0) return &found[static_cast<size_t>(selector.index - 1)];
    if (found.size() > 1) {
        error = fmt::format("{} visible {}s named '{}': {}; pick one with {}#N or a longer path", found.size(), kind,
                            selector.name, listing(), selector.name);
        return nullptr;
    }
    // Reached with index 0 and at most one candidate. `found` must not be empty here, which the
    // callers check beforehand to give a better message through Missing or Suggest.
    return &found.front();
}

// Why nothing of that kind was found: the element is of another kind, hidden, or the name
// is not on screen at all (then the visible names of the kind are listed).
std::string Missing(const Selector& selector, const std::string& kind, const std::vector<std::string>& kindNames) {
    // The visible match is looked up first: saying that it is of another kind helps more than
    // explaining a hidden namesake. `kindNames` matters when neither of these applies.
    std::vector<GameObject*> visible = UiQuery::FindVisible(selector.name);
    if (!visible.empty()) return "'" + UiQuery::PathOf(*visible.front()) + "' is visible but is not " + Article(kind);
    std::string hidden = WhyHidden(selector);
    if (!hidden.empty()) return hidden;
    return "no visible " + kind + " named '" + selector.name + "'; " + Suggest(selector.name, kindNames, kind + "s");
}

// Finds the one visible element that matches the selector and carries a component of type T, or
// returns null with the reason in `error`. The component must sit on the matched object itself,
// not on a child.
template <class T>
T* FindWidget(const std::string& text, const std::string& kind, std::string& error) {
    Selector selector;
    if (!ParseSelector(text, selector, error)) return nullptr;
    std::vector<T*> found;
    for (GameObject* o : UiQuery::FindVisible(selector.name)) {
        // Matches without the component are dropped before numbering, so NAME#2 is the second
        // slider of that name and not the second element of that name.
        if (T* widget = o->GetComponent<T>()) found.push_back(widget);
    }
    if (found.empty()) {
        std::vector<std::string> names;
        // The names for the suggestions are gathered on failure alone, as this walks every active
        // object.
        for (GameObject* o : AllObjects(false)) {
            if (o->GetComponent<T>() != nullptr && UiQuery::IsVisible(*o)) names.push_back(o->Name());
        }
        error = Missing(selector, kind, names);
        return nullptr;
    }
    std::function<GameObject*(T* const&)> objectOf = [](T* const& widget) { return widget->GetGameObject(); };
    T* const* chosen = Choose<T*>(selector, kind, found, objectOf, error);
    return chosen != nullptr ? *chosen : nullptr;
}

}  // namespace

// Resolves a selector to the screen point to press, without pressing it. UI elements are numbered
// before 3D targets when both share a name, and the point is refused when something else would
// take the press.
std::optional<engine::Vector2> UiDriver::TapPoint(const std::string& text, std::string& error) {
    Selector selector;
    if (!ParseSelector(text, selector, error)) return std::nullopt;
    struct Candidate {
        GameObject* object;
        engine::Vector2 point;
        engine::Rect rect;
        bool ui;
        bool reachable;
        GameObject* coveredBy;
    };
    std::vector<Candidate> found;
    for (GameObject* o : UiQuery::FindVisible(selector.name)) {
        // Elements that do not take input are left out, so a label sharing a button's name does
        // not make the selector ambiguous.
        if (!UiQuery::IsInteractable(*o)) continue;
        engine::Rect rect = o->GetRectTransform()->ScreenRect();
        // Marked reachable for now; the real check for UI elements is made further down, for the
        // chosen one.
        found.push_back({o, rect.Center(), rect, true, true, nullptr});
    }
    std::vector<Target3D> targets = Targets3D();
    for (const Target3D& t : targets) {
        if (UiQuery::Matches(*t.handler, selector.name)) found.push_back({t.handler, t.point, t.rect, false, t.reachable, t.coveredBy});
    }
    // Parts of a larger object that handles the taps are tried last. Were they added at once, a
    // part sharing its handler's name would make that name ambiguous.
    if (found.empty()) {
        for (const Target3D& t : Targets3D(true)) {
            if (UiQuery::Matches(*t.handler, selector.name)) found.push_back({t.handler, t.point, t.rect, false, t.reachable, t.coveredBy});
        }
    }
    const std::string kind = "interactable element";
    if (found.empty()) {
        std::vector<std::string> names;
        for (GameObject* o : AllObjects(false)) {
            if (UiQuery::IsVisible(*o) && UiQuery::IsInteractable(*o)) names.push_back(o->Name());
        }
        // Suggests the handlers found in the first pass; the parts searched afterwards are not
        // offered.
        for (const Target3D& t : targets) names.push_back(t.handler->Name());
        error = Missing(selector, kind, names);
        return std::nullopt;
    }
    std::function<GameObject*(const Candidate&)> objectOf = [](const Candidate& c) { return c.object; };
    const Candidate* chosen = Choose<Candidate>(selector, kind, found, objectOf, error);
    if (chosen == nullptr) return std::nullopt;
    const std::string path = UiQuery::PathOf(*chosen->object);
    if (chosen->ui) {
        // Whatever raycast target is topmost at the centre gets the press.
        if (engine::Graphic* top = engine::UiRaycaster::Topmost(chosen->point)) {
            GameObject* hit = top->GetGameObject();
            // A graphic below the chosen element, such as a button's label, still belongs to it. A
            // graphic from elsewhere on top of the centre would take the press, so the tap is
            // refused and the cover named.
            if (!hit->GetTransform()->IsChildOf(chosen->object->GetTransform())) {
                error = Covered(path, chosen->rect, hit);
                return std::nullopt;
            }
        }
    } else if (!chosen->reachable) {
        error = Covered(path, chosen->rect, chosen->coveredBy);
        return std::nullopt;
    }
    return chosen->point;
}

// Goes through TypeText of the field rather than through a pointer, and that call decides whether
// the field accepts the text.
bool UiDriver::Type(const std::string& selector, const std::string& text, std::string& error) {
    auto* field = FindWidget<engine::InputField>(selector, "input field", error);
    if (field == nullptr) return false;
    if (!field->TypeText(text)) {
        error = "input field '" + UiQuery::PathOf(*field->GetGameObject()) +
                "' does not take typing (inactive, not interactable or read-only)";
        return false;
    }
    return true;
}

// Sets the slider directly, without a drag, so unlike TapPoint it does not ask whether something
// lies over it. A value out of range is an error and leaves the slider as it was.
bool UiDriver::Slide(const std::string& selector, float value, std::string& error) {
    auto* slider = FindWidget<engine::Slider>(selector, "slider", error);
    if (slider == nullptr) return false;
    // The two ends are put in order first, so a slider running from 10 down to 2 accepts 2 to 10.
    float low = std::min(slider->MinValue(), slider->MaxValue());
    float high = std::max(slider->MinValue(), slider->MaxValue());
    if (value < low || value > high) {
        error = fmt::format("{} is outside the range of '{}': {} to {}", engine::Transcript::Number(value),
                            UiQuery::PathOf(*slider->GetGameObject()), engine::Transcript::Number(low),
                            engine::Transcript::Number(high));
        return false;
    }
    slider->SetValue(value);
    return true;
}

bool UiDriver::Toggle(const std::string& selector, bool on, std::string& error) {
    auto* toggle = FindWidget<engine::Toggle>(selector, "toggle", error);
    if (toggle == nullptr) return false;
    // Sets the wanted state instead of flipping the current one, so a script gets the same result
    // whatever the toggle showed before.
    toggle->SetIsOn(on);
    return true;
}

bool UiDriver::Scroll(const std::string& selector, float x, float y, std::string& error) {
    auto* scroll = FindWidget<engine::ScrollRect>(selector, "scroll view", error);
    if (scroll == nullptr) return false;
    // The position is passed on as given, with no range check here.
    scroll->SetNormalizedPosition({x, y});
    return true;
}

bool UiDriver::Marker(bool found, const std::string& name, const std::string& group, engine::Vector2 screenPoint,
                      std::string& error) {
    auto event = found ? engine::TrackingEvent::Found : engine::TrackingEvent::Lost;
    // A false result means the marker was not reported, and the name and group go into the message
    // so a typing slip in either can be seen.
    if (!engine::HeadlessTracking::Device().Inject(event, name, group, screenPoint)) {
        error = "no tracked marker '" + name + "' (" + group + ") to report";
        return false;
    }
    return true;
}

// Tells whether at least as many matches are visible as the selector asks for: NAME and NAME#1
// need one, NAME#3 needs three. Several matches are fine here, whereas Choose would call a bare
// name ambiguous.
bool UiDriver::IsShown(const std::string& text) {
    Selector selector;
    std::string ignored;
    // A malformed selector counts as not shown; WhyNotShown parses it again and returns the parse
    // error as the reason.
    if (!ParseSelector(text, selector, ignored)) return false;
    size_t count = UiQuery::FindVisible(selector.name).size();
    // A 3D target counts when its centre is on screen, even if something covers it, since this
    // asks about presence and not about tapping.
    for (const Target3D& t : Targets3D()) count += UiQuery::Matches(*t.handler, selector.name) ? 1 : 0;
    return count >= static_cast<size_t>(std::max(1, selector.index));
}

std::string UiDriver::WhyNotShown(const std::string& text) {
    Selector selector;
    std::string error;
    if (!ParseSelector(text, selector, error)) return error;
    std::vector<std::string> names;
    for (GameObject* o : AllObjects(false)) {
        if (UiQuery::IsVisible(*o)) names.push_back(o->Name());
    }
    std::string hidden = WhyHidden(selector);
    // A hidden element of that name explains the failure better than a list of similar names, so
    // it takes precedence.
    if (!hidden.empty()) return hidden;
    return "no visible element named '" + selector.name + "'; " + Suggest(selector.name, names, "elements");
}

// Returns the text an element shows: what an input field holds, else its own text, else the single
// text below it. More than one text below it is an error, because the choice would be arbitrary.
std::optional<std::string> UiDriver::TextOf(const std::string& text, std::string& error) {
    Selector selector;
    if (!ParseSelector(text, selector, error)) return std::nullopt;
    std::vector<GameObject*> found = UiQuery::FindVisible(selector.name);
    if (found.empty()) {
        std::vector<std::string> names;
        for (GameObject* o : AllObjects(false)) {
            if (UiQuery::IsVisible(*o)) names.push_back(o->Name());
        }
        error = Missing(selector, "element", names);
        return std::nullopt;
    }
    std::function<GameObject*(GameObject* const&)> self = [](GameObject* const& o) { return o; };
    GameObject* const* chosen = Choose<GameObject*>(selector, "element", found, self, error);
    if (chosen == nullptr) return std::nullopt;
    // Tested before the walk below, which would also pick up the text objects a field uses to draw
    // itself.
    if (auto* field = (*chosen)->GetComponent<engine::InputField>()) return field->GetText();
    std::vector<const engine::Text*> texts;
    for (const GameObject* o : (*chosen)->PreOrder(false)) {
        auto* shown = o->GetComponent<engine::Text>();
        if (shown != nullptr && shown->IsActiveAndEnabled() && UiQuery::IsVisible(*o)) texts.push_back(shown);
        // Relies on PreOrder visiting the chosen object first. If that object shows a text, the
        // walk ends there with one entry and the ambiguity test below cannot fail.
        if (o == *chosen && !texts.empty()) break;  // its own text wins over those below it
    }
    const std::string path = "'" + UiQuery::PathOf(**chosen) + "'";
    if (texts.empty()) {
        error = path + " shows no text";
        return std::nullopt;
    }
    if (texts.size() > 1) {
        error = fmt::format("{} holds {} texts; name the one to check, e.g. {}", path, texts.size(),
                            UiQuery::PathOf(*texts.front()->GetGameObject()));
        return std::nullopt;
    }
    return texts.front()->GetText();
}

// Reports the position and rotation of an active 3D object, which need not be on screen or take
// pointer events; that is how a camera can be looked up.
std::optional<std::string> UiDriver::Where(const std::string& text, std::string& error) {
    Selector selector;
    if (!ParseSelector(text, selector, error)) return std::nullopt;
    std::vector<GameObject*> found;
    std::vector<std::string> names;
    for (GameObject* o : AllObjects(false)) {
        // Objects with a RectTransform belong to the UI, and they are kept out of both the matches
        // and the suggestions.
        if (o->GetRectTransform() != nullptr) continue;
        names.push_back(o->Name());
        if (UiQuery::Matches(*o, selector.name)) found.push_back(o);
    }
    if (found.empty()) {
        error = "no active 3D object named '" + selector.name + "'; " + Suggest(selector.name, names, "3D objects");
        return std::nullopt;
    }
    std::function<GameObject*(GameObject* const&)> self = [](GameObject* const& o) { return o; };
    GameObject* const* chosen = Choose<GameObject*>(selector, "3D object", found, self, error);
    if (chosen == nullptr) return std::nullopt;
    // Hundredths, and no "-0" for a value that rounds to nothing.
    auto number = [](float value) { return engine::Transcript::Number(std::round(value * 100) / 100 + 0.0); };
    const engine::Vector3 p = (*chosen)->GetTransform()->Position();
    const engine::Vector3 e = (*chosen)->GetTransform()->EulerAngles();
    return fmt::format("{} position {} {} {} rotation {} {} {}", UiQuery::PathOf(**chosen), number(p.x), number(p.y),
                       number(p.z), number(e.x), number(e.y), number(e.z));
}

// Lists the visible UI tree first and then the 3D targets, one line each. With `rects` both halves
// also give screen rectangles.
std::vector<std::string> UiDriver::Show(bool rects) {
    std::vector<std::string> lines;
    std::istringstream in(UiQuery::DumpVisibleTree(rects));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    // Lists the objects that handle events, not their parts, so a name TapPoint finds through its
    // second pass may be absent here.
    for (const Target3D& t : Targets3D()) {
        line = "3d " + t.handler->Name();
        if (t.reachable) {
            line += " [tappable]";
        } else {
            // Says "not reached" when a pointer at the target's centre would hit nothing, so there
            // is no cover to name.
            line += t.coveredBy != nullptr ? " [covered by " + UiQuery::PathOf(*t.coveredBy) + "]" : " [not reached]";
        }
        if (rects) line += " " + UiQuery::RectText(t.rect);
        lines.push_back(line);
    }
    return lines;
}
