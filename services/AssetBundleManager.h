#pragma once

#include "core/DinoLanguages.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/bundles/BundleManifest.h"
#include "services/AssetBundleData.h"
#include "services/RemoteHostConfig.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class BundleArchive;
class BundleCache;
}  // namespace engine

namespace Zentor::Dino {

class DinoNetworkConfig;

// What a manifest or bundle request ended with: the transport's or our own error text
// (empty on success) and the opened bundle, when the bytes held one.
struct AssetBundleRequestResult {
    std::string error;
    std::shared_ptr<engine::BundleArchive> bundle;
};

// The content-bundle service, kept across scene loads: picks a content host, fetches the
// manifest, loads one language's bundles through the verifying cache under the persistent
// folder, records the outcome in the configuration record and serves the loaded assets.
class AssetBundleManager : public engine::Component {
public:
    using ManifestCallback = std::function<void(bool, const std::string&)>;
    using LoadCallback = std::function<void(bool)>;
    using RequestCallback = std::function<void(bool, const AssetBundleRequestResult&)>;

    static constexpr float MAX_TIME_TO_WAIT_ON_SAME_PROGRESS = 15;
    static constexpr float MAX_TIME_TO_WAIT_FOR_MANIFEST = 2;
    static constexpr float MIN_WAIT_AFTER_BUNDLE_REQUEST = 5;
    static constexpr float MAX_WAIT_AFTER_BUNDLE_REQUEST = 10;
    // The manifest is a short list; anything bigger is not ours.
    static constexpr size_t MAX_MANIFEST_BYTES = 1024 * 1024;
    // A bundle may take as long as it keeps arriving. The rule is the frame-time check on its
    // progress; the transport's real-time limit without data is a backstop for when frame
    // time runs slow or stands still, so it is longer.
    static constexpr float BUNDLE_STALL_TIME_LIMIT = 2 * MAX_TIME_TO_WAIT_ON_SAME_PROGRESS;
    static inline const std::string MANIFEST_NOT_FOUND = "manifest not found";
    static inline const std::string NO_CONTENT_HOST = "no content host configured";

    // Never empty: made on an object "AssetBundleManager", kept across loads, when none exists.
    static AssetBundleManager* Instance();

    // The content hosts for this run (the driver's --content-host), in place of the list the
    // configuration selects; empty goes back to the configuration. Read at the next host
    // choice, so set it before the first use.
    static void SetContentHosts(std::vector<RemoteHostConfig> a_lstHosts);
    static const std::vector<RemoteHostConfig>& ContentHosts();

    // English needs no bundle; another language is complete when each of its stored bundle
    // records is downloaded (an empty list is complete).
    bool CheckIfAllAssetsDownloadForLanguage(DinoLanguages a_eLanguage) const;
    // The first language other than English and the given one with a downloaded bundle;
    // English when there is none.
    DinoLanguages HasOtherLanguageDataDownloaded(DinoLanguages a_eLanguage) const;

    // Fetches the manifest from the current host: (true, "success"), (false, "manifest not
    // found") or (false, the request's error text).
    void DonwloadMainManifest(ManifestCallback a_onComplete);
    // Loads a language's bundles (English: its built-in dinosaur table); reports once.
    void LoadAssetsForNewLanguage(DinoLanguages a_eLanguage, bool a_bFromCache, LoadCallback a_onComplete);
    // The first asset of that name in the loaded language's bundles, in list order: audio
    // clips (".clip.json") and text (".json", ".txt"). Nothing when no list is loaded.
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& a_strName);

    void UnLoadCachedAssetsForAllLanguageExcept(DinoLanguages a_eNewDinoLanguage);
    void DeleteCachedAssetBundlesForLanguage(DinoLanguages a_eLanguage);
    void UnloadCurrentAssetBundle();
    void UnloadCurrentManifest() { currBundleManifest.reset(); }
    // Chooses the host at the host index (wrapped) and moves the index on.
    void UpdateBaseBundleURL();

    engine::Routine DownloadManifest(std::string a_strHostName, std::string a_strManifestName, float a_fMaxTimeToWait,
                                     RequestCallback a_onManifestDownloaded);
    engine::Routine DownloadBundle(std::string a_strHostName, std::string a_strAssetBundleName, std::string a_strHash,
                                   RequestCallback a_onAssetBundleDownloaded);
    engine::Routine UpdateEnglishGameConfigBundlesData(LoadCallback a_onComplete);
    engine::Routine UpdateSecondaryLangGameConfigBundlesData(DinoLanguages a_eLanguage, LoadCallback a_onComplete);

    // The records of the language whose bundles are loaded; null when none.
    const std::vector<AssetBundleData>* currAssetBundleList() const;
    std::optional<engine::BundleManifest> currBundleManifest;
    bool IsReady = false;
    std::string BundleBaseURL;
    std::string AssetBundleManifestFile;

    // base + "/" + name, with one "/" between them; the name is percent-encoded.
    static std::string JoinURL(const std::string& a_strBase, const std::string& a_strName);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<AssetBundleManager>& InstanceRef();
    const std::vector<RemoteHostConfig>* SelectedHosts();
    std::shared_ptr<engine::Asset> MakeAsset(const engine::BundleArchive& a_refBundle, const std::string& a_strName);
    void ForgetAssetsOf(const engine::BundleArchive* a_refBundle);
    static void FailRecord(AssetBundleData& a_refRecord);

    std::shared_ptr<DinoNetworkConfig> m_refNetworkConfig;
    int m_iHostIndex = 0;
    std::optional<DinoLanguages> m_eLoadedLanguage;
    // Assets already made from a loaded bundle, so a name gives the same object.
    std::map<std::pair<const engine::BundleArchive*, std::string>, std::shared_ptr<engine::Asset>> m_dictAssets;
};

}  // namespace Zentor::Dino
