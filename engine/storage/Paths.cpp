/*
 * Resolves the app's base folders from process-wide overrides. A getter with an override returns
 * it when it is non-empty and otherwise works out a default on the spot, so setting an empty path
 * brings the default back. Defaults built from another folder call that folder's getter, so they
 * move as soon as it is changed.
 */
#include "engine/core/StaticState.h"
#include "engine/storage/Paths.h"

#include <system_error>

namespace engine {
namespace {

struct PathState {
    std::filesystem::path persistent;
    std::filesystem::path content;
    std::filesystem::path authoring;
};

PathState& State() {
    static StaticState<PathState> state;
    return *state;
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    if (!State().persistent.empty()) return State().persistent;
    // Only reached when nothing booted the paths; the driver and tests always set it.
    std::error_code error;
    // The error_code overload reports a missing temp folder through `error` instead of throwing.
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    return temp / "dinoglobe-data";
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) { State().persistent = path; }

std::filesystem::path Paths::ContentRoot() {
    if (!State().content.empty()) return State().content;
    return std::filesystem::path(DINOGLOBE_CONTENT_DIR);
}

void Paths::SetContentRoot(const std::filesystem::path& path) { State().content = path; }

std::filesystem::path Paths::StreamingAssetsPath() { return ContentRoot() / "streaming"; }

std::filesystem::path Paths::AuthoringRoot() {
    if (!State().authoring.empty()) return State().authoring;
    return PersistentDataPath() / "authoring";
}

void Paths::SetAuthoringRoot(const std::filesystem::path& path) { State().authoring = path; }

}  // namespace engine
