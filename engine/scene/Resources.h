#pragma once

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// A source of resource files that answers before the built-in folder (a loaded content
// bundle). Files are named by resource path plus extension ("Audio/roar.clip.json").
class ResourceProvider {
public:
    virtual ~ResourceProvider() = default;
    // The bytes of `file`, or false when this provider does not have it.
    virtual bool Read(const std::string& file, std::string& bytes) = 0;
    // Every file it has, for LoadAll.
    virtual std::vector<std::string> Files() = 0;
    // How messages name a file of this provider ("bundle dino_en: Audio/roar.clip.json").
    virtual std::string Describe(const std::string& file) = 0;
};

// Typed assets by path in <content>/resources, without extension: Load<AudioClip>("Audio/roar")
// tries each of AudioClip::ResourceExtensions() in order. Names are exact (case-sensitive).
// Missing files and paths of another type give null silently (the app probes for optional
// resources); only the engine log records the miss. A file that exists but cannot be read as
// its type is a content error and is logged. Paths with "..", "." or empty segments, a
// leading "/", a "\" or a NUL are refused, and nothing resolves outside the content root.
// The same path and type give the same object until released as unused.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadUntyped(path, typeid(T), T::ResourceExtensions(), &Make<T>));
    }

    // Every asset of type T in `folder` and below ("" = everything), sorted by path.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : ListPaths(folder, T::ResourceExtensions())) {
            if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    // Drops cached assets nobody else holds. Completes in the routine step (5) of the next
    // frame; held assets are never affected.
    static AsyncOperationPtr UnloadUnusedAssets();
    static int UnloadUnusedAssetsCount();
    // Frame step 5, before routines resume: completes releases requested in earlier frames.
    static void CompletePendingReleases();

    // Providers are asked newest first; adding or removing one empties the cache.
    static void AddProvider(std::shared_ptr<ResourceProvider> provider);
    static void RemoveProvider(const std::shared_ptr<ResourceProvider>& provider);

    static bool IsSafePath(std::string_view path);
    // How messages name a resource file: DescribeContentFile("resources/" + file).
    static std::string DescribeFile(const std::string& file);
    // How messages name a file under the content root: "content/scenes/x.scene.json" for
    // the built-in content, the path read for any other root (a --content copy).
    static std::string DescribeContentFile(const std::string& relative);

private:
    using Factory = std::shared_ptr<Asset> (*)(const std::string& path, const std::string& bytes, std::string& error);

    template <class T>
    static std::shared_ptr<Asset> Make(const std::string& path, const std::string& bytes, std::string& error) {
        return T::FromResource(path, bytes, error);
    }

    static std::shared_ptr<Asset> LoadUntyped(const std::string& path, std::type_index type,
                                              const std::vector<std::string>& extensions, Factory factory);
    static std::vector<std::string> ListPaths(const std::string& folder, const std::vector<std::string>& extensions);
};

}  // namespace engine
