/*
 * Gives the analytics client a distinct id kept in the preferences and passes identify, register
 * and track calls on to it. Public calls go through EnsureInitialized, which runs
 * AssignAnalyticsId on the first of them; two flags in a shared state record that this has
 * happened and that the client has been given the id.
 */
#include "core/MintaloomAnalyticsManager.h"

#include "core/GuidExtension.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace Mintaloom {
namespace {

struct FacadeState {
    bool initialized = false;
    bool isIdSet = false;
};

FacadeState& State() {
    static engine::StaticState<FacadeState> state;
    return *state;
}

}  // namespace

// The first use of any member sets the id up, whichever member it is.
void MintaloomAnalyticsManager::EnsureInitialized() {
    if (State().initialized) return;
    // Set before the id is assigned, because GenerateDistinctID calls back into this method; with
    // the flag still false the two would recurse without end.
    State().initialized = true;
    AssignAnalyticsId();
}

void MintaloomAnalyticsManager::AssignAnalyticsId() {
    if (!Prefs::HasKey(DISTINCT_ID_PREF_KEY)) Prefs::SetString(DISTINCT_ID_PREF_KEY, GenerateDistinctID());
    // If the client is not ready at first use, the flag stays false and only a later
    // SetAnalyticsId tries again, as EnsureInitialized no longer gets here.
    if (!State().isIdSet && AnalyticsClient::IsInitialized()) {
        State().isIdSet = true;
        const std::string id = Prefs::GetString(DISTINCT_ID_PREF_KEY);
        AnalyticsClient::Identify(id);
        AnalyticsClient::Register("UUID", id);
    }
}

void MintaloomAnalyticsManager::SetAnalyticsId() {
    EnsureInitialized();
    // On the very first call this runs a second time, which changes nothing once the id is stored
    // and sent.
    AssignAnalyticsId();
}

std::string MintaloomAnalyticsManager::GenerateDistinctID() {
    EnsureInitialized();
    return GuidExtension::Undash(Guid::NewGuid());
}

void MintaloomAnalyticsManager::Identify(const std::string& a_strUUID) {
    EnsureInitialized();
    AnalyticsClient::Identify(a_strUUID);
}

void MintaloomAnalyticsManager::Register(const std::string& a_strKey, const std::any& a_val) {
    EnsureInitialized();
    AnalyticsClient::Register(a_strKey, Helper::ConvertSingleObjectToAnalyticsValue(a_val));
}

std::string MintaloomAnalyticsManager::GetUUID() {
    EnsureInitialized();
    return Prefs::GetString(DISTINCT_ID_PREF_KEY, "");
}

void MintaloomAnalyticsManager::Track(const std::string& a_strKey, bool a_bForceFlush) {
    EnsureInitialized();
    AnalyticsClient::Track(a_strKey);
    if (a_bForceFlush) AnalyticsClient::Flush();
}

void MintaloomAnalyticsManager::Track(const std::string& a_strKey, const AnalyticsDictionary& a_dictKeyValuePair,
                                      bool a_bForceFlush) {
    EnsureInitialized();
    AnalyticsClient::Track(a_strKey, Helper::ConvertDictionaryToAnalyticsValue(a_dictKeyValuePair));
    if (a_bForceFlush) AnalyticsClient::Flush();
}

}  // namespace Mintaloom
