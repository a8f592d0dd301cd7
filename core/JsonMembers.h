#pragma once

#include "core/CoreJson.h"

#include <string_view>
#include <vector>

namespace Zentor::Dino {

// The top level of a table, its members in file order, every value below it unordered: the
// order a table shows costs one list beside an unordered parse.
class JsonMembers {
public:
    using Member = UnorderedJson::object_t::value_type;

    JsonMembers();
    // The order points into the members, so a copy would point into the wrong ones.
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;
    JsonMembers(JsonMembers&&) = default;
    JsonMembers& operator=(JsonMembers&&) = default;

    // False, with `a_refOut` unchanged, for text that is not a JSON object. A repeated name
    // keeps its first place and takes its last value, as an ordered parse gives them.
    static bool Parse(std::string_view a_strText, JsonMembers& a_refOut);

    // Name and value of every member, first appearance first.
    const std::vector<const Member*>& InOrder() const { return m_lstOrder; }
    // The members as one object.
    const UnorderedJson& Object() const { return m_jObject; }

private:
    UnorderedJson m_jObject;
    std::vector<const Member*> m_lstOrder;
};

}  // namespace Zentor::Dino
