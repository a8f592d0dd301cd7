#pragma once

#include <istream>
#include <string>
#include <vector>

// Runs the driver's script commands, one a line, against the running app.
class ScriptRunner {
public:
    // 0 when every command ran (or quit), 2 at the first failing command.
    int RunStream(std::istream& in);
    // Runs one line; false (with the reason on standard error) when it failed.
    bool RunLine(const std::string& line);
    bool QuitRequested() const { return m_quit; }

private:
    bool Fail(const std::string& message);
    bool Wait(double seconds);
    bool Frames(int count);
    bool Tap(const std::vector<std::string>& args);
    bool TapAt(float x, float y);
    bool Drag(const std::vector<std::string>& args, bool path);
    bool Type(const std::vector<std::string>& args, const std::string& line);
    bool Slide(const std::vector<std::string>& args);
    bool Toggle(const std::vector<std::string>& args);
    bool Press(const std::vector<std::string>& args);
    bool Move(const std::vector<std::string>& args);
    bool Release(const std::vector<std::string>& args);
    bool Hold(const std::vector<std::string>& args);
    bool Pinch(const std::vector<std::string>& args);
    bool Scroll(const std::vector<std::string>& args);
    bool Marker(const std::vector<std::string>& args);
    bool Network(const std::vector<std::string>& args);
    bool Background(const std::vector<std::string>& args);
    bool Show();
    bool Prefs();

    bool m_quit = false;
};
