#pragma once

#include "services/MintaloomUser.h"

namespace Mintaloom {

// The user record of earlier versions: the same six fields as MintaloomUser, told apart by
// the user record file's type tag. Only read, to move a file written by such a version to
// the current record.
class DinoUser : public MintaloomUser {
public:
    using MintaloomUser::MintaloomUser;
};

}  // namespace Mintaloom
