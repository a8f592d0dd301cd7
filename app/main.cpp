#include "app/Driver.h"
#include "app/DriverOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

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
        return false;
    }
    return width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"dinoglobe: the app, headless, on its built-in content"};
    DriverOptions options;
    std::string screen = "2400x1080";
    std::string now;
    uint32_t seed = 1;
    bool offline = false;

    cli.add_option("mode", options.mode, "tour (default), run SCRIPT or play")
        ->check(CLI::IsMember({"tour", "run", "play"}));
    cli.add_option("script", options.scriptPath, "the script file for run");
    cli.add_option("--data", options.dataDir, "persistent data folder (default: a fresh temporary folder)");
    cli.add_option("--authoring", options.platform.authoringRoot, "folder for the developer tools' text files");
    cli.add_flag("--engine-log", options.engineLog, "also print the engine's diagnostics");
    cli.add_flag("--times", options.times, "prefix every line with its frame and time");
    cli.add_option("--content", options.platform.contentRoot, "content folder (default: the built-in content)");
    cli.add_option("--screen", screen, "screen size WxH");
    cli.add_option("--now", now, "local start time \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_option("--seed", seed, "random seed");
    cli.add_flag("--offline", offline, "start without network");
    cli.add_option("--api-host", options.apiHost, "web API host URL, or local");
    cli.add_option("--content-host", options.contentHost, "content host URL, or local");
    cli.add_option("--camera-permission", options.platform.cameraPermission, "granted, denied or ask")
        ->check(CLI::IsMember({"granted", "denied", "ask"}));
    cli.add_option("--plane-ar", options.platform.planeAr,
                   "supported, unsupported, needs-install-accept or needs-install-decline")
        ->check(CLI::IsMember({"supported", "unsupported", "needs-install-accept", "needs-install-decline"}));
    cli.add_option("--app-version", options.platform.appVersion, "app version text");
    cli.add_option("--device-name", options.platform.deviceName, "device name");
    cli.add_option("--device-model", options.platform.deviceModel, "device model");
    std::string debugTesterSuffix;
    std::string debugAccount;
    CLI::Option* suffixOption = cli.add_option(
        "--debug-tester-suffix", debugTesterSuffix,
        "e-mail ending that marks a debug tester at login (default: the data folder's settings.json, else none)");
    CLI::Option* accountOption = cli.add_option(
        "--debug-account", debugAccount,
        "account address that keeps room AR's debug overlay (default: the data folder's settings.json, else none)");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!ParseScreen(screen, options.platform.screenWidth, options.platform.screenHeight)) {
        std::cerr << "dinoglobe: error: --screen takes WxH, e.g. 2400x1080\n";
        return 2;
    }
    if (!now.empty()) {
        auto parsed = engine::DateTime::Parse(now);
        if (!parsed) {
            std::cerr << "dinoglobe: error: --now takes \"YYYY-MM-DD HH:MM:SS\"\n";
            return 2;
        }
        options.platform.startTime = *parsed;
    }
    if (options.mode == "run" && options.scriptPath.empty()) {
        std::cerr << "dinoglobe: error: run needs a script file\n";
        return 2;
    }
    if (suffixOption->count() > 0) options.debugAccess.debugTesterSuffix = debugTesterSuffix;
    if (accountOption->count() > 0) options.debugAccess.debugAccountAddress = debugAccount;
    options.platform.seed = seed;
    options.platform.offline = offline;
    return Driver(options).Run();
}
