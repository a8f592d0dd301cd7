#include "app/ScriptRunner.h"

#include "app/UiDriver.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Transcript.h"
#include "engine/math/Vector2.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/tracking/TrackingKit.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

namespace {

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

bool ToDouble(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

bool ToInt(const std::string& text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

int FramesFor(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * engine::Application::TargetFrameRate())));
}

}  // namespace

int ScriptRunner::RunStream(std::istream& in) {
    std::string line;
    while (!m_quit && std::getline(in, line)) {
        if (!RunLine(line)) return 2;
    }
    return 0;
}

bool ScriptRunner::Fail(const std::string& message) {
    std::cerr << "dinoglobe: error: " << message << "\n";
    return false;
}

bool ScriptRunner::RunLine(const std::string& raw) {
    std::string line = raw.substr(0, raw.find('#'));
    auto words = Split(line);
    if (words.empty()) return true;
    const std::string& command = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());
    double number = 0;
    int count = 0;

    if (command == "wait") {
        if (args.size() != 1 || !ToDouble(args[0], number) || number < 0) return Fail("wait takes SECONDS");
        return Wait(number);
    }
    if (command == "frames") {
        if (args.size() != 1 || !ToInt(args[0], count) || count < 0) return Fail("frames takes N");
        return Frames(count);
    }
    if (command == "tap") return Tap(args);
    if (command == "tap-at") {
        double x = 0, y = 0;
        if (args.size() != 2 || !ToDouble(args[0], x) || !ToDouble(args[1], y)) return Fail("tap-at takes X Y");
        return TapAt(static_cast<float>(x), static_cast<float>(y));
    }
    if (command == "drag") return Drag(args, false);
    if (command == "drag-path") return Drag(args, true);
    if (command == "type") return Type(args, line);
    if (command == "slide") return Slide(args);
    if (command == "toggle") return Toggle(args);
    if (command == "press") return Press(args);
    if (command == "move") return Move(args);
    if (command == "release") return Release(args);
    if (command == "hold") return Hold(args);
    if (command == "pinch") return Pinch(args);
    if (command == "scroll") return Scroll(args);
    if (command == "marker") return Marker(args);
    if (command == "network") return Network(args);
    if (command == "pause") {
        engine::Application::Pause();
        return true;
    }
    if (command == "resume") {
        engine::Application::Resume();
        return true;
    }
    if (command == "background") return Background(args);
    if (command == "show") return Show();
    if (command == "prefs") return Prefs();
    if (command == "quit") {
        m_quit = true;
        return true;
    }
    return Fail("unknown command '" + command + "'");
}

