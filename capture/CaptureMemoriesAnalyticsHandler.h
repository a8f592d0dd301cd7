#pragma once

#include "capture/MintaloomMemoriesFilter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace Mintaloom::CaptureMemories {

// Counts the photos taken and saved, per filter: lifetime counts in preferences, and counts
// since the last send, which go out as one event when the app goes to the background and
// when the scene is left.
class CaptureMemoriesAnalyticsHandler : public engine::Component {
public:
    static inline const std::string EVENT_NAME = "MintaloomImageCaptured";
    static inline const std::string IMAGES_CAPTURED_PREF = "MintaloomMemories_ImagesCaptured";
    static inline const std::string IMAGES_SAVED_PREF = "MintaloomMemories_ImagesSaved";

    // The first to wake.
    static inline engine::Ref<CaptureMemoriesAnalyticsHandler> Instance;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool a_bPaused) override;

    void OnImageCaptured();
    // None counts in the totals only.
    void OnImageSaved(MintaloomMemoriesFilter a_eFilter);
    // Sends the pending counts, when there are any, and zeroes them.
    void SendData();
    void ResetData();

    // The preference that counts the saves with a filter; empty for None.
    static std::string FilterSavedPrefKey(MintaloomMemoriesFilter a_eFilter);

private:
    int m_iImagesCaptured = 0;
    int m_iImagesSaved = 0;
    // Indexed by the filter's value.
    std::array<int, 4> m_arrFilterSaves{};
};

}  // namespace Mintaloom::CaptureMemories
