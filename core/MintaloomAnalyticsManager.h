#pragma once

#include "core/Helper.h"

#include <any>
#include <string>

namespace Mintaloom {

// The one way app code talks to the analytics client. It owns the user's distinct id, made
// once per installation, and identifies the client with it at most once per run.
class MintaloomAnalyticsManager {
public:
    static inline const std::string DISTINCT_ID_PREF_KEY = "Mintaloom_Distinct_ID";

    // Creates the id when missing; identifies and registers "UUID" once the client is ready.
    static void SetAnalyticsId();
    static std::string GenerateDistinctID();
    static void Identify(const std::string& a_strUUID);
    static void Register(const std::string& a_strKey, const std::any& a_val);
    static std::string GetUUID();
    static void Track(const std::string& a_strKey, bool a_bForceFlush);
    static void Track(const std::string& a_strKey, const AnalyticsDictionary& a_dictKeyValuePair, bool a_bForceFlush);

private:
    static void EnsureInitialized();
    static void AssignAnalyticsId();
};

}  // namespace Mintaloom
