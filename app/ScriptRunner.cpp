/*
 * Reads a script line by line and plays each line against the app. RunStream hands a line to
 * RunLine, which has SplitWords cut it up, finds the first word in the Commands table and calls
 * that row's method. The methods check their words, act through UiDriver, RoomDriver or the
 * engine, and many then step frames so that the app reacts before the next line. A method that
 * fails leaves its reason in m_error through Fail or Usage; RunLine copies it out and RunStream
 * prints it with the source and line number.
 */
#include "app/ScriptRunner.h"

#include "app/RoomDriver.h"
#include "app/UiDriver.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/display/ScreenComposer.h"
#include "engine/input/Input.h"
#include "engine/log/Transcript.h"
#include "engine/math/Vector2.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Prefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// How long wait-for waits when no time is given.
constexpr double kDefaultWaitForSeconds = 30;

// The whole word must be a number: for 12px from_chars stops at the p, so the end pointer does not
// match and the word is refused. from_chars also reads inf and nan, which isfinite turns down, so
// callers can compute with the value unchecked.
bool ToDouble(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

// Whole numbers only: 3.0 stops at the point and is refused, as is a value too large for int.
bool ToInt(const std::string& text, int& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Every word from `first` on as a number; false at the first that is not one.
bool Numbers(const std::vector<std::string>& words, size_t first, std::vector<double>& out) {
    for (size_t i = first; i < words.size(); ++i) {
        double value = 0;
        if (!ToDouble(words[i], value)) return false;
        // Appended as they are read, so after a failure `out` may hold the words before the bad
        // one. Callers drop it and report the usage.
        out.push_back(value);
    }
    return true;
}

// At least one frame, even for 0 s, so the loops that divide by this count never divide by zero
// and still reach their end point. At 60 frames a second 0.5 s gives 30.
int FramesFor(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * engine::Application::TargetFrameRate())));
}

// Puts a backslash before quotes and backslashes, the marks SplitWords takes away again: a"b is
// shown as "a\"b". Transcript::Escape then runs over the result, quotes included.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return engine::Transcript::Escape(out + "\"");
}

}  // namespace

// One row of the command table, which serves both to run a command and to describe it in help,
// usage errors and suggestions. Its texts are string literals, so a row owns nothing.
struct ScriptRunner::Command {
    const char* name;
    // Empty for a command without arguments, not null: HelpLines and Usage read its first
    // character.
    const char* arguments;
    const char* summary;
    // The method gets all words with the command's own name at index 0, so its first argument is
    // words[1]. When it returns false it has set m_error, by way of Fail or Usage.
    bool (ScriptRunner::*run)(const Words&);
    // Commands that run frames cannot run while the app is in the background.
    bool stepsFrames;
};

