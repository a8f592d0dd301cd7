/*
 * Turns manifest JSON into an ordered list of entries and back. Reading ends in Parse, whether the
 * text comes from the caller or from an archive, and stops at the first bad field with a message
 * in the optional error string, so a partial list is never returned. Both Parse and Add keep names
 * unique, but Parse refuses a repeat where Add overwrites. Lookups scan the list from the front.
 */
#include "engine/net/bundles/BundleManifest.h"

#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundleDigest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace engine {
namespace {

std::optional<BundleManifest> Refuse(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, std::string* error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of throwing.
    auto root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Refuse(error, "manifest is not a JSON object");
    auto version = root.find("version");
    // The type check has to come before get, which throws on a string and would cut 1.5 down to 1.
    // The entry fields below are checked in the same order.
    if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != kVersion) {
        return Refuse(error, "unsupported manifest version");
    }
    auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array()) return Refuse(error, "manifest has no bundle list");

    BundleManifest manifest;
    std::set<std::string> seen;
    for (const auto& item : *bundles) {
        if (!item.is_object()) return Refuse(error, "manifest entry is not an object");
        auto name = item.find("name");
        auto digest = item.find("digest");
        auto size = item.find("size");
        if (name == item.end() || !name->is_string() || !BundleCache::IsValidName(name->get<std::string>())) {
            return Refuse(error, "manifest entry has an invalid name");
        }
        if (digest == item.end() || !digest->is_string() || !BundleDigest::IsWellFormed(digest->get<std::string>())) {
            return Refuse(error, "manifest entry has an invalid digest");
        }
        // A negative JSON integer is number_integer but not number_unsigned.
        if (size == item.end() || !size->is_number_unsigned()) return Refuse(error, "manifest entry has an invalid size");
        BundleManifestEntry entry{name->get<std::string>(), digest->get<std::string>(), size->get<uint64_t>()};
        // The set takes a copy of the name, which leaves the entry whole for the move below.
        if (!seen.insert(entry.name).second) return Refuse(error, "manifest lists " + entry.name + " twice");
        manifest.m_entries.push_back(std::move(entry));
    }
    return manifest;
}

std::optional<BundleManifest> BundleManifest::FromArchive(const BundleArchive& archive, std::string* error) {
    auto json = archive.Read(kFileName);
    // Being readable is not enough: the name must also resolve to exactly kFileName, or the
    // manifest counts as not found.
    if (!json || archive.ResolveName(kFileName) != kFileName) return Refuse(error, "manifest not found");
    return Parse(*json, error);
}

void BundleManifest::Add(BundleManifestEntry entry) {
    for (auto& existing : m_entries) {
        // Overwriting in place keeps the position: adding a, b and then a again leaves a first,
        // with its new digest and size.
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    m_entries.push_back(std::move(entry));
}

std::string BundleManifest::ToJson() const {
    // The ordered type writes keys in the order they are set, where plain json would sort them and
    // put digest before name.
    nlohmann::ordered_json bundles = nlohmann::ordered_json::array();
    for (const auto& entry : m_entries) {
        nlohmann::ordered_json item;
        item["name"] = entry.name;
        item["digest"] = entry.digest;
        item["size"] = entry.size;
        bundles.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["version"] = kVersion;
    root["bundles"] = std::move(bundles);
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The pointer leads into the entry vector, so a later Add may leave it dangling.
const BundleManifestEntry* BundleManifest::Find(std::string_view name) const {
    for (const auto& entry : m_entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace engine
