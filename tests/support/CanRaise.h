#pragma once

#include <utility>

namespace testing_support {

// Whether code outside an event's owner can raise it with these arguments. The check is made
// here, at namespace scope, where no event's owner stands: it holds only for an event whose
// raising side is public.
template <class E, class... Args>
concept CanRaise = requires(E& event, Args&&... args) { event.Invoke(std::forward<Args>(args)...); };

}  // namespace testing_support
