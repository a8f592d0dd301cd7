#pragma once

namespace Mintaloom {

// The kind of account a grown-up registers; sent by name.
enum class MintaloomLoginType { None = -1, Parent = 0, Teacher = 1 };

}  // namespace Mintaloom