bool ScriptRunner::Wait(double seconds) {
    if (engine::Application::IsPaused()) return Fail("the app is in the background; resume first");
    double until = engine::Time::UnscaledTime() + seconds - 1e-9;
    while (engine::Time::UnscaledTime() < until) engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Frames(int count) {
    if (engine::Application::IsPaused()) return Fail("the app is in the background; resume first");
    for (int i = 0; i < count; ++i) engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::TapAt(float x, float y) {
    const int id = 0;
    engine::Input::Press(id, engine::Vector2{x, y});
    engine::Application::StepFrame();
    engine::Input::Release(id);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Tap(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("tap takes NAME");
    std::string error;
    auto point = UiDriver::TapPoint(args[0], error);
    if (!point) return Fail(error);
    return TapAt(point->x, point->y);
}

bool ScriptRunner::Drag(const std::vector<std::string>& args, bool path) {
    std::vector<double> values;
    for (auto& a : args) {
        double v = 0;
        if (!ToDouble(a, v)) return Fail(std::string(path ? "drag-path" : "drag") + ": '" + a + "' is not a number");
        values.push_back(v);
    }
    bool shapeOk = path ? (values.size() >= 5 && values.size() % 2 == 1) : values.size() == 5;
    if (!shapeOk) return Fail(path ? "drag-path takes X1 Y1 X2 Y2 ... SECONDS" : "drag takes X1 Y1 X2 Y2 SECONDS");
    double seconds = values.back();
    values.pop_back();
    std::vector<engine::Vector2> points;
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        points.push_back({static_cast<float>(values[i]), static_cast<float>(values[i + 1])});
    }
    const int id = 0;
    engine::Input::Press(id, points.front());
    engine::Application::StepFrame();
    int frames = FramesFor(seconds);
    int segments = static_cast<int>(points.size()) - 1;
    for (int f = 1; f <= frames; ++f) {
        double t = static_cast<double>(f) / frames * segments;
        int s = std::min(segments - 1, static_cast<int>(t));
        float local = static_cast<float>(t - s);
        engine::Vector2 p = engine::Vector2::LerpUnclamped(points[s], points[s + 1], local);
        engine::Input::Move(id, p);
        engine::Application::StepFrame();
    }
    engine::Input::Release(id);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Type(const std::vector<std::string>& args, const std::string& line) {
    if (args.size() < 1) return Fail("type takes NAME TEXT");
    // The text is the rest of the line after the name, spaces kept.
    size_t at = line.find(args[0], line.find("type") + 4) + args[0].size();
    std::string text = at < line.size() ? line.substr(at + 1) : std::string();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    std::string error;
    if (!UiDriver::Type(args[0], text, error)) return Fail(error);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Slide(const std::vector<std::string>& args) {
    double value = 0;
    if (args.size() != 2 || !ToDouble(args[1], value)) return Fail("slide takes NAME VALUE");
    std::string error;
    if (!UiDriver::Slide(args[0], static_cast<float>(value), error)) return Fail(error);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Toggle(const std::vector<std::string>& args) {
    if (args.size() != 2 || (args[1] != "on" && args[1] != "off")) return Fail("toggle takes NAME on|off");
    std::string error;
    if (!UiDriver::Toggle(args[0], args[1] == "on", error)) return Fail(error);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Press(const std::vector<std::string>& args) {
    int id = 0;
    if (args.size() < 2 || !ToInt(args[0], id) || id < 0) return Fail("press takes ID NAME|X Y");
    engine::Vector2 point;
    if (args.size() == 3) {
        double x = 0, y = 0;
        if (!ToDouble(args[1], x) || !ToDouble(args[2], y)) return Fail("press takes ID NAME|X Y");
        point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (args.size() == 2) {
        std::string error;
        auto found = UiDriver::TapPoint(args[1], error);
        if (!found) return Fail(error);
        point = *found;
    } else {
        return Fail("press takes ID NAME|X Y");
    }
    engine::Input::Press(id, point);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Move(const std::vector<std::string>& args) {
    int id = 0;
    double x = 0, y = 0;
    if (args.size() != 3 || !ToInt(args[0], id) || !ToDouble(args[1], x) || !ToDouble(args[2], y)) {
        return Fail("move takes ID X Y");
    }
    if (!engine::Input::IsDown(id)) return Fail("pointer " + args[0] + " is not pressed");
    engine::Input::Move(id, {static_cast<float>(x), static_cast<float>(y)});
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Release(const std::vector<std::string>& args) {
    int id = 0;
    if (args.size() != 1 || !ToInt(args[0], id)) return Fail("release takes ID");
    if (!engine::Input::IsDown(id)) return Fail("pointer " + args[0] + " is not pressed");
    engine::Input::Release(id);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Hold(const std::vector<std::string>& args) {
    double seconds = 0;
    if (args.size() != 2 || !ToDouble(args[1], seconds) || seconds < 0) return Fail("hold takes NAME[+NAME...] SECONDS");
    std::vector<engine::Vector2> points;
    std::stringstream names(args[0]);
    std::string name;
    while (std::getline(names, name, '+')) {
        std::string error;
        auto point = UiDriver::TapPoint(name, error);
        if (!point) return Fail(error);
        points.push_back(*point);
    }
    for (size_t i = 0; i < points.size(); ++i) engine::Input::Press(static_cast<int>(i), points[i]);
    engine::Application::StepFrame();
    int frames = FramesFor(seconds);
    for (int f = 0; f < frames; ++f) engine::Application::StepFrame();
    for (size_t i = 0; i < points.size(); ++i) engine::Input::Release(static_cast<int>(i));
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Pinch(const std::vector<std::string>& args) {
    double x = 0, y = 0, d1 = 0, d2 = 0, seconds = 0;
    if (args.size() != 5 || !ToDouble(args[0], x) || !ToDouble(args[1], y) || !ToDouble(args[2], d1) ||
        !ToDouble(args[3], d2) || !ToDouble(args[4], seconds)) {
        return Fail("pinch takes X Y D1 D2 SECONDS");
    }
    auto at = [&](double d, int side) {
        return engine::Vector2{static_cast<float>(x + side * d / 2), static_cast<float>(y)};
    };
    engine::Input::Press(0, at(d1, -1));
    engine::Input::Press(1, at(d1, 1));
    engine::Application::StepFrame();
    int frames = FramesFor(seconds);
    for (int f = 1; f <= frames; ++f) {
        double d = d1 + (d2 - d1) * f / frames;
        engine::Input::Move(0, at(d, -1));
        engine::Input::Move(1, at(d, 1));
        engine::Application::StepFrame();
    }
    engine::Input::Release(0);
    engine::Input::Release(1);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Scroll(const std::vector<std::string>& args) {
    double x = 0, y = 0;
    if (args.size() != 3 || !ToDouble(args[1], x) || !ToDouble(args[2], y)) return Fail("scroll takes NAME X Y");
    std::string error;
    if (!UiDriver::Scroll(args[0], static_cast<float>(x), static_cast<float>(y), error)) return Fail(error);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Marker(const std::vector<std::string>& args) {
    if (args.size() != 3 && args.size() != 5) return Fail("marker takes found|lost NAME old|new [X Y]");
    if (args[0] != "found" && args[0] != "lost") return Fail("marker takes found|lost NAME old|new [X Y]");
    if (args[2] != "old" && args[2] != "new") return Fail("marker takes found|lost NAME old|new [X Y]");
    engine::Vector2 point{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    if (args.size() == 5) {
        double x = 0, y = 0;
        if (!ToDouble(args[3], x) || !ToDouble(args[4], y)) return Fail("marker takes found|lost NAME old|new [X Y]");
        point = {static_cast<float>(x), static_cast<float>(y)};
    }
    std::string error;
    if (!UiDriver::Marker(args[0] == "found", args[1], args[2], point, error)) return Fail(error);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Network(const std::vector<std::string>& args) {
    if (args.size() != 1) return Fail("network takes none|carrier|lan");
    if (args[0] == "none") {
        engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    } else if (args[0] == "carrier") {
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    } else if (args[0] == "lan") {
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    } else {
        return Fail("network takes none|carrier|lan");
    }
    return true;
}

bool ScriptRunner::Background(const std::vector<std::string>& args) {
    double seconds = 0;
    if (args.size() != 1 || !ToDouble(args[0], seconds) || seconds < 0) return Fail("background takes SECONDS");
    engine::Application::Pause();
    engine::Application::AdvanceBackgroundTime(seconds);
    engine::Application::Resume();
    return true;
}

bool ScriptRunner::Show() {
    for (const std::string& line : UiDriver::Show()) std::cout << "show " << line << "\n";
    return true;
}

bool ScriptRunner::Prefs() {
    for (const std::string& key : engine::Prefs::Keys()) {
        std::cout << "pref " << key << " " << engine::Transcript::Escape(engine::Prefs::ValueText(key).value_or(""))
                  << "\n";
    }
    return true;
}