// Built at the first call and not changed afterwards, so m_command may point into it. A new
// command needs a row here and a method of the same shape; its stepsFrames must be true if the
// method steps frames. The row order is the order of help and decides which close name is
// suggested first.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    static const std::vector<Command> commands = {
        {"wait", "SECONDS", "run the app for that long", &ScriptRunner::Wait, true},
        {"frames", "N", "run N frames", &ScriptRunner::Frames, true},
        {"tap", "NAME[#N]", "press the element's centre and release it in the next frame", &ScriptRunner::Tap, true},
        {"tap-at", "X Y", "press and release at a screen point (pixels, origin bottom left)", &ScriptRunner::TapAt,
         true},
        {"drag", "X1 Y1 X2 Y2 SECONDS", "press, move in a straight line, release", &ScriptRunner::Drag, true},
        {"drag-path", "X1 Y1 X2 Y2 ... SECONDS", "press, move through the points, release", &ScriptRunner::DragPath,
         true},
        {"type", "NAME TEXT", "type the rest of the line into an input field", &ScriptRunner::Type, true},
        {"slide", "NAME VALUE", "set a slider, VALUE in the slider's own range", &ScriptRunner::Slide, true},
        {"toggle", "NAME on|off", "set a toggle", &ScriptRunner::Toggle, true},
        {"press", "ID NAME|X Y", "put pointer ID down on an element or a point", &ScriptRunner::Press, true},
        {"move", "ID X Y", "move a pressed pointer", &ScriptRunner::Move, true},
        {"release", "ID", "lift a pressed pointer", &ScriptRunner::Release, true},
        {"hold", "NAME[+NAME...] SECONDS", "press elements together, hold, release", &ScriptRunner::Hold, true},
        {"pinch", "X Y D1 D2 SECONDS", "two pointers around X Y, from D1 to D2 pixels apart", &ScriptRunner::Pinch,
         true},
        {"scroll", "NAME X Y", "set a scroll view's position, X and Y from 0 (left, bottom) to 1 (right, top)",
         &ScriptRunner::Scroll, true},
        {"marker", "found|lost NAME old|new [X Y]", "report a globe marker (default: at the screen centre)",
         &ScriptRunner::Marker, true},
        {"device", "X Y Z [HEADING [PITCH]]",
         "put the AR device at a point of the room (metres, y up), turned HEADING degrees from +z towards +x and "
         "pitched PITCH degrees down",
         &ScriptRunner::Device, true},
        {"look", "NAME[#N]", "turn the AR device where it stands to look at a 3D object", &ScriptRunner::Look, true},
        {"tap-world", "X Y Z", "tap where a point of the room shows on the screen", &ScriptRunner::TapWorld, true},
        {"plane", "NAME X Y Z SIDE [SECONDS] | remove NAME | clear",
         "a square horizontal plane of the room, found SECONDS after detection starts; remove one, or all",
         &ScriptRunner::Plane, false},
        {"floor", "HEIGHT [SIDE [SECONDS]]", "the room's floor (at first 1.2 m below the device, 10 m wide, found after 1 s)",
         &ScriptRunner::Floor, false},
        {"network", "none|carrier|lan", "change the network", &ScriptRunner::Network, false},
        {"pause", "", "send the app to the background", &ScriptRunner::Pause, false},
        {"resume", "", "bring the app back", &ScriptRunner::Resume, false},
        {"background", "SECONDS", "pause, let real time pass, resume", &ScriptRunner::Background, true},
        {"wait-for", "NAME [SECONDS]", "run until the element is shown (default 30 s)", &ScriptRunner::WaitFor, true},
        {"expect", "NAME \"TEXT\"", "check the text an element shows", &ScriptRunner::Expect, false},
        {"show", "[--rects]", "print the visible UI and the tappable 3D objects", &ScriptRunner::Show, false},
        {"where", "NAME[#N]", "print where a 3D object (a camera, a dinosaur) is and how it is turned",
         &ScriptRunner::Where, false},
        {"prefs", "", "print the stored preferences", &ScriptRunner::Prefs, false},
        {"screenshot", "FILE", "write the screen as the child sees it to FILE, a PNG picture", &ScriptRunner::Screenshot,
         false},
        {"help", "[COMMAND]", "print the commands", &ScriptRunner::Help, false},
        {"quit", "", "end the run", &ScriptRunner::Quit, false},
    };
    return commands;
}

// One line for each row, in the table's order; Help relies on that to match a line to its command
// by index. The space before the arguments is left out when there are none.
std::vector<std::string> ScriptRunner::HelpLines() {
    std::vector<std::string> lines;
    for (const Command& c : Commands()) {
        lines.push_back(fmt::format("{}{}{}: {}", c.name, *c.arguments != '\0' ? " " : "", c.arguments, c.summary));
    }
    return lines;
}

ScriptRunner::ScriptRunner(Print print, bool echo) : m_print(std::move(print)), m_echo(echo) {}

