#pragma once

#include "core/Helper.h"
#include "core/RecordFields.h"
#include "engine/core/EnumNames.h"

#include <any>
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

    // List properties are sent as text: elements in order, joined with "," and no spaces;
    // enum values by name.
    static std::string JoinList(const std::vector<int>& a_lstValues);
    static std::string JoinList(const std::vector<float>& a_lstValues);
    static std::string JoinList(const std::vector<bool>& a_lstValues);
    static std::string JoinList(const std::vector<std::string>& a_lstValues);
    template <engine::HasEnumNames E>
    static std::string JoinList(const std::vector<E>& a_lstValues) {
        std::vector<std::string> names;
        names.reserve(a_lstValues.size());
        for (E value : a_lstValues) names.push_back(engine::EnumToString(value));
        return JoinList(names);
    }

protected:
    // The properties a record lists (Fields), in list order: flags, whole numbers and floats
    // as they are, lists as text.
    template <Record R>
    static AnalyticsDictionary Properties(const R& a_refRecord) {
        AnalyticsDictionary data;
        RecordFields::ForEach<R>([&](const auto& a_field) { data[a_field.name] = Sent(a_field.Get(a_refRecord)); });
        return data;
    }

private:
    template <class M>
    static std::any Sent(const M& a_value) {
        return a_value;
    }
    template <class T>
    static std::any Sent(const std::vector<T>& a_lstValues) {
        return JoinList(a_lstValues);
    }
};

}  // namespace Zentor::Dino
