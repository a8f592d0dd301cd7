/*
 * Answers questions about the UI by walking the live object hierarchy and asking canvases, groups,
 * masks and the raycaster about each object. A search by name runs from AllObjects through Matches
 * and IsVisible, and FindTappable then narrows it with IsInteractable and checks what lies on top
 * at the centre. The text dump takes another path: it starts at the drawn root canvases and
 * recurses through Dump, which formats each kept object with Describe. Nothing is cached, so each
 * call reflects the state at that moment.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycaster.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Objects of the loaded scenes come first and those of the kept scene last, which fixes the order
// FindVisible reports and therefore which match FindTappable picks.
std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> all;
    std::vector<Scene*> scenes = World::LoadedScenes();
    if (Scene* kept = World::KeptScene()) scenes.push_back(kept);
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            for (const GameObject* o : root->PreOrder(false)) all.push_back(const_cast<GameObject*>(o));
        }
    }
    return all;
}

// Escapes newlines, quotes and backslashes so that a text stays on one dump line and its end is
// unambiguous: say "hi" becomes "say \"hi\"".
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A true result also proves that the object has a rect transform, which IsVisible relies on when
// it reads the screen rectangle.
bool IsDrawnCanvasChild(const GameObject& object) {
    RectTransform* rect = object.GetRectTransform();
    if (rect == nullptr) return false;
    Canvas* canvas = Canvas::Enclosing(*rect);
    return canvas != nullptr && canvas->IsDrawn();
}

std::string Describe(const GameObject& o, bool withRect) {
    std::string line = o.Name();
    bool interactable = UiQuery::IsInteractable(o);
    std::vector<std::string> tags;
    // Only a root canvas gets the tag; a nested one is listed like an ordinary object.
    if (Canvas* canvas = o.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        const char* mode = canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay  ? "overlay"
                           : canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera ? "camera"
                                                                                      : "world";
        tags.push_back(fmt::format("canvas {} {}", mode, canvas->SortingOrder()));
    }
    if (o.GetComponent<Button>() != nullptr) tags.push_back("button");
    if (Toggle* toggle = o.GetComponent<Toggle>()) tags.push_back(toggle->IsOn() ? "toggle on" : "toggle off");
    if (Slider* slider = o.GetComponent<Slider>()) tags.push_back(fmt::format("slider {}", slider->Value()));
    if (o.GetComponent<InputField>() != nullptr) tags.push_back("input");
    // Limited to objects with a selectable, since otherwise every plain label or image would carry
    // the tag.
    if (o.GetComponent<Selectable>() != nullptr && !interactable) tags.push_back("not interactable");
    if (!tags.empty()) {
        line += " [";
        for (size_t i = 0; i < tags.size(); ++i) {
            if (i > 0) line += ", ";
            line += tags[i];
        }
        line += "]";
    }
    if (Text* text = o.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
        line += ' ';
        line += Quote(text->GetText());
    }
    if (withRect) line += ' ' + UiQuery::RectText(o.GetRectTransform()->ScreenRect());
    return line;
}

// Lines of an object and its shown descendants; an object shows when it is visible or
// something below it is.
void Dump(const GameObject& o, int depth, bool withRects, std::vector<std::string>& out) {
    // Returning here drops the whole subtree, not just this object's line. The same holds for a
    // canvas that is not drawn.
    if (!o.ActiveInHierarchy() || CanvasGroup::EffectiveAlpha(o) <= 0) return;
    Canvas* canvas = o.GetComponent<Canvas>();
    if (canvas != nullptr && !canvas->IsDrawn()) return;
    // Descendants are collected before this object's own line is written, because whether it shows
    // can depend on them. An invisible container with a visible button therefore still appears as
    // its parent line.
    std::vector<std::string> below;
    for (Transform* child : o.GetTransform()->Children()) {
        if (!child->GetGameObject()->IsDestroyed()) Dump(*child->GetGameObject(), depth + 1, withRects, below);
    }
    if (below.empty() && !UiQuery::IsVisible(o)) return;
    // Two spaces for each level, so an object at depth 3 is indented by 6.
    out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + Describe(o, withRects));
    out.insert(out.end(), below.begin(), below.end());
}

}  // namespace

bool UiQuery::IsVisible(const GameObject& object) {
    // This line has to stay ahead of the rectangle test: it rules out objects without a rect
    // transform, which GetRectTransform is dereferenced for below.
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || !IsDrawnCanvasChild(object)) return false;
    if (CanvasGroup::EffectiveAlpha(object) <= 0) return false;
    Rect rect = object.GetRectTransform()->ScreenRect();
    if (rect.width <= 0 || rect.height <= 0) return false;
    Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // Partial overlap is enough. On a screen 1920 wide, an element at x=1900 with width 100
    // passes, although its centre at x=1950 is off the screen.
    if (!rect.Overlaps(screen)) return false;
    // Masks are tested at the centre alone, the same point FindTappable aims at.
    return Mask::PassesMasks(object, rect.Center());
}

bool UiQuery::IsInteractable(const GameObject& object) {
    std::vector<Selectable*> selectables = object.GetComponents<Selectable>();
    // Selectables decide the answer alone when there are any: a disabled button is not
    // interactable even if an event trigger on the same object takes clicks.
    if (!selectables.empty()) {
        return std::any_of(selectables.begin(), selectables.end(),
                           [](const Selectable* s) { return s->IsActiveAndEnabled() && s->IsInteractable(); });
    }
    GameObject* self = const_cast<GameObject*>(&object);
    // The handler must be the object itself. One found on a different object does not count, so a
    // label inside a clickable panel is not reported as interactable on the panel's behalf.
    return EventSystem::FindHandler(self, {EventTriggerType::PointerDown, EventTriggerType::PointerUp,
                                           EventTriggerType::PointerClick}) == self;
}

std::string UiQuery::PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.ParentObject(); o != nullptr; o = o->ParentObject()) path = o->Name() + "/" + path;
    return path;
}

// Without a slash only the object's own name is compared. With one, the text must be the full path
// or a suffix that starts at a name boundary.
bool UiQuery::Matches(const GameObject& object, std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) return object.Name() == nameOrPath;
    std::string path = PathOf(object);
    if (path == nameOrPath) return true;
    // The size test keeps the index below from wrapping around. For "Popup/OkButton" (14) in
    // "Canvas/Popup/OkButton" (21) the index is 6, a slash, so it matches; in "MyPopup/OkButton"
    // (16) it is 1, the letter y, so it does not.
    return path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
           path[path.size() - nameOrPath.size() - 1] == '/';
}

std::vector<GameObject*> UiQuery::FindVisible(std::string_view nameOrPath) {
    std::vector<GameObject*> found;
    for (GameObject* o : AllObjects()) {
        // The name is compared first so that the costlier visibility checks run only for objects
        // that match.
        if (Matches(*o, nameOrPath) && IsVisible(*o)) found.push_back(o);
    }
    return found;
}

TappableResult UiQuery::FindTappable(std::string_view nameOrPath) {
    TappableResult result;
    for (GameObject* o : FindVisible(nameOrPath)) {
        if (IsInteractable(*o)) result.matches.push_back(o);
    }
    result.count = static_cast<int>(result.matches.size());
    if (result.matches.empty()) return result;
    // With several matches the first is still the one examined; callers that need a unique target
    // have to look at count.
    GameObject* target = result.matches.front();
    result.object = target;
    result.centre = target->GetRectTransform()->ScreenRect().Center();
    // When no raycast target lies at the centre, covered and reachable both stay false, so a false
    // covered does not by itself mean that a tap would arrive.
    if (Graphic* top = UiRaycaster::Topmost(result.centre)) {
        GameObject* hit = top->GetGameObject();
        // A hit on a descendant counts as reaching the target, as when a button's label is the
        // topmost graphic.
        result.reachable = hit->GetTransform()->IsChildOf(target->GetTransform());
        result.covered = !result.reachable;
        result.coveredBy = result.covered ? hit : nullptr;
    }
    return result;
}

std::string UiQuery::RectText(const Rect& rect) {
    auto number = [](float value) {
        // Rounds to one decimal and drops a zero one: 12.34 gives 12.3 and 1100.04 gives 1100. A
        // small negative such as -0.04 becomes -0.0, then -0, and is printed as 0.
        std::string text = fmt::format("{:.1f}", value);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text == "-0" ? std::string("0") : text;
    };
    return fmt::format("{{x={} y={} w={} h={}}}", number(rect.x), number(rect.y), number(rect.width),
                       number(rect.height));
}

std::string UiQuery::DumpVisibleTree(bool withRects) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::AllEnabled()) {
        // Nested canvases are skipped here because Dump reaches them through their parents;
        // starting from them too would list them twice.
        if (canvas->IsRootCanvas() && canvas->IsDrawn()) roots.push_back(canvas);
    }
    // A stable sort keeps canvases that compare equal in the order AllEnabled gives them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return Canvas::CompareDrawOrder(*a, *b) < 0; });
    std::vector<std::string> lines;
    for (Canvas* canvas : roots) Dump(*canvas->GetGameObject(), 0, withRects, lines);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace engine