// Returns 0 when all lines that were read succeeded and 2 when at least one failed, also when
// keepGoing let the run continue past it. Blank and comment lines count in the line number, so the
// number in an error matches the one in an editor. m_quit is tested before the next read, so
// nothing after a quit is taken from the stream.
int ScriptRunner::RunStream(std::istream& in, const std::string& source, bool keepGoing) {
    std::string line;
    int number = 0;
    bool failed = false;
    while (!m_quit && std::getline(in, line)) {
        ++number;
        std::string error;
        if (RunLine(line, error)) continue;
        failed = true;
        std::string command = m_command != nullptr ? m_command->name : "";
        // m_command is null when the line failed before a command was found, as with an unclosed
        // quote or an unknown name. The line's first word then stands in for it in the message.
        if (command.empty()) std::istringstream(line) >> command;
        std::cerr << "dinoglobe: error: " << source << ":" << number << ": " << (command.empty() ? "" : command + ": ")
                  << error << std::endl;
        if (!keepGoing) break;
    }
    return failed ? 2 : 0;
}

// Cuts the line into words at spaces, tabs and carriage returns, so files with Windows line ends
// work too. Beside each word it keeps where it starts in the line and whether it was quoted; Type
// needs both to recover text exactly as written. For tap "Big Egg" # note the words are tap and
// Big Egg, the starts 0 and 4, and the end is 13, just after the closing quote.
bool ScriptRunner::SplitWords(const std::string& line, Words& out, std::string& error) {
    out = {};
    out.line = line;
    size_t at = 0;
    out.end = line.size();
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        // Tested only where a word would start, so the '#' in Egg#2 stays part of the name and one
        // inside quotes is plain text.
        if (line[at] == '#') {
            out.end = at;
            break;
        }
        out.starts.push_back(at);
        out.quoted.push_back(line[at] == '"');
        std::string word;
        if (line[at] == '"') {
            size_t i = at + 1;
            for (; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i];
            }
            if (i >= line.size()) {
                error = "a text in double quotes is not closed";
                return false;
            }
            // Goes on right behind the closing quote; a space is not required there, so "a"b gives
            // two words.
            at = i + 1;
        } else {
            size_t stop = line.find_first_of(" \t\r", at);
            if (stop == std::string::npos) stop = line.size();
            word = line.substr(at, stop - at);
            at = stop;
        }
        out.words.push_back(std::move(word));
    }
    // Drops blanks before a comment or at the line's end, so that text taken up to `end` does not
    // carry them.
    while (out.end > 0 && (line[out.end - 1] == ' ' || line[out.end - 1] == '\t' || line[out.end - 1] == '\r')) {
        --out.end;
    }
    return true;
}

// Runs one line; a blank or comment line counts as success. m_command and m_error are cleared
// first, so what an earlier line left there cannot end up in this line's message.
bool ScriptRunner::RunLine(const std::string& line, std::string& error) {
    m_command = nullptr;
    m_error.clear();
    Words w;
    if (!SplitWords(line, w, error)) return false;
    if (w.words.empty()) return true;
    const std::string& name = w.words[0];
    auto found = std::find_if(Commands().begin(), Commands().end(), [&](const Command& c) { return name == c.name; });
    if (found == Commands().end()) {
        error = "unknown command";
        // A close name is most likely a slip; `help` lists them all.
        for (const Command& c : Commands()) {
            std::string candidate = c.name;
            // Close means that the lengths differ by at most two and the first three letters
            // agree. For relase the candidate release fits: 6 and 7 letters, both starting with
            // rel. The first fitting row wins and the search stops.
            bool near = candidate.size() + 2 >= name.size() && name.size() + 2 >= candidate.size() &&
                        (candidate.starts_with(name.substr(0, 3)) || name.starts_with(candidate.substr(0, 3)));
            if (near) {
                error += ", did you mean '" + candidate + "'?";
                break;
            }
        }
        error += " ('help' lists the commands)";
        return false;
    }
    // Set before the method runs, because the methods read it for Usage and RunStream reads it to
    // name the command in an error.
    m_command = &*found;
    if (m_echo) {
        // A typed text is never written out.
        std::string shown = name == "type" && w.words.size() > 2 ? "type " + w.words[1] + " ..." : w.From(0);
        m_print("> " + shown);
    }
    // Checked here once for all commands, so the methods need no test of their own. The echo above
    // has already been printed, so a refused command still shows in the transcript.
    if (found->stepsFrames && engine::Application::IsPaused()) {
        error = "the app is in the background; resume first";
        return false;
    }
    bool ok = (this->*(found->run))(w);
    if (!ok) error = m_error;
    return ok;
}

