// A component pool whose elements are clones of a template node.
#pragma once

#include "engine/scene/Template.h"
#include "foundation/pools/HostComponentPool.h"

namespace ostrabay {

template <class T>
class AutoComponentTemplatePool : public HostComponentPool<T> {
public:
    using Base = HostComponentPool<T>;
    using typename Base::Action;

    // `initialize` is applied once to each new clone, `reset` each time one is taken.
    AutoComponentTemplatePool(T& poolTemplate, Action initialize = {}, Action reset = {}, int initialCapacity = 0)
        : Base(Base::DummyFactory(), std::move(reset), 0), m_Template(&poolTemplate),
          m_Initialize(std::move(initialize)) {
        this->m_Factory = [this] { return MakeClone(); };
        if (initialCapacity > 0)
            this->Grow(initialCapacity);
    }
    AutoComponentTemplatePool(T& poolTemplate, int initialCapacity)
        : AutoComponentTemplatePool(poolTemplate, {}, {}, initialCapacity) {}

private:
    Ref<T> MakeClone() {
        // Made switched off, so that no hook runs before the pool parks it.
        Ref<T> clone(&Clone(*m_Template, nullptr, StartAs::Inactive));
        if (m_Initialize)
            m_Initialize(clone);
        return clone;
    }

    Ref<T> m_Template;
    Action m_Initialize;
};

} // namespace ostrabay
