/*
 * Reads one JSON text into the ordered and the unordered document type and checks that the
 * CoreJson readers give the same values for both. A generic lambda runs the same reads on each,
 * returning a tuple so that one comparison covers all fields.
 */
#include "core/CoreJson.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Zentor::Dino;

namespace {

TEST(CoreJsonTest, ReadersAgreeOnBothKindsOfDocument) {
    const std::string text =
        R"({"b":true,"i":3.0,"big":4294967296,"f":0.25,"s":"x","l":["a",1,"b"],"v":{"y":2},"n":null})";
    Json ordered;
    UnorderedJson unordered;
    ASSERT_TRUE(CoreJson::Parse(text, ordered));
    ASSERT_TRUE(CoreJson::Parse(text, unordered));
    auto read = [](const auto& a_jObject) {
        bool b = false;
        int i = 0;
        // Starts at 7 and stays there, because 4294967296 does not fit a 32-bit int and the reader
        // leaves the target alone.
        int big = 7;
        float f = 0;
        std::string s;
        // A null member also leaves the target as it was.
        std::string n = "default";
        std::vector<std::string> l;
        // Starting from nines shows that components absent from the object become zero: {"y":2}
        // reads as 0, 2, 0.
        engine::Vector3 v{9, 9, 9};
        CoreJson::Read(a_jObject, "b", b);
        CoreJson::Read(a_jObject, "i", i);
        CoreJson::Read(a_jObject, "big", big);
        CoreJson::Read(a_jObject, "f", f);
        CoreJson::Read(a_jObject, "s", s);
        CoreJson::Read(a_jObject, "n", n);
        // The number between the two strings is skipped, leaving "a" and "b".
        CoreJson::Read(a_jObject, "l", l);
        CoreJson::Read(a_jObject, "v", v);
        EXPECT_EQ(CoreJson::Member(a_jObject, "absent"), nullptr);
        return std::make_tuple(b, i, big, f, s, n, l, v.x, v.y, v.z);
    };
    EXPECT_EQ(read(ordered), std::make_tuple(true, 3, 7, 0.25f, std::string("x"), std::string("default"),
                                             std::vector<std::string>{"a", "b"}, 0.0f, 2.0f, 0.0f));
    EXPECT_EQ(read(ordered), read(unordered));
}

}  // namespace
