/*
 * Brings a language's content bundles from the local cache or a remote host into memory and hands
 * out the sounds and texts inside them. A load walks the language's records in order, prefers the
 * manifest's digest over the stored version, lets DownloadBundle reopen or fetch the bundle,
 * writes the outcome to the record and then saves the configuration. Fetch the manifest first, or
 * only stored versions can be tried. A failed request moves BundleBaseURL to the next host. Asset
 * lookups go through m_eLoadedLanguage, which is set only after a whole secondary language has
 * loaded.
 */
#include "services/AssetBundleManager.h"

#include "core/GameConfig.h"
#include "core/LanguageManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/net/bundles/BundleArchive.h"
#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundleCacheWriter.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "services/DinoNetworkConfig.h"
#include "services/ZentorDinoSyncHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Zentor::Dino {
namespace {

// Content URLs never reach the log.
const char* const kHiddenURL = "--hidden--";
const char* const kAudioSuffix = ".clip.json";

// Empty means no override. SelectedHosts tests this list before the configuration, so an override
// works even when the configuration resource did not load.
std::vector<RemoteHostConfig>& HostOverride() {
    static engine::StaticState<std::vector<RemoteHostConfig>> hosts;
    return *hosts;
}

const char* BoolText(bool a_bValue) { return a_bValue ? "True" : "False"; }

bool EndsWith(std::string_view a_strText, std::string_view a_strSuffix) {
    // The size test must come first: the subtraction below is unsigned, so a text shorter than the
    // suffix would wrap to a huge position and make compare throw.
    return a_strText.size() >= a_strSuffix.size() &&
           a_strText.compare(a_strText.size() - a_strSuffix.size(), a_strSuffix.size(), a_strSuffix) == 0;
}

// The transport's error, or the status of an answer that is not a bundle at all.
std::string RequestError(const engine::WebRequest& a_refRequest) {
    if (!a_refRequest.Error().empty()) return a_refRequest.Error();
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and becomes "HTTP
    // 404". Without this an error page would be passed on as bundle bytes.
    if (a_refRequest.ResponseCode() / 100 != 2) return fmt::format("HTTP {0}", a_refRequest.ResponseCode());
    return "";
}

std::shared_ptr<engine::BundleArchive> OpenBundle(std::string_view a_strBytes) {
    std::string reason;
    auto archive = engine::BundleArchive::FromBytes(a_strBytes, &reason);
    // The reader's own reason goes beside the app's message, which names no cause.
    if (!archive) engine::Debug::LogWarning("Bundle archive refused: " + reason);
    if (!archive) return nullptr;
    return std::make_shared<engine::BundleArchive>(std::move(*archive));
}

// The order decides which language HasOtherLanguageDataDownloaded finds first. A language left out
// of this list is neither found there nor deleted when another one replaces it.
constexpr DinoLanguages kAllLanguages[] = {
    DinoLanguages::English, DinoLanguages::Korean,  DinoLanguages::Japanese, DinoLanguages::Dutch,
    DinoLanguages::Swedish, DinoLanguages::Norwegian, DinoLanguages::Spanish, DinoLanguages::Chinese,
    DinoLanguages::Danish,  DinoLanguages::Russian, DinoLanguages::German,   DinoLanguages::French,
};

// May be null. Do not keep the pointer, or a reference to a record, across a co_await.
std::vector<AssetBundleData>* RecordsOf(DinoLanguages a_eLanguage) {
    return GameConfig::GameConfigData()->GetAssetBundleDataForLang(a_eLanguage);
}

}  // namespace

engine::Ref<AssetBundleManager>& AssetBundleManager::InstanceRef() {
    static engine::StaticState<engine::Ref<AssetBundleManager>> instance;
    return *instance;
}

AssetBundleManager* AssetBundleManager::Instance() {
    if (AssetBundleManager* existing = InstanceRef().Get()) return existing;
    engine::GameObject* holder = engine::GameObject::Create("AssetBundleManager");
    // Awake makes it the instance and keeps it across loads.
    return holder->AddComponent<AssetBundleManager>();
}

void AssetBundleManager::SetContentHosts(std::vector<RemoteHostConfig> a_lstHosts) {
    HostOverride() = std::move(a_lstHosts);
}

