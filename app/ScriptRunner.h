#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

// Runs the driver's script commands, one a line, against the running app. A line is split
// into words at spaces; a word in double quotes may hold spaces (\" and \\ inside), and a
// '#' that starts a word starts a comment. docs/scripting.md lists the commands.
class ScriptRunner {
public:
    // Where the runner's own lines (show, pref, help, the --echo lines) go: the transcript.
    using Print = std::function<void(const std::string&)>;
    // With echo, every command is printed as "> COMMAND" before its effects.
    ScriptRunner(Print print, bool echo);

    // Runs every line of `in`, `source` naming it in messages ("tour", the script's path,
    // "stdin"). A failed command is reported on standard error as
    // "dinoglobe: error: SOURCE:LINE: COMMAND: reason"; with keepGoing the next line runs,
    // else the run stops there. 0 when every command ran (or quit came), 2 when one failed.
    int RunStream(std::istream& in, const std::string& source, bool keepGoing);
    // Runs one line; false with the reason (without source, line or command) in `error`.
    bool RunLine(const std::string& line, std::string& error);
    bool QuitRequested() const { return m_quit; }

    // The commands as `help` prints them, one "NAME ARGUMENTS: what it does" a line.
    static std::vector<std::string> HelpLines();

private:
    struct Words {
        std::string line;
        std::vector<std::string> words;
        // Where each word starts in the line, whether it was quoted, and where the command
        // ends (before a comment and trailing spaces).
        std::vector<size_t> starts;
        std::vector<bool> quoted;
        size_t end = 0;
        // The line from word i to the end of the command, as written.
        std::string From(size_t i) const { return line.substr(starts[i], end - starts[i]); }
    };
    struct Command;
    static const std::vector<Command>& Commands();
    static bool SplitWords(const std::string& line, Words& out, std::string& error);

    bool Usage(const Command& command);
    bool Fail(std::string reason);
    bool Step(int frames);

    bool Wait(const Words& w);
    bool Frames(const Words& w);
    bool Tap(const Words& w);
    bool TapAt(const Words& w);
    bool Drag(const Words& w);
    bool DragPath(const Words& w);
    bool Type(const Words& w);
    bool Slide(const Words& w);
    bool Toggle(const Words& w);
    bool Press(const Words& w);
    bool Move(const Words& w);
    bool Release(const Words& w);
    bool Hold(const Words& w);
    bool Pinch(const Words& w);
    bool Scroll(const Words& w);
    bool Marker(const Words& w);
    bool Device(const Words& w);
    bool Look(const Words& w);
    bool TapWorld(const Words& w);
    bool Plane(const Words& w);
    bool Floor(const Words& w);
    bool Network(const Words& w);
    bool Pause(const Words& w);
    bool Resume(const Words& w);
    bool Background(const Words& w);
    bool WaitFor(const Words& w);
    bool Where(const Words& w);
    bool Expect(const Words& w);
    bool Show(const Words& w);
    bool Prefs(const Words& w);
    bool Screenshot(const Words& w);
    bool Help(const Words& w);
    bool Quit(const Words& w);

    bool PressAndRelease(float x, float y);
    bool Glide(const std::vector<double>& values);

    Print m_print;
    bool m_echo = false;
    bool m_quit = false;
    const Command* m_command = nullptr;
    std::string m_error;
};
