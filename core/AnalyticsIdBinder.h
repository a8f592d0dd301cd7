#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Mintaloom {

// Kept across scene loads: waits for the analytics client to be ready, then lets the facade
// identify the user.
class AnalyticsIdBinder : public engine::Component {
public:
    static inline engine::Ref<AnalyticsIdBinder> Instance;

    void Awake() override;

private:
    engine::Routine WaitForClientAndSetId();
};

}  // namespace Mintaloom
