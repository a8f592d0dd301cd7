/*
 * Reads one JSON text into a plain record through RecordFields, once from the ordered and once
 * from the unordered document type, and expects equal results. The record lists its members in
 * Fields(), which ties each JSON name to a member pointer.
 */
#include "core/RecordFields.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Zentor::Dino;

namespace {

// A record holding every kind of plain value.
struct Kinds {
    bool b = false;
    int i = 0;
    // A starting value other than 0 shows whether the reader left the member alone: 4294967296
    // does not fit an int, so 7 must remain.
    int big = 7;
    float f = 0;
    std::string s;
    std::string n = "default";
    std::vector<std::string> l;
    engine::Vector3 v{9, 9, 9};

    static constexpr auto Fields() {
        return std::tuple{Field("b", &Kinds::b), Field("i", &Kinds::i), Field("big", &Kinds::big),
                          Field("f", &Kinds::f), Field("s", &Kinds::s), Field("n", &Kinds::n),
                          Field("l", &Kinds::l), Field("v", &Kinds::v)};
    }
};

TEST(RecordFieldsTest, ReadersAgreeOnBothKindsOfDocument) {
    const std::string text =
        R"({"b":true,"i":3.0,"big":4294967296,"f":0.25,"s":"x","l":["a",1,"b"],"v":{"y":2},"n":null})";
    Json ordered;
    UnorderedJson unordered;
    ASSERT_TRUE(CoreJson::Parse(text, ordered));
    ASSERT_TRUE(CoreJson::Parse(text, unordered));
    auto read = [](const auto& a_jObject) {
        Kinds kinds;
        RecordFields::Read(a_jObject, kinds);
        EXPECT_EQ(CoreJson::Member(a_jObject, "absent"), nullptr);
        return std::make_tuple(kinds.b, kinds.i, kinds.big, kinds.f, kinds.s, kinds.n, kinds.l, kinds.v.x, kinds.v.y,
                               kinds.v.z);
    };
    // The number in the list is skipped, null keeps "default", and a vector given only y loses its
    // starting 9s, becoming (0, 2, 0).
    EXPECT_EQ(read(ordered), std::make_tuple(true, 3, 7, 0.25f, std::string("x"), std::string("default"),
                                             std::vector<std::string>{"a", "b"}, 0.0f, 2.0f, 0.0f));
    EXPECT_EQ(read(ordered), read(unordered));
}

}  // namespace
