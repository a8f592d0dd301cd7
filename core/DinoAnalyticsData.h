#pragma once

#include "core/Helper.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// What a mode collects for analytics. It becomes one event when the app goes to the
// background in that mode; GetData is empty while the record is not to be sent.
class DinoAnalyticsData {
public:
    virtual ~DinoAnalyticsData() = default;

    virtual std::string EventName() const = 0;
    virtual AnalyticsDictionary GetData() const = 0;
    virtual void ResetAllData() = 0;
    virtual bool SendEvent() const = 0;
    virtual void SetSendEvent(bool a_bSendEvent) = 0;

    // List properties are sent as text: elements in order, joined with "," and no spaces.
    static std::string JoinList(const std::vector<int>& a_lstValues);
    static std::string JoinList(const std::vector<float>& a_lstValues);
    static std::string JoinList(const std::vector<bool>& a_lstValues);
    static std::string JoinList(const std::vector<std::string>& a_lstValues);
};

}  // namespace Zentor::Dino
