/*
 * Checks that JsonMembers reads the top-level members of a JSON object and gives them back in the
 * order of the text. Parse() fills the object, InOrder() lists its members and Object() gives the
 * same content without order. Results are compared with literals and with CoreJson's ordered
 * parse, and refused text and moves are covered too.
 */
#include "core/JsonMembers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Zentor::Dino;

namespace {

// Copies names and dumped values out of the members InOrder() points to, so the result can be
// compared as plain strings.
std::vector<std::pair<std::string, std::string>> Dumped(const JsonMembers& a_refMembers) {
    std::vector<std::pair<std::string, std::string>> members;
    for (const JsonMembers::Member* member : a_refMembers.InOrder()) {
        members.emplace_back(member->first, member->second.dump());
    }
    return members;
}

TEST(JsonMembersTest, MembersComeAsAnOrderedParseGivesThem) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> members;
    };
    // Order is kept at the top level only: inside "rec" the names z, a, m are dumped as a, m, z.
    // The large number is the highest unsigned 64-bit value, which a double could not hold
    // exactly. The last row starts with a UTF-8 byte order mark, which is skipped along with the
    // white space.
    const Case cases[] = {
        {"{}", {}},
        {R"({"b":1,"a":2,"c":3})", {{"b", "1"}, {"a", "2"}, {"c", "3"}}},
        // A repeated name keeps its first place and takes its last value.
        {R"({"b":{"x":1},"a":2,"b":[3]})", {{"b", "[3]"}, {"a", "2"}}},
        {R"({"a":null,"b":true,"c":-4,"d":18446744073709551615,"e":0.5,"f":"t\u00e9xt"})",
         {{"a", "null"}, {"b", "true"}, {"c", "-4"}, {"d", "18446744073709551615"}, {"e", "0.5"},
          {"f", "\"t\u00e9xt\""}}},
        // Below the top level every value is whole, a repeated name taking its last value.
        {R"({"rec":{"z":[1,[2,{"y":3}],{}],"a":{"k":1,"k":2},"m":[]},"n":0})",
         {{"rec", R"({"a":{"k":2},"m":[],"z":[1,[2,{"y":3}],{}]})"}, {"n", "0"}}},
        {"\xEF\xBB\xBF {\"a\" : 1 }\n", {{"a", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonMembers members;
        ASSERT_TRUE(JsonMembers::Parse(c.text, members));
        EXPECT_EQ(Dumped(members), c.members);
        Json ordered;
        ASSERT_TRUE(CoreJson::Parse(c.text, ordered));
        EXPECT_EQ(members.Object(), UnorderedJson(ordered)) << "the members of an ordered parse";
        std::vector<std::string> names;
        for (const auto& [name, value] : ordered.items()) names.push_back(name);
        std::vector<std::string> ours;
        for (const JsonMembers::Member* member : members.InOrder()) ours.push_back(member->first);
        // Object() carries no order, so the sequence of names is compared separately. For the
        // repeated "b" both lists are b, a.
        EXPECT_EQ(ours, names);
    }
}

TEST(JsonMembersTest, TextThatIsNotAnObjectLeavesTheMembersAsTheyWere) {
    // Covers empty text, values other than objects, cut-off or trailing text, a byte that is not
    // UTF-8, bare names, extra commas and comments.
    for (const char* text : {"", "[]", "[{\"a\":1}]", "\"a\"", "5", "null", "{\"a\":1", "{\"a\":1}x", "{\"a\":1}{}",
                             "{\"a\":[1,}", "{\"a\":\"\xFF\"}", "{a:1}", "{\"a\":1,}", "{\"a\":1} // note"}) {
        SCOPED_TRACE(text);
        JsonMembers members;
        // An earlier member is put in first because some texts, such as the one missing its
        // closing brace, fail only after "a" has been read. Nothing of that partial reading may
        // show.
        ASSERT_TRUE(JsonMembers::Parse(R"({"kept":1})", members));
        EXPECT_FALSE(JsonMembers::Parse(text, members));
        EXPECT_EQ(Dumped(members), (std::vector<std::pair<std::string, std::string>>{{"kept", "1"}}));
    }
}

// Moves once by construction and once by assignment. InOrder() hands out pointers, so they must
// lead to the members in their new home. With b before a, a fall back to sorted order would show.
TEST(JsonMembersTest, MovedMembersKeepTheirOrder) {
    JsonMembers members;
    ASSERT_TRUE(JsonMembers::Parse(R"({"b":"two","a":"one"})", members));
    JsonMembers moved = std::move(members);
    JsonMembers assigned;
    assigned = std::move(moved);
    EXPECT_EQ(Dumped(assigned), (std::vector<std::pair<std::string, std::string>>{{"b", "\"two\""}, {"a", "\"one\""}}));
}

}  // namespace
