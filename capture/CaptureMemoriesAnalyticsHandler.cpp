/*
 * Keeps two tallies side by side: lifetime counts stored in preferences and counts held in members
 * since the last send. Each capture or save raises both at once. SendData copies both into one
 * event and then zeroes the members only, so the lifetime counts keep growing from send to send.
 */
#include "capture/CaptureMemoriesAnalyticsHandler.h"

#include "core/Helper.h"
#include "engine/analytics/AnalyticsClient.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace Mintaloom::CaptureMemories {
namespace {

using F = MintaloomMemoriesFilter;

// Each filter's event properties, in the order they are sent.
struct FilterKeys {
    // Used as an index into m_arrFilterSaves, so None (-1) must not get a row here.
    F filter;
    const char* session;
    const char* lifetime;
};
constexpr FilterKeys kFilterKeys[] = {
    {F::ZentorEarth, "mcm_session_zentor_earth_filter_used", "mcm_lifetime_zentor_earth_filter_used"},
    {F::ZentorDinos, "mcm_session_zentor_dinos_filter_used", "mcm_lifetime_zentor_dinos_filter_used"},
    {F::Kramby, "mcm_session_zentor_kramby_filter_used", "mcm_lifetime_zentor_kramby_filter_used"},
    {F::Wexli, "mcm_session_zentor_wexli_filter_used", "mcm_lifetime_zentor_wexli_filter_used"},
};

// A key that was never stored reads as 0, so its first call stores 1.
void AddOne(const std::string& a_strKey) { engine::Prefs::SetInt(a_strKey, engine::Prefs::GetInt(a_strKey, 0) + 1); }

}  // namespace

void CaptureMemoriesAnalyticsHandler::Awake() {
    if (!Instance.IsAlive()) Instance = engine::Ref<CaptureMemoriesAnalyticsHandler>(this);
}

void CaptureMemoriesAnalyticsHandler::OnDestroy() {
    // A second handler that never became Instance must not clear the live one when it is
    // destroyed.
    if (Instance.Get() == this) Instance.Reset();
}

void CaptureMemoriesAnalyticsHandler::OnApplicationPause(bool a_bPaused) {
    if (a_bPaused) SendData();
}

std::string CaptureMemoriesAnalyticsHandler::FilterSavedPrefKey(MintaloomMemoriesFilter a_eFilter) {
    if (a_eFilter == F::None) return "";
    // Kramby gives "MintaloomMemories_KrambySaved". The enum's text is part of the stored key, so
    // renaming a filter starts its lifetime count again from 0.
    return "MintaloomMemories_" + engine::EnumToString(a_eFilter) + "Saved";
}

void CaptureMemoriesAnalyticsHandler::OnImageCaptured() {
    engine::Debug::Log("Imagee captured");
    AddOne(IMAGES_CAPTURED_PREF);
    ++m_iImagesCaptured;
}

void CaptureMemoriesAnalyticsHandler::OnImageSaved(MintaloomMemoriesFilter a_eFilter) {
    engine::Debug::Log("Imagee saved : " + engine::EnumToString(a_eFilter));
    AddOne(IMAGES_SAVED_PREF);
    ++m_iImagesSaved;
    // None is -1 and would index outside the array, so it leaves once the totals are counted.
    if (a_eFilter == F::None) return;
    AddOne(FilterSavedPrefKey(a_eFilter));
    ++m_arrFilterSaves[static_cast<size_t>(a_eFilter)];
}

void CaptureMemoriesAnalyticsHandler::SendData() {
    // Both counts are tested because a photo can be counted and sent on a pause and saved
    // afterwards: 0 captured, 1 saved still goes out.
    if (m_iImagesCaptured <= 0 && m_iImagesSaved <= 0) return;
    AnalyticsDictionary props;
    props["mcm_session_images_captured"] = m_iImagesCaptured;
    props["mcm_session_images_saved"] = m_iImagesSaved;
    for (const FilterKeys& keys : kFilterKeys) props[keys.session] = m_arrFilterSaves[static_cast<size_t>(keys.filter)];
    props["mcm_lifetime_images_captured"] = engine::Prefs::GetInt(IMAGES_CAPTURED_PREF, 0);
    props["mcm_lifetime_images_saved"] = engine::Prefs::GetInt(IMAGES_SAVED_PREF, 0);
    for (const FilterKeys& keys : kFilterKeys) {
        props[keys.lifetime] = engine::Prefs::GetInt(FilterSavedPrefKey(keys.filter), 0);
    }
    engine::AnalyticsClient::Track(EVENT_NAME, Helper::ConvertDictionaryToAnalyticsValue(props));
    engine::AnalyticsClient::Flush();
    // Keeps a later send from repeating these counts: after 3 captures are sent on leaving, a
    // following pause finds 0 and returns.
    ResetData();
}

void CaptureMemoriesAnalyticsHandler::ResetData() {
    m_iImagesCaptured = 0;
    m_iImagesSaved = 0;
    m_arrFilterSaves.fill(0);
}

}  // namespace Mintaloom::CaptureMemories
