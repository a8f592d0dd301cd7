/*
 * Carries one command run from checked options to an exit status. Run first settles what can fail
 * early (script text, content folder, data folder), then boots the app, starts the local host if
 * either host option asks for it, connects the hosts and launches. A ScriptRunner then feeds the
 * tour, the script or standard input to the app, while one TranscriptPrinter prints its lines and
 * counts logged errors for --strict. The checking helpers return false plus a text, which Run
 * prints to standard error.
 */
#include "app/Driver.h"

#include "app/LocalHost.h"
#include "app/ScriptRunner.h"
#include "app/TourScript.h"
#include "app/TranscriptPrinter.h"
#include "engine/device/HeadlessCamera.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "root/AppRoot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <unistd.h>

Driver::Driver(DriverOptions options) : m_options(std::move(options)) {}

// m_tempData is set when Run made the folder itself, so a data folder given by the user is left in
// place. The error code overload keeps a failed removal from throwing out of the destructor.
Driver::~Driver() {
    if (!m_tempData.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_tempData, ignored);
    }
}

namespace {

std::string Reason() { return std::strerror(errno); }

// The script's text, or why it cannot be read.
bool ReadScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code code;
    // On Linux fopen opens a folder for reading without complaint and the first read fails, so a
    // folder is told apart beforehand for a clearer message.
    if (std::filesystem::is_directory(path, code)) {
        error = "cannot read script " + path + ": it is a folder";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (file == nullptr) {
        error = "cannot read script " + path + ": " + Reason();
        return false;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0) text.append(buffer, got);
    // fread returns 0 both at the end of the file and on a read error; ferror tells the two apart,
    // so a half-read script is not run.
    if (std::ferror(file.get())) {
        error = "cannot read script " + path + ": " + Reason();
        return false;
    }
    return true;
}

// A folder that exists can still refuse writes (read-only, another owner's).
bool CheckWritable(const std::filesystem::path& folder, std::string& error) {
    // mkstemp replaces the six X in place with characters that make an unused name, hence the
    // writable string. No existing file is touched.
    std::string probe = (folder / ".dinoglobe-probe-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = "cannot write to data folder " + folder.string() + ": " + Reason();
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// One *.scene.json directly in scenes/ is enough. A missing scenes folder sets the error code,
// which skips the loop and ends in the same message as an empty one.
bool CheckContent(const std::filesystem::path& root, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_directory(root, code)) {
        error = "--content " + root.string() + " is not a folder";
        return false;
    }
    for (std::filesystem::directory_iterator it(root / "scenes", code), end; !code && it != end; it.increment(code)) {
        if (it->path().filename().string().ends_with(".scene.json")) return true;
    }
    error = "--content " + root.string() + " has no scenes (no " + (root / "scenes").string() + "/*.scene.json)";
    return false;
}

}  // namespace

int Driver::Run() {
    std::string error;
    std::string script;
    if (m_options.mode == "run" && !ReadScript(m_options.scriptPath, script, error)) {
        std::cerr << "dinoglobe: error: " << error << "\n";
        return 2;
    }
    if (m_options.mode == "tour") script = TourScript();
    if (!m_options.platform.contentRoot.empty() && !CheckContent(m_options.platform.contentRoot, error)) {
        std::cerr << "dinoglobe: error: " << error << "\n";
        return 2;
    }

    std::filesystem::path data = m_options.dataDir;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "dinoglobe-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "dinoglobe: error: cannot make a temporary data folder: " << Reason() << "\n";
            return 2;
        }
        m_tempData = data = pattern;
    }
    if (!engine::AtomicFile::CreateFolders(data)) {
        std::cerr << "dinoglobe: error: cannot use data folder " << data.string() << ": " << Reason() << "\n";
        return 2;
    }
    if (!CheckWritable(data, error)) {
        std::cerr << "dinoglobe: error: " << error << "\n";
        return 2;
    }
    // The platform settings are handed to Boot, so the folder and the frame wait below have to be
    // filled in before it.
    m_options.platform.persistentDataPath = data;

    TranscriptPrinter printer(std::cout, m_options.engineLog, m_options.times);
    // The in-process host answers at once: frames wait for it, so runs replay frame for frame.
    if (m_options.contentHost == "local" && m_options.apiHost == "local") m_options.platform.frameWaitBoundSeconds = 10;
    AppRoot::Boot(m_options.platform, m_options.debugAccess);
    std::filesystem::path cameraPicture = m_options.cameraPicture;
    if (cameraPicture.empty()) cameraPicture = engine::Paths::ContentRoot() / "device" / "camera-room.jpg";
    std::error_code noPicture;
    // A missing picture is no error: the camera is then left as it was.
    if (std::filesystem::is_regular_file(cameraPicture, noPicture)) {
        engine::HeadlessCamera::Device().SetPictureFile(cameraPicture);
    }

    // The local host serves the packed built-in bundles and answers the web API, so every
    // language can be run end to end without outside hosts.
    LocalHost host(engine::Paths::ContentRoot() / "bundles", data / "local-host");
    bool needHost = m_options.contentHost == "local" || m_options.apiHost == "local";
    if (needHost && !host.Start()) {
        std::cerr << "dinoglobe: error: cannot start the local host: " << host.Error() << "\n";
        return 2;
    }
    std::string contentHost = m_options.contentHost == "local" ? host.BaseUrl() : m_options.contentHost;
    // The content host entry stands for a folder and needs a closing slash, which BaseUrl leaves
    // off.
    if (!contentHost.ends_with('/')) contentHost += '/';
    AppRoot::ConnectHosts({Zentor::Dino::RemoteHostConfig{"content-host", contentHost}},
                          m_options.apiHost == "local" ? host.BaseUrl() : m_options.apiHost);
    AppRoot::Launch();

    ScriptRunner runner([&printer](const std::string& line) { printer.Print(line); }, m_options.echo);
    int status = 0;
    if (m_options.mode == "play") {
        // At a keyboard a slip must not end the session: report it and go on.
        status = runner.RunStream(std::cin, "stdin", true);
    } else {
        std::istringstream in(script);
        status = runner.RunStream(in, m_options.mode == "run" ? m_options.scriptPath : "tour", false);
    }
    // A failed command keeps its 2; logged errors can only turn a 0 into 1.
    if (status == 0 && m_options.strict && printer.ErrorCount() > 0) {
        std::cerr << "dinoglobe: error: the app logged " << printer.ErrorCount() << " error"
                  << (printer.ErrorCount() == 1 ? "" : "s") << " (--strict)\n";
        status = 1;
    }
    // The app goes down first, while the host can still answer requests that are under way.
    AppRoot::Shutdown();
    host.Stop();
    return status;
}
