#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Zentor::Dino {

// A weak handle to a component seen through one of its interfaces: it reads empty once the
// component is gone, as a Ref does.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    explicit InterfaceRef(I* a_refInterface)
        : m_refObject(dynamic_cast<engine::Object*>(a_refInterface)) {}

    I* Get() const { return dynamic_cast<I*>(m_refObject.Get()); }
    void Reset() { m_refObject.Reset(); }

private:
    engine::Ref<engine::Object> m_refObject;
};

}  // namespace Zentor::Dino
