/*
 * Turns the command line into one DriverOptions and hands it to a Driver, whose Run result becomes
 * the exit status. Most options bind straight to fields of that struct; screen size, start time,
 * free disk space and the two debug values pass through locals, because they need parsing or a
 * test for being given. Those locals are moved into the struct after the parse succeeds. Mistakes
 * found on the way end in UsageError, before a Driver exists, while help, version and the printed
 * tour script end with 0.
 */
#include "app/Driver.h"
#include "app/DriverOptions.h"
#include "app/TourScript.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <limits>

namespace {

// Splits at the first x and accepts a half when stoi consumed all of it. "2400x1080" has its x at
// 4, so the halves use 4 and 9 - 4 - 1 = 4 characters. "2400x1080x2" fails, since stoi stops after
// 4 of the 6 characters in "1080x2". Width and height may already be overwritten when this returns
// false.
bool ParseScreen(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (...) {
        // stoi throws when a half has no leading number, as in "x1080", or does not fit an int;
        // both count as a malformed size.
        return false;
    }
    // stoi accepts a sign, so "-5x10" gets this far and is turned down here, as is a zero.
    return width > 0 && height > 0;
}

// Every mistake on the command line reads the same and exits with 2.
int UsageError(const std::string& message) {
    std::cerr << "dinoglobe: error: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    // Copied before parsing, so --version reports the built-in default even when --app-version is
    // also given.
    const std::string version = options.platform.appVersion;
    CLI::App cli{"dinoglobe: the app, headless, on its built-in content. Exit status: 0 when every command ran,\n"
                 "1 when --strict is given and the app logged an error, 2 for a usage error or a failed command.\n"
                 "Scripts and transcript lines: docs/scripting.md, or the script command `help`."};
    // Options inherit these defaults when they are added, so this must precede the add_option
    // calls for help to show their default values. For the same reason the locals below get their
    // values before they are bound.
    cli.option_defaults()->always_capture_default();
    cli.set_version_flag("--version", "dinoglobe " + version);
    std::string screen = "2400x1080";
    std::string now = options.platform.startTime.ToIsoString();
    // The dereference relies on the default platform options holding a disk size.
    int32_t diskFree = *options.platform.freeDiskSpaceMB;
    bool printScript = false;

    cli.add_option("mode", options.mode, "tour, run SCRIPT or play (commands from standard input)")
        ->check(CLI::IsMember({"tour", "run", "play"}));
    cli.add_option("script", options.scriptPath, "the script file for run");
    cli.add_flag("--print-script", printScript, "with tour: print the tour's script (a starting point) and stop");
    cli.add_option("--data", options.dataDir, "persistent data folder (default: a fresh temporary folder)");
    cli.add_option("--authoring", options.platform.authoringRoot,
                   "folder for the developer tools' text files (default: under the data folder)");
    cli.add_flag("--engine-log", options.engineLog, "also print the engine's diagnostics");
    cli.add_flag("--times", options.times, "prefix every line with its frame and time");
    cli.add_flag("--echo", options.echo, "print each script command as \"> COMMAND\" before its effects");
    cli.add_flag("--strict", options.strict, "exit with 1 when the app logged an error");
    cli.add_option("--content", options.platform.contentRoot, "content folder (default: the built-in content)");
    cli.add_option("--screen", screen, "screen size WxH");
    cli.add_option("--now", now, "local start time \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--seed", options.platform.seed, "random seed");
    cli.add_option("--disk-free", diskFree, "free disk space the device reports, in MB")
        ->check(CLI::Range(0, std::numeric_limits<int32_t>::max()));
    cli.add_flag("--offline", options.platform.offline, "start without network");
    cli.add_option("--api-host", options.apiHost, "web API host URL, or local");
    cli.add_option("--content-host", options.contentHost, "content host URL, or local");
    cli.add_option("--ca-file", options.platform.caFile,
                   "PEM certificates to trust besides the system's, for hosts with a CA of their own")
        ->check(CLI::ExistingFile);
    cli.add_option("--camera-permission", options.platform.cameraPermission, "granted, denied or ask")
        ->check(CLI::IsMember({"granted", "denied", "ask"}));
    cli.add_option("--camera-picture", options.cameraPicture,
                   "the picture the device's camera shows (default: the content's device/camera-room.jpg)")
        ->check(CLI::ExistingFile);
    cli.add_option("--plane-ar", options.platform.planeAr,
                   "supported, unsupported, needs-install-accept or needs-install-decline")
        ->check(CLI::IsMember({"supported", "unsupported", "needs-install-accept", "needs-install-decline"}));
    cli.add_option("--app-version", options.platform.appVersion, "app version text");
    cli.add_option("--device-name", options.platform.deviceName, "device name");
    cli.add_option("--device-model", options.platform.deviceModel, "device model");
    // CLI11 writes through references to these strings during the parse, so they must live until
    // it has finished.
    std::string debugTesterSuffix;
    std::string debugAccount;
    CLI::Option* suffixOption = cli.add_option(
        "--debug-tester-suffix", debugTesterSuffix,
        "e-mail ending that marks a debug tester at login (default: the data folder's settings.json, else none)");
    CLI::Option* accountOption = cli.add_option(
        "--debug-account", debugAccount,
        "account address that keeps room AR's debug overlay (default: the data folder's settings.json, else none)");

    try {
        // The IsMember, Range and ExistingFile checks run in here, so a bad value surfaces as a
        // ParseError.
        cli.parse(argc, argv);
    } catch (const CLI::CallForVersion& e) {
        // CallForVersion derives from ParseError, so its handler has to come first.
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        // Help and version are answers, not mistakes.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e);
        // Replaces CLI11's own error codes with the single status 2.
        return UsageError(std::string(e.what()) + " (--help lists the options)");
    }
    if (!ParseScreen(screen, options.platform.screenWidth, options.platform.screenHeight)) {
        return UsageError("--screen takes WxH, e.g. 2400x1080");
    }
    // The default start time takes this path too, so what ToIsoString writes must be readable by
    // Parse.
    auto parsed = engine::DateTime::Parse(now);
    if (!parsed) return UsageError("--now takes \"YYYY-MM-DD HH:MM:SS\"");
    options.platform.startTime = *parsed;
    if (options.mode == "run" && options.scriptPath.empty()) return UsageError("run needs a script file");
    // The script positional is accepted by the parser in any mode, so "tour my.txt" is caught
    // here.
    if (options.mode != "run" && !options.scriptPath.empty()) {
        return UsageError(options.mode + " takes no script file ('" + options.scriptPath + "'); run SCRIPT plays one");
    }
    if (printScript && options.mode != "tour") return UsageError("--print-script goes with tour");
    if (printScript) {
        std::cout << TourScript();
        return 0;
    }
    // Tests whether the option was given, not whether its text is empty: an explicit empty value
    // is still stored, while an absent option leaves debugAccess untouched.
    if (suffixOption->count() > 0) options.debugAccess.debugTesterSuffix = debugTesterSuffix;
    if (accountOption->count() > 0) options.debugAccess.debugAccountAddress = debugAccount;
    options.platform.freeDiskSpaceMB = diskFree;
    return Driver(options).Run();
}