const std::vector<RemoteHostConfig>& AssetBundleManager::ContentHosts() { return HostOverride(); }

void AssetBundleManager::Awake() {
    AssetBundleManager* existing = InstanceRef().Get();
    // A second component destroys its own object and returns before it sets anything up, so the
    // first keeps its host index, manifest and loaded assets.
    if (existing != nullptr && existing != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    InstanceRef() = engine::Ref<AssetBundleManager>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    AssetBundleManifestFile = GameConfig::BundleManifestNameForPlatform;
    m_refNetworkConfig = engine::Resources::Load<DinoNetworkConfig>(DinoNetworkConfig::RESOURCE_PATH);
    // Comes after the configuration is loaded, because the host list and bundle version are read
    // from it. This first call takes host 0 and leaves the index at 1.
    UpdateBaseBundleURL();
}

void AssetBundleManager::OnDestroy() {
    // A duplicate destroyed by Awake also gets here while the first instance is still registered;
    // without the test it would clear that registration.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

// The override wins; otherwise the configuration chooses, with every value except Dev and Local
// meaning the remote list. Null means there is neither an override nor a configuration. The
// pointer refers to a list owned elsewhere, so use it at once.
const std::vector<RemoteHostConfig>* AssetBundleManager::SelectedHosts() {
    if (!HostOverride().empty()) return &HostOverride();
    if (m_refNetworkConfig == nullptr) return nullptr;
    switch (m_refNetworkConfig->BundleDownloadFor) {
        case NetworkUrlType::Dev: return &m_refNetworkConfig->DevHostURLs;
        case NetworkUrlType::Local: return &m_refNetworkConfig->LocalHostURLs;
        default: return &m_refNetworkConfig->RemoteHostURLs;
    }
}

void AssetBundleManager::UpdateBaseBundleURL() {
    // Tries again when the load in Awake gave nothing. With an override in place the configuration
    // may still be missing afterwards, and the version then falls back to 0.
    if (m_refNetworkConfig == nullptr) {
        m_refNetworkConfig = engine::Resources::Load<DinoNetworkConfig>(DinoNetworkConfig::RESOURCE_PATH);
    }
    const std::vector<RemoteHostConfig>* hosts = SelectedHosts();
    if (hosts == nullptr || hosts->empty()) {
        // Every request then fails at once instead of dividing by an empty list.
        BundleBaseURL.clear();
        engine::Debug::LogWarning("[AssetBundleManager/UpdateBaseBundleURL] : " + NO_CONTENT_HOST);
        return;
    }
    const int count = static_cast<int>(hosts->size());
    // With three hosts the index runs 0, 1, 2, and 3 wraps to 0. The wrap also covers a list that
    // has become shorter: index 4 with two hosts becomes 0.
    if (m_iHostIndex >= count) m_iHostIndex %= count;
    const int version = m_refNetworkConfig != nullptr ? m_refNetworkConfig->CurrentBundleVersion : 0;
    BundleBaseURL = (*hosts)[static_cast<size_t>(m_iHostIndex)].GetModdedURL(GameConfig::BundleFolderForPlatform, version);
    // The index now names the next host, so calling this after a failure is what switches hosts. A
    // list of one gives the same host again.
    ++m_iHostIndex;
}

// An empty base would give "/name", so both download routines test the host name before they call
// this.
std::string AssetBundleManager::JoinURL(const std::string& a_strBase, const std::string& a_strName) {
    std::string escaped = engine::WebRequest::EscapePathSegment(a_strName);
    if (!a_strBase.empty() && a_strBase.back() == '/') return a_strBase + escaped;
    return a_strBase + "/" + escaped;
}

bool AssetBundleManager::CheckIfAllAssetsDownloadForLanguage(DinoLanguages a_eLanguage) const {
    if (a_eLanguage == DinoLanguages::English) return true;
    const auto* bundles = RecordsOf(a_eLanguage);
    // A language with no list is treated like one with an empty list: nothing is left to download.
    if (bundles == nullptr) return true;
    return std::all_of(bundles->begin(), bundles->end(), [](const AssetBundleData& a_refData) { return a_refData.IsDownloaded; });
}

DinoLanguages AssetBundleManager::HasOtherLanguageDataDownloaded(DinoLanguages a_eLanguage) const {
    if (a_eLanguage == DinoLanguages::English) return DinoLanguages::English;
    for (DinoLanguages language : kAllLanguages) {
        if (language == DinoLanguages::English || language == a_eLanguage) continue;
        const auto* bundles = RecordsOf(language);
        if (bundles == nullptr) continue;
        for (const AssetBundleData& bundle : *bundles) {
            // One downloaded bundle is enough, unlike the completeness check above, so a language
            // with one of three bundles present is returned too.
            if (bundle.IsDownloaded) return language;
        }
    }
    return DinoLanguages::English;
}

const std::vector<AssetBundleData>* AssetBundleManager::currAssetBundleList() const {
    if (!m_eLoadedLanguage) return nullptr;
    return RecordsOf(*m_eLoadedLanguage);
}

void AssetBundleManager::DonwloadMainManifest(ManifestCallback a_onComplete) {
    // The transport keeps its own per-host connection limit; nothing to set here.
    StartCoroutine(DownloadManifest(
        BundleBaseURL, AssetBundleManifestFile, MAX_TIME_TO_WAIT_FOR_MANIFEST,
        [this, a_onComplete](bool a_bSuccess, const AssetBundleRequestResult& a_refResult) {
            if (!a_bSuccess) {
                engine::Debug::LogWarning(
                    fmt::format("Failed to download Manifest - from url : {0}, error : {1}", kHiddenURL, a_refResult.error));
                if (a_onComplete) a_onComplete(false, a_refResult.error);
                return;
            }
            // A true result only says that the request ended without an error. The bytes may have
            // been refused as an archive, or the archive may hold no manifest; both end as
            // MANIFEST_NOT_FOUND and leave an earlier manifest in place.
            std::optional<engine::BundleManifest> manifest;
            if (a_refResult.bundle != nullptr) manifest = engine::BundleManifest::FromArchive(*a_refResult.bundle);
            if (!manifest) {
                engine::Debug::LogWarning(fmt::format("Failed to download Manifest - null manifest from url : {0}", kHiddenURL));
                if (a_onComplete) a_onComplete(false, MANIFEST_NOT_FOUND);
                return;
            }
            // The manifest bundle itself is dropped here; only its list is kept.
            currBundleManifest = std::move(*manifest);
            engine::Debug::Log(fmt::format("Successfully download Manifest - from url : {0}", kHiddenURL));
            if (a_onComplete) a_onComplete(true, "success");
        }));
}

// The strings are taken by value because the coroutine outlives the call that starts it, and
// BundleBaseURL can change while it waits.
engine::Routine AssetBundleManager::DownloadManifest(std::string a_strHostName, std::string a_strManifestName,
                                                     float a_fMaxTimeToWait, RequestCallback a_onManifestDownloaded) {
    AssetBundleRequestResult result;
    if (a_strHostName.empty()) {
        co_await engine::NextFrame{};
        result.error = NO_CONTENT_HOST;
    } else {
        auto request = engine::WebRequest::Get(JoinURL(a_strHostName, a_strManifestName));
        // The real transport waits in real time; it must not outlast the frame-time limit.
        request->SetTimeout(a_fMaxTimeToWait);
        request->SetResponseCap(MAX_MANIFEST_BYTES);
        engine::AsyncOperationPtr operation = request->Send();
        float elapsed = 0;
        while (!operation->IsDone()) {
            // Tested before the frame's time is added. With a limit of 2 and frames of 0.5
            // seconds, a total of 2.0 still passes and 2.5 aborts.
            if (elapsed > a_fMaxTimeToWait) {
                request->Abort();
                // An aborted operation still has to finish before the request's error is read
                // below.
                co_await operation;
                break;
            }
            elapsed += engine::Time::DeltaTime();
            co_await engine::EndOfFrame{};
        }
        result.error = RequestError(*request);
        if (result.error.empty()) result.bundle = OpenBundle(request->Text());
    }
    if (!result.error.empty()) {
        // The host changes before the callback runs, so a retry started from the callback already
        // uses the next one.
        UpdateBaseBundleURL();
        if (a_onManifestDownloaded) a_onManifestDownloaded(false, result);
        co_return;
    }
    if (a_onManifestDownloaded) a_onManifestDownloaded(true, result);
}

engine::Routine AssetBundleManager::DownloadBundle(std::string a_strHostName, std::string a_strAssetBundleName,
                                                   std::string a_strHash, RequestCallback a_onAssetBundleDownloaded) {
    AssetBundleRequestResult result;
    engine::BundleCache cache;
    std::string cacheError;
    std::shared_ptr<engine::BundleCacheWriter> writer;
    // The cache comes before the host test, so a bundle stored under this name and hash opens even
    // when no host is configured.
    if (std::optional<std::string> cached = cache.Load(a_strAssetBundleName, a_strHash, &cacheError)) {
        // Verified against its digest by the cache.
        result.bundle = OpenBundle(*cached);
    } else if (a_strHostName.empty()) {
        co_await engine::NextFrame{};
        result.error = NO_CONTENT_HOST;
    } else if (!(writer = cache.BeginStore(a_strAssetBundleName, a_strHash, &cacheError))) {
        co_await engine::NextFrame{};
        result.error = cacheError;
    } else {
        uint64_t cap = cache.MaxBundleBytes();
        if (currBundleManifest) {
            const engine::BundleManifestEntry* entry = currBundleManifest->Find(a_strAssetBundleName);
            // The manifest's size tightens the cap only when it belongs to the digest being asked
            // for and is not 0. With a cache limit of 100 MB and a listed size of 12 MB, the cap
            // is 12 MB.
            if (entry != nullptr && entry->digest == a_strHash && entry->size > 0) cap = std::min(cap, entry->size);
        }
        auto request = engine::WebRequest::Get(JoinURL(a_strHostName, a_strAssetBundleName));
        // The body streams into the cache's temp file, never whole into memory.
        request->SetBodySink(writer);
        request->SetStallTimeout(BUNDLE_STALL_TIME_LIMIT);
        request->SetResponseCap(static_cast<size_t>(cap));
        engine::AsyncOperationPtr operation = request->Send();
        float lastProgress = 0;
        float stallTime = 0;
        while (!operation->IsDone()) {
            const float progress = operation->Progress();
            ZentorDinoSyncHandler::ShowSyncProgress(progress);
            // Only time without a change counts. A step after 14 seconds sets the count back to 0,
            // so a slow download can go on for minutes, while more than 15 seconds at one value
            // aborts it.
            if (progress != lastProgress) {
                lastProgress = progress;
                stallTime = 0;
            } else {
                stallTime += engine::Time::DeltaTime();
                if (stallTime > MAX_TIME_TO_WAIT_ON_SAME_PROGRESS) {
                    engine::Debug::LogWarning("Request timed out");
                    request->Abort();
                    co_await operation;
                    break;
                }
            }
            co_await engine::EndOfFrame{};
        }
        result.error = RequestError(*request);
        // Only bytes that match the manifest's digest are ever kept or opened, and the
        // bundle is durable in the cache before any record can call it downloaded.
        if (result.error.empty()) writer->Commit(&result.error);
        writer.reset();
        // Not a repeat of the test above: Commit reports its own failure through the same string.
        // The bundle is then read back from the cache, the way a cached one is.
        if (result.error.empty()) {
            std::optional<std::string> stored = cache.Load(a_strAssetBundleName, a_strHash, &result.error);
            if (stored) result.bundle = OpenBundle(*stored);
        }
    }

    // Reached on every path, cache hits and failures included, so each bundle adds 5 to 10 seconds
    // and a language with three bundles takes at least 15.
    co_await engine::WaitForSeconds(engine::Random::Range(MIN_WAIT_AFTER_BUNDLE_REQUEST, MAX_WAIT_AFTER_BUNDLE_REQUEST));

    if (!result.error.empty()) {
        engine::Debug::LogWarning(
            fmt::format("Failed to download AssetBundle - from url : {0}, error : {1}", kHiddenURL, result.error));
        UpdateBaseBundleURL();
        if (a_onAssetBundleDownloaded) a_onAssetBundleDownloaded(false, result);
        co_return;
    }
    // Stored bytes that OpenBundle refused leave the error empty, so the callback gets true with a
    // null bundle and the host stays the same. Callers must test both the flag and the bundle.
    if (result.bundle != nullptr) {
        engine::Debug::Log(fmt::format("Successfully download AssetBundle - from url : {0}", kHiddenURL));
    } else {
        engine::Debug::LogWarning(fmt::format("Failed to download AssetBundle - null bunlde from url : {0}", kHiddenURL));
    }
    if (a_onAssetBundleDownloaded) a_onAssetBundleDownloaded(true, result);
}

void AssetBundleManager::LoadAssetsForNewLanguage(DinoLanguages a_eLanguage, bool /*a_bFromCache*/,
                                                  LoadCallback a_onComplete) {
    // Cache or host is decided per bundle by its name and hash, not by the caller.
    if (a_eLanguage == DinoLanguages::English) {
        StartCoroutine(UpdateEnglishGameConfigBundlesData(std::move(a_onComplete)));
    } else {
        StartCoroutine(UpdateSecondaryLangGameConfigBundlesData(a_eLanguage, std::move(a_onComplete)));
    }
}

engine::Routine AssetBundleManager::UpdateEnglishGameConfigBundlesData(LoadCallback a_onComplete) {
    IsReady = false;
    LanguageManager::UpdateDinoModelHashData(DinoLanguages::English, nullptr);
    ZentorDinoSyncHandler::ShowSyncProgress(1);
    // Nothing is downloaded for English, but the callback still comes a frame later, after the
    // call that started the load has returned.
    co_await engine::NextFrame{};
    IsReady = true;
    if (a_onComplete) a_onComplete(true);
}

// Leaves the versions alone, so a later attempt can still ask for the stored one.
void AssetBundleManager::FailRecord(AssetBundleData& a_refRecord) {
    a_refRecord.IsDownloaded = false;
    a_refRecord.IsFailed = true;
}

engine::Routine AssetBundleManager::UpdateSecondaryLangGameConfigBundlesData(DinoLanguages a_eLanguage,
                                                                             LoadCallback a_onComplete) {
    IsReady = false;
    // Drops the previous language before the new one arrives. Until this load succeeds no language
    // counts as loaded and LoadAsset returns null; a failure leaves it that way.
    UnloadCurrentAssetBundle();
    bool success = true;
    engine::BundleCache cache;

    // Records are looked up again after every wait: the list may have been rebuilt meanwhile.
    for (size_t index = 0;; ++index) {
        std::vector<AssetBundleData>* records = RecordsOf(a_eLanguage);
        // A null or empty list ends the loop at once with success still true.
        if (records == nullptr || index >= records->size()) break;
        AssetBundleData& record = (*records)[index];
        record.StartedAttemptToDownload = true;
        // Copied because the record itself may be gone after the wait, while the name is needed to
        // find it again.
        const std::string name = record.AssetBundleName;

        // Names come from stored data and become cache folders and URL segments.
        if (!engine::BundleCache::IsValidName(name)) {
            engine::Debug::LogWarning(
                "[AssetBundleManager/UpdateSecondaryLangGameConfigBundlesData] : Refused a bundle name that is not "
                "lower-case letters, digits and '_'");
            FailRecord(record);
            success = false;
            break;
        }
        for (const std::string& version : cache.CachedVersions(name)) {
            engine::Debug::Log("Found cached version of " + name + " version: " + version);
        }

        // If the record holds version A and the manifest lists B, B is requested and
        // VersionAvailable becomes B. IsUpdateAvailable() is then true until the load succeeds and
        // VersionDownloaded becomes B as well.
        std::string expected = record.VersionDownloaded;
        if (currBundleManifest) {
            // A manifest without this bundle leaves the stored version to try.
            if (const engine::BundleManifestEntry* entry = currBundleManifest->Find(name)) {
                expected = entry->digest;
                record.VersionAvailable = expected;
            }
        }
        if (!engine::BundleDigest::IsWellFormed(expected)) {
            // Nothing known to ask for: no request, and the host is not to blame.
            engine::Debug::LogWarning("[AssetBundleManager/UpdateSecondaryLangGameConfigBundlesData] : No version known for " +
                                      name);
            FailRecord(record);
            success = false;
            break;
        }

        bool requestSucceeded = false;
        AssetBundleRequestResult result;
        // The callback writes to locals by reference. That holds because this routine stays
        // suspended, with its locals alive, until DownloadBundle has finished.
        co_await DownloadBundle(BundleBaseURL, name, expected,
                                [&requestSucceeded, &result](bool a_bSuccess, const AssetBundleRequestResult& a_refResult) {
                                    requestSucceeded = a_bSuccess;
                                    result = a_refResult;
                                });

        records = RecordsOf(a_eLanguage);
        // The index alone proves nothing after a rebuild: another bundle may now stand there, and
        // the result would be written to the wrong record. A mismatch fails the load and touches
        // no record.
        if (records == nullptr || index >= records->size() || (*records)[index].AssetBundleName != name) {
            success = false;
            break;
        }
        AssetBundleData& loaded = (*records)[index];
        if (requestSucceeded && result.bundle != nullptr) {
            loaded.SetAssetBundleRef(result.bundle);
            loaded.IsDownloaded = true;
            loaded.IsFailed = false;
            // Written only together with an opened bundle, so a later load without a manifest asks
            // the cache for exactly this digest.
            loaded.VersionDownloaded = expected;
        } else {
            FailRecord(loaded);
            success = false;
        }
        // The first failure ends the load. If the second of three bundles fails, the first stays
        // marked as downloaded and the third keeps its old flags.
        if (!success) break;
    }

    // Saved before success is tested, so failures and the bundles finished before them are
    // recorded too.
    GameConfig::GameConfigData()->SaveGameConfigData();

    // Other languages lose their cached bundles only once this one is complete; a failed load
    // leaves them on disk.
    if (success) {
        // The language just loaded is the one kept, whatever is current by now.
        UnLoadCachedAssetsForAllLanguageExcept(a_eLanguage);
        m_eLoadedLanguage = a_eLanguage;
        if (const std::vector<AssetBundleData>* records = RecordsOf(a_eLanguage)) {
            for (const AssetBundleData& record : *records) {
                if (record.AssetBundleRef == nullptr) continue;
                const engine::BundleArchive& bundle = *record.AssetBundleRef;
                // A missing entry and an asset that is not text both give null here and are
                // skipped, so a bundle need not hold either table.
                auto adventures = std::dynamic_pointer_cast<engine::TextAsset>(MakeAsset(bundle, "DinoAdventuresContent"));
                if (adventures != nullptr) LanguageManager::UpdateAdventureTextData(a_eLanguage, adventures);
                auto dinos = std::dynamic_pointer_cast<engine::TextAsset>(MakeAsset(bundle, "DinoModelHash"));
                if (dinos != nullptr) LanguageManager::UpdateDinoModelHashData(a_eLanguage, dinos);
            }
        }
    }
    // Set after a failure as well: it says that the load has ended, not that a language is
    // available. It precedes the callback so that the callback sees it.
    IsReady = true;
    if (a_onComplete) a_onComplete(success);
}

std::shared_ptr<engine::Asset> AssetBundleManager::MakeAsset(const engine::BundleArchive& a_refBundle,
                                                             const std::string& a_strName) {
    std::optional<std::string> entry = a_refBundle.ResolveName(a_strName);
    if (!entry) return nullptr;
    // The archive's address is part of the key, so entries of the same name in two bundles stay
    // apart. The resolved name is used, so requests that lead to one entry share one object.
    auto key = std::make_pair(&a_refBundle, *entry);
    if (auto found = m_dictAssets.find(key); found != m_dictAssets.end()) return found->second;

    std::optional<std::string_view> bytes = a_refBundle.Read(*entry);
    if (!bytes) return nullptr;
    // Bundles carry data only: sounds and texts. Anything else is never made into an asset.
    std::shared_ptr<engine::Asset> asset;
    std::string error;
    const std::string content(*bytes);
    // Must come before the ".json" test, which such a name also passes. "sounds/roar.clip.json" is
    // handed over as "sounds/roar".
    if (EndsWith(*entry, kAudioSuffix)) {
        asset = engine::AudioClip::FromResource(entry->substr(0, entry->size() - std::string_view(kAudioSuffix).size()),
                                                content, error);
    } else if (EndsWith(*entry, ".json") || EndsWith(*entry, ".txt")) {
        // Cuts at the last dot only: "texts/dino.v2.json" becomes "texts/dino.v2".
        asset = engine::TextAsset::FromResource(entry->substr(0, entry->rfind('.')), content, error);
    } else {
        return nullptr;
    }
    if (asset == nullptr) {
        engine::Debug::LogWarning("[AssetBundleManager/LoadAsset] : Unreadable bundle asset " + *entry + " : " + error);
        return nullptr;
    }
    // An asset without a name of its own gets the file name up to its first dot:
    // "sounds/roar.clip.json" becomes "roar.clip.json" and then "roar".
    if (asset->Name().empty()) {
        std::string base = *entry;
        if (size_t slash = base.rfind('/'); slash != std::string::npos) base = base.substr(slash + 1);
        asset->SetName(base.substr(0, base.find('.')));
    }
    // Only successes are kept, so an unreadable entry is parsed and logged again each time it is
    // asked for.
    m_dictAssets.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<engine::Asset> AssetBundleManager::LoadAsset(const std::string& a_strName) {
    const std::vector<AssetBundleData>* records = currAssetBundleList();
    if (records == nullptr) return nullptr;
    for (const AssetBundleData& record : *records) {
        if (record.AssetBundleRef == nullptr) continue;
        // Null covers both a missing and an unreadable entry, so the search goes on and a later
        // bundle can still supply the name.
        if (auto asset = MakeAsset(*record.AssetBundleRef, a_strName)) return asset;
    }
    return nullptr;
}

// Call this before the archive is released. The keys hold its bare address, and a later archive
// placed at the same address would otherwise be given the old one's assets.
void AssetBundleManager::ForgetAssetsOf(const engine::BundleArchive* a_refBundle) {
    std::erase_if(m_dictAssets, [a_refBundle](const auto& a_refEntry) { return a_refEntry.first.first == a_refBundle; });
}

void AssetBundleManager::UnLoadCachedAssetsForAllLanguageExcept(DinoLanguages a_eNewDinoLanguage) {
    // Choosing English deletes nothing, so a secondary language can be opened from the cache again
    // later.
    if (a_eNewDinoLanguage == DinoLanguages::English) return;
    for (DinoLanguages language : kAllLanguages) {
        if (language == DinoLanguages::English || language == a_eNewDinoLanguage) continue;
        // Each call saves the configuration, so one switch of language makes ten saves: twelve
        // languages less English and the one kept.
        DeleteCachedAssetBundlesForLanguage(language);
    }
}

void AssetBundleManager::DeleteCachedAssetBundlesForLanguage(DinoLanguages a_eLanguage) {
    engine::BundleCache cache;
    if (std::vector<AssetBundleData>* records = RecordsOf(a_eLanguage)) {
        for (AssetBundleData& record : *records) {
            if (record.AssetBundleRef != nullptr) {
                ForgetAssetsOf(record.AssetBundleRef.get());
                record.SetAssetBundleRef(nullptr);
            }
            // A refused name has nothing cached under it.
            const bool removed = cache.Clear(record.AssetBundleName);
            // The versions go together with the flag, because a leftover VersionDownloaded would
            // name a digest that has just been cleared from the cache. A later load then depends
            // on the manifest for its digest.
            record.IsDownloaded = false;
            record.VersionAvailable.clear();
            record.VersionToDownload.clear();
            record.VersionDownloaded.clear();
            engine::Debug::Log(fmt::format("Removed {0} cached version of {1} , isCaching removed: {2}",
                                           ToString(a_eLanguage), record.AssetBundleName, BoolText(removed)));
        }
    }
    GameConfig::GameConfigData()->SaveGameConfigData();
}

// Affects memory only: flags, versions and cached files stay, so the same bundles can be reopened
// without a download.
void AssetBundleManager::UnloadCurrentAssetBundle() {
    if (m_eLoadedLanguage) {
        if (std::vector<AssetBundleData>* records = RecordsOf(*m_eLoadedLanguage)) {
            for (AssetBundleData& record : *records) {
                if (record.AssetBundleRef == nullptr) continue;
                // Assets already handed out stay alive with their holders.
                ForgetAssetsOf(record.AssetBundleRef.get());
                record.SetAssetBundleRef(nullptr);
            }
        }
    }
    // Comes last because the lookup above needs the language to find the records.
    m_eLoadedLanguage.reset();
}

}  // namespace Zentor::Dino