// Builds the message from the table row, so it cannot drift from the help text. For quit, which
// has no arguments, it reads: takes nothing (end the run).
bool ScriptRunner::Usage(const Command& command) {
    return Fail(fmt::format("takes {} ({})", *command.arguments != '\0' ? command.arguments : "nothing", command.summary));
}

// Returns false in each case, so a method can store its reason and leave in one statement.
bool ScriptRunner::Fail(std::string reason) {
    m_error = std::move(reason);
    return false;
}

// Returns true in each case, so a method can end with it once its input is queued and let the app
// react to it.
bool ScriptRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Wait(const Words& w) {
    double seconds = 0;
    if (w.words.size() != 2 || !ToDouble(w.words[1], seconds) || seconds < 0) return Usage(*m_command);
    // Adding up frame times can fall a hair short of the exact sum; the 1e-9 keeps that from
    // costing one frame more. With 0 seconds no frame runs at all.
    double until = engine::Time::UnscaledTime() + seconds - 1e-9;
    while (engine::Time::UnscaledTime() < until) engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Frames(const Words& w) {
    int count = 0;
    if (w.words.size() != 2 || !ToInt(w.words[1], count) || count < 0) return Usage(*m_command);
    return Step(count);
}

// The frame between press and release lets the app see the pointer down; the one after lets it
// handle the release before the next command. It works with pointer 0, the id that drag, hold and
// pinch use as well.
bool ScriptRunner::PressAndRelease(float x, float y) {
    const int id = 0;
    engine::Input::Press(id, engine::Vector2{x, y});
    engine::Application::StepFrame();
    engine::Input::Release(id);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Tap(const Words& w) {
    if (w.words.size() != 2) return Usage(*m_command);
    std::string error;
    // The point is looked up before any pointer goes down, so an element that cannot be tapped
    // fails the command without having touched the app.
    auto point = UiDriver::TapPoint(w.words[1], error);
    if (!point) return Fail(error);
    return PressAndRelease(point->x, point->y);
}

bool ScriptRunner::TapAt(const Words& w) {
    std::vector<double> v;
    if (w.words.size() != 3 || !Numbers(w.words, 1, v)) return Usage(*m_command);
    return PressAndRelease(static_cast<float>(v[0]), static_cast<float>(v[1]));
}

bool ScriptRunner::Drag(const Words& w) {
    std::vector<double> v;
    if (w.words.size() != 6 || !Numbers(w.words, 1, v) || v.back() < 0) return Usage(*m_command);
    return Glide(v);
}

bool ScriptRunner::DragPath(const Words& w) {
    std::vector<double> v;
    // The command, the x y pairs and the seconds make an even number of words. Two points give 1 +
    // 4 + 1 = 6, the fewest allowed, so Glide has at least one segment to move along.
    if (w.words.size() < 6 || w.words.size() % 2 != 0 || !Numbers(w.words, 1, v) || v.back() < 0) {
        return Usage(*m_command);
    }
    return Glide(v);
}

// Points as x, y pairs, then the seconds the pointer takes through them.
bool ScriptRunner::Glide(const std::vector<double>& values) {
    double seconds = values.back();
    std::vector<engine::Vector2> points;
    // The count of values is odd, so this condition stops before the last one, the seconds: with
    // five values i takes 0 and 2.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        points.push_back({static_cast<float>(values[i]), static_cast<float>(values[i + 1])});
    }
    const int id = 0;
    engine::Input::Press(id, points.front());
    engine::Application::StepFrame();
    int frames = FramesFor(seconds);
    int segments = static_cast<int>(points.size()) - 1;
    for (int f = 1; f <= frames; ++f) {
        // t runs from just above 0 to the number of segments; its whole part picks the segment and
        // the rest the place in it. With three points and four frames, t is 0.5, 1, 1.5 and 2. At
        // the last frame s is held at 1, so local is 1 and the pointer lands on the final point.
        // Each segment takes the same time, whatever its length.
        double t = static_cast<double>(f) / frames * segments;
        int s = std::min(segments - 1, static_cast<int>(t));
        float local = static_cast<float>(t - s);
        engine::Input::Move(id, engine::Vector2::LerpUnclamped(points[s], points[s + 1], local));
        engine::Application::StepFrame();
    }
    engine::Input::Release(id);
    engine::Application::StepFrame();
    return true;
}

bool ScriptRunner::Type(const Words& w) {
    if (w.words.size() < 2) return Usage(*m_command);
    // The text is the rest of the line after the name, spaces kept; one quoted word is
    // taken without its quotes.
    std::string text;
    // A quoted word followed by more words is not unwrapped: the rest of the line is then typed as
    // it stands, quotes included. With no text after the name, an empty text is typed.
    if (w.words.size() == 3 && w.quoted[2]) {
        text = w.words[2];
    } else if (w.words.size() > 2) {
        text = w.From(2);
    }
    std::string error;
    if (!UiDriver::Type(w.words[1], text, error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::Slide(const Words& w) {
    double value = 0;
    if (w.words.size() != 3 || !ToDouble(w.words[2], value)) return Usage(*m_command);
    std::string error;
    if (!UiDriver::Slide(w.words[1], static_cast<float>(value), error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::Toggle(const Words& w) {
    if (w.words.size() != 3 || (w.words[2] != "on" && w.words[2] != "off")) return Usage(*m_command);
    std::string error;
    if (!UiDriver::Toggle(w.words[1], w.words[2] == "on", error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::Press(const Words& w) {
    int id = 0;
    // The id is the script's own choice and must not be negative. The pointer stays down after
    // this command, across later lines, until a release names the same id; that is how a script
    // builds gestures with several fingers.
    if (w.words.size() < 3 || w.words.size() > 4 || !ToInt(w.words[1], id) || id < 0) return Usage(*m_command);
    engine::Vector2 point;
    if (w.words.size() == 4) {
        std::vector<double> v;
        if (!Numbers(w.words, 2, v)) return Usage(*m_command);
        point = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    } else {
        std::string error;
        auto found = UiDriver::TapPoint(w.words[2], error);
        if (!found) return Fail(error);
        point = *found;
    }
    engine::Input::Press(id, point);
    return Step(1);
}

bool ScriptRunner::Move(const Words& w) {
    int id = 0;
    std::vector<double> v;
    if (w.words.size() != 4 || !ToInt(w.words[1], id) || !Numbers(w.words, 2, v)) return Usage(*m_command);
    // Moving a pointer that is not down is reported, so a wrong id in a script shows up at once.
    if (!engine::Input::IsDown(id)) return Fail("pointer " + w.words[1] + " is not pressed");
    engine::Input::Move(id, {static_cast<float>(v[0]), static_cast<float>(v[1])});
    return Step(1);
}

bool ScriptRunner::Release(const Words& w) {
    int id = 0;
    if (w.words.size() != 2 || !ToInt(w.words[1], id)) return Usage(*m_command);
    if (!engine::Input::IsDown(id)) return Fail("pointer " + w.words[1] + " is not pressed");
    engine::Input::Release(id);
    return Step(1);
}

bool ScriptRunner::Hold(const Words& w) {
    double seconds = 0;
    if (w.words.size() != 3 || !ToDouble(w.words[2], seconds) || seconds < 0) return Usage(*m_command);
    std::vector<engine::Vector2> points;
    std::stringstream names(w.words[1]);
    std::string name;
    // All names are turned into points before the first press. If one is not found the command
    // fails with no pointer left down.
    while (std::getline(names, name, '+')) {
        std::string error;
        auto point = UiDriver::TapPoint(name, error);
        if (!point) return Fail(error);
        points.push_back(*point);
    }
    // The position in the list is the pointer id: for A+B, A is held by pointer 0 and B by pointer
    // 1. All go down before the next frame, so the app sees them together.
    for (size_t i = 0; i < points.size(); ++i) engine::Input::Press(static_cast<int>(i), points[i]);
    // One frame for the press to arrive, then the holding time. As FramesFor gives at least 1, a
    // hold of 0 s still keeps the pointers down for two frames.
    Step(1 + FramesFor(seconds));
    for (size_t i = 0; i < points.size(); ++i) engine::Input::Release(static_cast<int>(i));
    return Step(1);
}

bool ScriptRunner::Pinch(const Words& w) {
    std::vector<double> v;
    if (w.words.size() != 6 || !Numbers(w.words, 1, v) || v[4] < 0) return Usage(*m_command);
    const double x = v[0], y = v[1], d1 = v[2], d2 = v[3];
    // Half the distance to either side of X, at the same height: X 500 and distance 200 put the
    // pointers at 400 and 600.
    auto at = [&](double d, int side) {
        return engine::Vector2{static_cast<float>(x + side * d / 2), static_cast<float>(y)};
    };
    engine::Input::Press(0, at(d1, -1));
    engine::Input::Press(1, at(d1, 1));
    engine::Application::StepFrame();
    int frames = FramesFor(v[4]);
    for (int f = 1; f <= frames; ++f) {
        // Even steps from D1 to D2: from 100 to 200 in four frames gives 125, 150, 175 and 200.
        // The last frame is exactly D2, and both pointers move before the frame runs.
        double d = d1 + (d2 - d1) * f / frames;
        engine::Input::Move(0, at(d, -1));
        engine::Input::Move(1, at(d, 1));
        engine::Application::StepFrame();
    }
    engine::Input::Release(0);
    engine::Input::Release(1);
    return Step(1);
}

bool ScriptRunner::Scroll(const Words& w) {
    std::vector<double> v;
    if (w.words.size() != 4 || !Numbers(w.words, 2, v)) return Usage(*m_command);
    // Numbers outside the range get a message of their own, since the usage line alone would not
    // say what is wrong with them.
    if (v[0] < 0 || v[0] > 1 || v[1] < 0 || v[1] > 1) return Fail("X and Y go from 0 to 1 (0: left or bottom end)");
    std::string error;
    if (!UiDriver::Scroll(w.words[1], static_cast<float>(v[0]), static_cast<float>(v[1]), error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::Marker(const Words& w) {
    const auto& a = w.words;
    if ((a.size() != 4 && a.size() != 6) || (a[1] != "found" && a[1] != "lost") || (a[3] != "old" && a[3] != "new")) {
        return Usage(*m_command);
    }
    // Divided as floats, so an odd size keeps its half pixel: a width of 1125 gives 562.5. The
    // optional X Y below replace this point.
    engine::Vector2 point{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    if (a.size() == 6) {
        std::vector<double> v;
        if (!Numbers(a, 4, v)) return Usage(*m_command);
        point = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    }
    std::string error;
    if (!UiDriver::Marker(a[1] == "found", a[2], a[3], point, error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::Device(const Words& w) {
    std::vector<double> v;
    if (w.words.size() < 4 || w.words.size() > 6 || !Numbers(w.words, 1, v)) return Usage(*m_command);
    // Fills in what was left out: with X Y Z alone, heading and pitch become 0. The pose is thus
    // set whole, and an earlier heading is not kept.
    v.resize(5, 0);
    RoomDriver::SetDevice({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])},
                          static_cast<float>(v[3]), static_cast<float>(v[4]));
    return Step(1);
}

bool ScriptRunner::Look(const Words& w) {
    if (w.words.size() != 2) return Usage(*m_command);
    std::string error;
    if (!RoomDriver::Look(w.words[1], error)) return Fail(error);
    return Step(1);
}

bool ScriptRunner::TapWorld(const Words& w) {
    std::vector<double> v;
    if (w.words.size() != 4 || !Numbers(w.words, 1, v)) return Usage(*m_command);
    std::string error;
    // The point is worked out from the camera as it is now; a device or look command before this
    // one has run its frame already.
    auto point = RoomDriver::ScreenPointOf({static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])},
                                           error);
    if (!point) return Fail(error);
    return PressAndRelease(point->x, point->y);
}

bool ScriptRunner::Plane(const Words& w) {
    const auto& a = w.words;
    // These two forms are tried before the general one, which then refuses both words as plane
    // names. Otherwise a plane could be added that the remove and clear forms could not be told
    // from.
    if (a.size() == 2 && a[1] == "clear") {
        RoomDriver::ClearRoom();
        return true;
    }
    if (a.size() == 3 && a[1] == "remove") {
        std::string error;
        // Fail runs only when RemovePlane returned false, and by then the error text has been
        // filled in.
        return RoomDriver::RemovePlane(a[2], error) || Fail(error);
    }
    std::vector<double> v;
    if (a.size() < 6 || a.size() > 7 || a[1] == "remove" || a[1] == "clear" || !Numbers(a, 2, v)) {
        return Usage(*m_command);
    }
    // SECONDS may be missing and then counts as 0, found at once. After this v holds X, Y, Z, SIDE
    // and SECONDS at 0 to 4.
    v.resize(5, 0);
    if (v[3] <= 0 || v[4] < 0) return Fail("SIDE is more than 0 and SECONDS not less than 0");
    RoomDriver::SetPlane(a[1], {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])},
                         static_cast<float>(v[3]), v[4]);
    return true;
}

bool ScriptRunner::Floor(const Words& w) {
    std::vector<double> v;
    if (w.words.size() < 2 || w.words.size() > 4 || !Numbers(w.words, 1, v)) return Usage(*m_command);
    // What is left out falls back to these values and not to the floor's present ones: floor -1
    // makes the side 10 and the delay 1 s again.
    const double side = v.size() > 1 ? v[1] : 10;
    const double seconds = v.size() > 2 ? v[2] : 1;
    if (side <= 0 || seconds < 0) return Fail("SIDE is more than 0 and SECONDS not less than 0");
    RoomDriver::SetFloor(static_cast<float>(v[0]), static_cast<float>(side), seconds);
    return true;
}

bool ScriptRunner::Network(const Words& w) {
    if (w.words.size() != 2) return Usage(*m_command);
    const std::string& to = w.words[1];
    if (to == "none") {
        engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    } else if (to == "carrier") {
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    } else if (to == "lan") {
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    } else {
        return Usage(*m_command);
    }
    return true;
}

bool ScriptRunner::Pause(const Words& w) {
    if (w.words.size() != 1) return Usage(*m_command);
    // No frame is stepped here. From now on RunLine refuses the commands marked stepsFrames until
    // the app is resumed.
    engine::Application::Pause();
    return true;
}

bool ScriptRunner::Resume(const Words& w) {
    if (w.words.size() != 1) return Usage(*m_command);
    engine::Application::Resume();
    return true;
}

// The table marks it as stepping frames, so RunLine refuses it while the app is already in the
// background; the Resume here therefore cannot end a pause that an earlier line began. The time is
// added between the two calls, while the app is paused.
bool ScriptRunner::Background(const Words& w) {
    double seconds = 0;
    if (w.words.size() != 2 || !ToDouble(w.words[1], seconds) || seconds < 0) return Usage(*m_command);
    engine::Application::Pause();
    engine::Application::AdvanceBackgroundTime(seconds);
    engine::Application::Resume();
    return true;
}

bool ScriptRunner::WaitFor(const Words& w) {
    double seconds = kDefaultWaitForSeconds;
    if (w.words.size() < 2 || w.words.size() > 3) return Usage(*m_command);
    if (w.words.size() == 3 && (!ToDouble(w.words[2], seconds) || seconds < 0)) return Usage(*m_command);
    // The limit is measured on the app's clock, with the same small allowance as in Wait.
    double until = engine::Time::UnscaledTime() + seconds - 1e-9;
    // Tested before any frame runs, so an element already on screen passes at once, even with 0
    // seconds. After each frame the element is looked for before the time is, so one that appears
    // in the very last frame still counts.
    while (!UiDriver::IsShown(w.words[1])) {
        if (engine::Time::UnscaledTime() >= until) {
            return Fail(fmt::format("not shown within {} s: {}", engine::Transcript::Number(seconds),
                                    UiDriver::WhyNotShown(w.words[1])));
        }
        engine::Application::StepFrame();
    }
    return true;
}

bool ScriptRunner::Expect(const Words& w) {
    if (w.words.size() != 3) return Usage(*m_command);
    std::string error;
    std::optional<std::string> shown = UiDriver::TextOf(w.words[1], error);
    if (!shown) return Fail(error);
    // The texts must be equal to the letter, with no trimming and no part matches. A text with
    // spaces has to be quoted in the script, or the word count above refuses the line. It looks at
    // the present state and does not wait.
    if (*shown != w.words[2]) return Fail("'" + w.words[1] + "' shows " + Quote(*shown) + ", not " + Quote(w.words[2]));
    return true;
}

bool ScriptRunner::Show(const Words& w) {
    bool rects = w.words.size() == 2 && w.words[1] == "--rects";
    if (w.words.size() > 2 || (w.words.size() == 2 && !rects)) return Usage(*m_command);
    // Each line gets the command's name in front, as where, prefs and help do in their output, so
    // transcript lines can be told apart.
    for (const std::string& line : UiDriver::Show(rects)) m_print("show " + line);
    return true;
}

bool ScriptRunner::Where(const Words& w) {
    if (w.words.size() != 2) return Usage(*m_command);
    std::string error;
    std::optional<std::string> where = UiDriver::Where(w.words[1], error);
    if (!where) return Fail(error);
    m_print("where " + *where);
    return true;
}

bool ScriptRunner::Prefs(const Words& w) {
    if (w.words.size() != 1) return Usage(*m_command);
    for (const std::string& key : engine::Prefs::Keys()) {
        m_print("pref " + key + " " + engine::Transcript::Escape(engine::Prefs::ValueText(key).value_or("")));
    }
    return true;
}

// FILE is the script writer's own path, taken as given (relative to the working folder).
bool ScriptRunner::Screenshot(const Words& w) {
    if (w.words.size() != 2) return Usage(*m_command);
    const std::string& file = w.words[1];
    // The picture is made before the file is opened, because opening empties an existing file; a
    // screen without pixels thus leaves the old picture alone.
    const std::string png = engine::ScreenComposer::ComposeScreen().EncodeToPNG();
    if (png.empty()) return Fail("the screen has no pixels to write");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("cannot write " + file + ": " + std::strerror(errno));
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Written data may still sit in the stream's buffer. Closing pushes it out, and a full disk
    // can show up only then, so the stream is tested once more afterwards.
    out.close();
    if (!out) return Fail("cannot write " + file + ": " + std::strerror(errno));
    return true;
}

bool ScriptRunner::Help(const Words& w) {
    if (w.words.size() > 2) return Usage(*m_command);
    bool any = false;
    std::vector<std::string> lines = HelpLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        // lines[i] and Commands()[i] describe the same command, as HelpLines goes through the
        // table in order. Without an argument all lines are printed.
        if (w.words.size() == 2 && w.words[1] != Commands()[i].name) continue;
        m_print("help " + lines[i]);
        any = true;
    }
    // Reached with nothing printed only when a name was given that fits no row, so words[1] exists
    // here.
    if (!any) return Fail("no command '" + w.words[1] + "'");
    return true;
}

bool ScriptRunner::Quit(const Words& w) {
    if (w.words.size() != 1) return Usage(*m_command);
    // Only sets the flag; RunStream sees it before reading the next line. The run's status is
    // unchanged, so an earlier failure in a session that kept going still gives 2.
    m_quit = true;
    return true;
}
