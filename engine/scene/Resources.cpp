/*
 * Finds asset files by resource path, turns their bytes into assets through a caller's factory and
 * caches the results. A load checks the path, then the cache, then for each extension the
 * providers from newest to oldest and last the built-in resources folder. Unloading takes two
 * steps: a request is queued with its frame number, and CompletePendingReleases carries it out in
 * a later frame. Cache, providers and queue live in one shared state, and changing the providers
 * empties the cache.
 */
#include "engine/scene/Resources.h"

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A queued unload request; frame is the frame count at the time of the request.
struct PendingRelease {
    int64_t frame;
    AsyncOperationPtr operation;
};

struct ResourcesState {
    // The type is part of the key, so one path can be cached as several kinds of asset. Each entry
    // holds one reference, which ReleaseUnused relies on.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Asset>> cache;
    std::vector<std::shared_ptr<ResourceProvider>> providers;  // oldest first
    std::vector<PendingRelease> pending;
    int releaseCalls = 0;
};

ResourcesState& R() {
    static StaticState<ResourcesState> state;
    return *state;
}

fs::path ResourcesRoot() { return Paths::ContentRoot() / "resources"; }

// True when `file` (already checked for safe segments) lies inside `root` once symlinks
// are followed.
bool IsInside(const fs::path& root, const fs::path& file) {
    // With an error code canonical does not throw; a path that cannot be resolved counts as
    // outside.
    std::error_code ec;
    fs::path realRoot = fs::canonical(root, ec);
    if (ec) return false;
    fs::path realFile = fs::canonical(file, ec);
    if (ec) return false;
    // The comparison goes by whole path components, not characters: for root /c/resources, the
    // file /c/resources2/a differs at the last root component and is outside.
    auto [rootEnd, fileIt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end();
}

bool ReadBuiltIn(const std::string& file, std::string& bytes) {
    fs::path root = ResourcesRoot();
    fs::path full = root / fs::path(file);
    std::error_code ec;
    // A missing file is an ordinary result while extensions are tried, so it is not logged.
    if (!fs::is_regular_file(full, ec) || ec) return false;
    if (!IsInside(root, full)) {
        Debug::EngineLog("Resources: '" + file + "' resolves outside the content root; refused");
        return false;
    }
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    bytes = out.str();
    return true;
}

// Refused paths may hold control characters; keep the log line on one line.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative and
        // being replaced.
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    return out;
}

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ReleaseUnused() {
    auto& cache = R().cache;
    // An asset may hold others; repeat until nothing more is released.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 means that only the cache holds the asset. If A holds B and B is
            // visited first, B has count 2 and stays; erasing A drops it to 1, and the next pass
            // takes it.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/", start becomes 2, the
    // last segment is empty and the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string Resources::DescribeFile(const std::string& file) { return DescribeContentFile("resources/" + file); }

std::string Resources::DescribeContentFile(const std::string& relative) {
    std::error_code code;
    // If the comparison fails, equivalent returns false and the full path is shown instead.
    if (std::filesystem::equivalent(Paths::ContentRoot(), DINOGLOBE_CONTENT_DIR, code)) return "content/" + relative;
    return (Paths::ContentRoot() / relative).lexically_normal().string();
}

// Returns null for a refused path, a missing file or a failed factory. Failures are not cached, so
// the next call searches again.
std::shared_ptr<Asset> Resources::LoadUntyped(const std::string& path, std::type_index type,
                                              const std::vector<std::string>& extensions, Factory factory) {
    if (!IsSafePath(path)) {
        Debug::EngineLog("Resources: refused path '" + Printable(path) + "'");
        return nullptr;
    }
    auto& state = R();
    auto key = std::make_pair(path, type);
    if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;

    for (const std::string& extension : extensions) {
        std::string file = path + extension;
        std::string bytes;
        std::string where;
        bool found = false;
        // The newest provider wins, and any provider wins over the built-in file, but only within
        // one extension: a built-in file with an earlier extension is taken before a provider's
        // file with a later one.
        for (auto it = state.providers.rbegin(); it != state.providers.rend() && !found; ++it) {
            if ((*it)->Read(file, bytes)) {
                found = true;
                where = (*it)->Describe(file);
            }
        }
        if (!found && ReadBuiltIn(file, bytes)) {
            found = true;
            where = DescribeFile(file);
        }
        if (!found) continue;
        std::string error;
        std::shared_ptr<Asset> asset;
        // Exceptions from the factory become error text, so a broken file gives a logged null
        // instead of unwinding through the caller.
        try {
            asset = factory(path, bytes, error);
        } catch (const std::exception& e) {
            error = std::string("unreadable: ") + e.what();
        } catch (...) {
            error = "unreadable";
        }
        if (asset == nullptr) {
            // A reported error ends the search; later extensions are not tried in place of the
            // broken file.
            if (!error.empty()) {
                Debug::LogError(where + ": " + error);
                return nullptr;
            }
            continue;  // a file of that name but another kind
        }
        asset->SetPath(path);
        // A name set by the factory is kept; otherwise "Sprites/dino_icon" is named "dino_icon".
        if (asset->Name().empty()) asset->SetName(LastSegment(path));
        state.cache.emplace(key, asset);
        return asset;
    }
    Debug::EngineLog("Resources: no asset '" + path + "' of the asked type");
    return nullptr;
}

std::vector<std::string> Resources::ListPaths(const std::string& folder, const std::vector<std::string>& extensions) {
    // The set sorts the result and lists a path once even when several sources or extensions
    // supply it.
    std::set<std::string> paths;
    if (!folder.empty() && !IsSafePath(folder)) return {};
    std::string prefix = folder.empty() ? std::string() : folder + "/";
    auto consider = [&](const std::string& file) {
        // The prefix ends in a slash, so folder "UI" does not match "UI2/x".
        if (file.compare(0, prefix.size(), prefix) != 0) return;
        for (const std::string& extension : extensions) {
            // The first matching extension decides what is cut off: with ".json" listed before
            // ".template.json", "UI/x.template.json" becomes "UI/x.template". A file name that is
            // nothing but the extension is skipped.
            if (file.size() > extension.size() &&
                file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
                std::string path = file.substr(0, file.size() - extension.size());
                if (IsSafePath(path)) paths.insert(path);
                return;
            }
        }
    };
    for (auto& provider : R().providers) {
        for (const std::string& file : provider->Files()) consider(file);
    }
    std::error_code ec;
    fs::path root = ResourcesRoot();
    fs::path start = folder.empty() ? root : root / fs::path(folder);
    if (fs::is_directory(start, ec)) {
        // A failed step sets ec and ends the walk; the paths gathered so far are still returned.
        for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // Forward slashes and a path relative to the root are needed to match the prefix on
            // every platform.
            consider(it->path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

// Only queues the request; the cache is untouched until CompletePendingReleases finds it due.
AsyncOperationPtr Resources::UnloadUnusedAssets() {
    auto& state = R();
    ++state.releaseCalls;
    auto operation = std::make_shared<AsyncOperation>();
    state.pending.push_back({Time::FrameCount(), operation});
    return operation;
}

int Resources::UnloadUnusedAssetsCount() { return R().releaseCalls; }

void Resources::CompletePendingReleases() {
    auto& state = R();
    int64_t frame = Time::FrameCount();
    std::vector<AsyncOperationPtr> due;
    std::erase_if(state.pending, [&](const PendingRelease& p) {
        // A request made in frame 10 stays queued while the count is 10 and is due from 11 on.
        if (p.frame >= frame) return false;
        due.push_back(p.operation);
        return true;
    });
    if (due.empty()) return;
    ReleaseUnused();
    // Operations complete after the purge, and one purge serves all that are due.
    for (auto& operation : due) operation->Complete();
}

void Resources::AddProvider(std::shared_ptr<ResourceProvider> provider) {
    if (provider == nullptr) return;
    R().providers.push_back(std::move(provider));
    // A cached asset may come from a file the new provider now overrides. Assets still held
    // elsewhere live on, but the next load builds a new object.
    R().cache.clear();
}

void Resources::RemoveProvider(const std::shared_ptr<ResourceProvider>& provider) {
    std::erase(R().providers, provider);
    R().cache.clear();
}

}  // namespace engine
