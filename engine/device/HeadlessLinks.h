#pragma once

#include "engine/core/HeadlessService.h"
#include "engine/device/Links.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The simulated device opens nothing: each link is recorded and written to the transcript.
class HeadlessLinks : public HeadlessService<Links::Service, HeadlessLinks> {
public:
    void Open(std::string_view url) override;

    // Accepted links, in order.
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

}  // namespace engine
