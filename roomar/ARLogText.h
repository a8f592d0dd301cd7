#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace ARKitMode {

// How the room AR's log lines write values: points and rotations with two decimals,
// "(0.00, -1.20, 2.24)" and "(0.00, 0.00, 0.00, 1.00)", flags as "True" and "False".
class ARLogText {
public:
    static std::string Of(const engine::Vector3& value);
    static std::string Of(const engine::Quaternion& value);
    static std::string Of(bool value) { return value ? "True" : "False"; }
    // The shortest text that reads back as the same float ("4.2", "12").
    static std::string Of(float value);
};

}  // namespace ARKitMode
