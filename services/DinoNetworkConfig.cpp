/*
 * Turns the bytes of the JSON configuration into a DinoNetworkConfig and is strict about it: an
 * unknown member or a value of the wrong kind rejects the whole document. FromResource walks the
 * top-level members and passes host lists and the bundle source to the helpers. Each helper
 * returns false after writing a message into the shared error string, which FromResource answers
 * with a null result. Members that are absent keep the defaults of the config class.
 */
#include "services/DinoNetworkConfig.h"

#include <nlohmann/json.hpp>

namespace Zentor::Dino {
namespace {

using Json = nlohmann::ordered_json;

// Fills the host member by member and stops at the first bad one, so after a failure the output
// may be half filled and has to be thrown away. An empty object is accepted and leaves the host at
// its defaults.
bool ReadHost(const Json& a_jHost, RemoteHostConfig& a_refOut, std::string& a_strError) {
    if (!a_jHost.is_object()) {
        a_strError = "every host entry must be an object";
        return false;
    }
    for (auto it = a_jHost.begin(); it != a_jHost.end(); ++it) {
        const Json& value = it.value();
        if (it.key() == "Name" || it.key() == "URL") {
            if (!value.is_string()) {
                a_strError = "host member \"" + it.key() + "\" must be a string";
                return false;
            }
            (it.key() == "Name" ? a_refOut.Name : a_refOut.URL) = value.get<std::string>();
        } else if (it.key() == "IsVersioned" || it.key() == "UseExact") {
            if (!value.is_boolean()) {
                a_strError = "host member \"" + it.key() + "\" must be true or false";
                return false;
            }
            (it.key() == "IsVersioned" ? a_refOut.IsVersioned : a_refOut.UseExact) = value.get<bool>();
        } else {
            // Refusing unknown names turns a misspelling such as "Url" for "URL" into an error
            // instead of a host that silently lacks its address.
            a_strError = "unknown host member \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

// Appends to the output, so entries before a bad one are already in it on failure; that does no
// harm because FromResource then drops the whole config. An empty array is valid.
bool ReadHostList(const Json& a_jList, std::vector<RemoteHostConfig>& a_refOut, std::string& a_strError) {
    if (!a_jList.is_array()) {
        a_strError = "host lists must be arrays";
        return false;
    }
    for (const Json& entry : a_jList) {
        RemoteHostConfig host;
        if (!ReadHost(entry, host, a_strError)) return false;
        a_refOut.push_back(std::move(host));
    }
    return true;
}

// Accepts a name or a number. Names are compared exactly, so "Dev" is accepted and "dev" is an
// error.
bool ReadUrlType(const Json& a_jValue, NetworkUrlType& a_refOut, std::string& a_strError) {
    if (a_jValue.is_string()) {
        const std::string& name = a_jValue.get_ref<const std::string&>();
        if (name == "Prod") a_refOut = NetworkUrlType::Prod;
        else if (name == "Dev") a_refOut = NetworkUrlType::Dev;
        else if (name == "Local") a_refOut = NetworkUrlType::Local;
        else {
            a_strError = "unknown BundleDownloadFor \"" + name + "\"";
            return false;
        }
        return true;
    }
    // A number written with a fraction, such as 1.0, is not an integer to the parser and ends in
    // the error below.
    if (a_jValue.is_number_integer()) {
        // Any other number selects the production list, as an unknown value does at run time.
        a_refOut = static_cast<NetworkUrlType>(a_jValue.get<int>());
        return true;
    }
    a_strError = "BundleDownloadFor must be a name or an integer";
    return false;
}

}  // namespace

std::shared_ptr<DinoNetworkConfig> DinoNetworkConfig::FromResource(const std::string& /*a_strPath*/,
                                                                   const std::string& a_strBytes,
                                                                   std::string& a_strError) {
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the next check reports like any other wrong document.
    Json json = Json::parse(a_strBytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        a_strError = "expected a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<DinoNetworkConfig>();
    // The ordered JSON type keeps members in the order they were written, so with several mistakes
    // the message names the first one in the document.
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        bool ok = true;
        if (key == "CurrentBundleVersion") {
            ok = value.is_number_integer();
            if (ok) config->CurrentBundleVersion = value.get<int>();
            else a_strError = "CurrentBundleVersion must be an integer";
        } else if (key == "BundleDownloadFor") {
            ok = ReadUrlType(value, config->BundleDownloadFor, a_strError);
        } else if (key == "LocalHostURLs") {
            ok = ReadHostList(value, config->LocalHostURLs, a_strError);
        } else if (key == "DevHostURLs") {
            ok = ReadHostList(value, config->DevHostURLs, a_strError);
        } else if (key == "RemoteHostURLs") {
            ok = ReadHostList(value, config->RemoteHostURLs, a_strError);
        } else if (key == "APIBaseURL") {
            ok = value.is_string();
            if (ok) config->APIBaseURL = value.get<std::string>();
            else a_strError = "APIBaseURL must be a string";
        } else {
            ok = false;
            a_strError = "unknown member \"" + key + "\"";
        }
        // The partly filled config is released here, so a caller gets a complete configuration or
        // null.
        if (!ok) return nullptr;
    }
    return config;
}

}  // namespace Zentor::Dino
