#include "core/JsonMembers.h"

#include <utility>

namespace Zentor::Dino {
namespace {

// Builds the document from the parser's events as its own parse would, noting the order in
// which the top level's names first appear.
class MemberReader {
public:
    MemberReader(UnorderedJson& a_refObject, std::vector<const JsonMembers::Member*>& a_refOrder)
        : m_refObject(a_refObject), m_refOrder(a_refOrder) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool a_bValue) { return Put(a_bValue); }
    bool number_integer(UnorderedJson::number_integer_t a_iValue) { return Put(a_iValue); }
    bool number_unsigned(UnorderedJson::number_unsigned_t a_uValue) { return Put(a_uValue); }
    bool number_float(UnorderedJson::number_float_t a_dValue, const UnorderedJson::string_t& /*a_strText*/) {
        return Put(a_dValue);
    }
    bool string(UnorderedJson::string_t& a_strValue) { return Put(a_strValue); }
    // JSON text holds no binary values.
    bool binary(UnorderedJson::binary_t& /*a_value*/) { return false; }
    bool start_object(std::size_t /*a_uSize*/) { return Open(UnorderedJson::value_t::object); }
    bool start_array(std::size_t /*a_uSize*/) { return Open(UnorderedJson::value_t::array); }
    bool key(UnorderedJson::string_t& a_strKey) {
        auto& members = m_lstOpen.back()->get_ref<UnorderedJson::object_t&>();
        // A repeated name finds its first member, whose value the next one replaces.
        auto [member, added] = members.try_emplace(a_strKey);
        if (added && m_lstOpen.size() == 1) m_refOrder.push_back(&*member);
        m_pNamed = &member->second;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*a_uPosition*/, const std::string& /*a_strToken*/,
                     const UnorderedJson::exception& /*a_exception*/) {
        return false;
    }

private:
    // Where the next value goes: the end of the open array, or the member of the open
    // object just named.
    UnorderedJson& Slot() {
        UnorderedJson& parent = *m_lstOpen.back();
        if (!parent.is_array()) return *m_pNamed;
        parent.emplace_back();
        return parent.back();
    }

    template <class Value>
    bool Put(Value&& a_value) {
        // Before the top level opens: a top level that is not an object.
        if (m_lstOpen.empty()) return false;
        Slot() = UnorderedJson(std::forward<Value>(a_value));
        return true;
    }

    bool Open(UnorderedJson::value_t a_eKind) {
        if (m_lstOpen.empty()) {
            // The top level: the parser accepts nothing after it ends.
            if (a_eKind != UnorderedJson::value_t::object) return false;
            m_lstOpen.push_back(&m_refObject);
            return true;
        }
        UnorderedJson& slot = Slot();
        slot = UnorderedJson(a_eKind);
        m_lstOpen.push_back(&slot);
        return true;
    }

    bool Close() {
        m_lstOpen.pop_back();
        return true;
    }

    UnorderedJson& m_refObject;
    std::vector<const JsonMembers::Member*>& m_refOrder;
    // The containers being built, innermost last.
    std::vector<UnorderedJson*> m_lstOpen;
    UnorderedJson* m_pNamed = nullptr;
};

}  // namespace

JsonMembers::JsonMembers() : m_jObject(UnorderedJson::object()) {}

bool JsonMembers::Parse(std::string_view a_strText, JsonMembers& a_refOut) {
    JsonMembers members;
    MemberReader reader(members.m_jObject, members.m_lstOrder);
    if (!UnorderedJson::sax_parse(a_strText.begin(), a_strText.end(), &reader)) return false;
    a_refOut = std::move(members);
    return true;
}

}  // namespace Zentor::Dino
