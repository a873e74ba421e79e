// A pool of components whose nodes are switched off while they are idle.
#pragma once

#include "engine/scene/Node.h"
#include "foundation/pools/Pool.h"

namespace ostrabay {

// Wraps the steps of `Pool` that make, take and return an element, so that its node is on just
// while it is out; the base keeps the lists.
template <class T>
class HostComponentPool : public Pool<Ref<T>> {
public:
    using Base = Pool<Ref<T>>;
    using typename Base::Action;
    using typename Base::Factory;

    explicit HostComponentPool(Factory factory, Action reset = {}, int initialCapacity = 0)
        : Base(std::move(factory), std::move(reset), 0) {
        // Grown here because virtual calls in the base constructor would not reach this class's
        // `AddNewElement`, leaving the nodes switched on.
        this->Grow(initialCapacity);
    }

    using Base::Get;
    Ref<T> Get(const Action& resetOverride) override {
        Ref<T> element = Base::Get(resetOverride);
        // Comes after the reset, which therefore runs before this switches the node on.
        element->node().SetActive(true);
        return element;
    }

protected:
    void ReturnToPoolInternal(Ref<T> pooledItem) override {
        // A reference whose object is gone is still handed on to the base.
        if (pooledItem)
            pooledItem->node().SetActive(false);
        Base::ReturnToPoolInternal(std::move(pooledItem));
    }

    Ref<T> AddNewElement() override {
        Ref<T> element = Base::AddNewElement();
        if (element)
            element->node().SetActive(false);
        return element;
    }

    std::string Describe(const Ref<T>& element) const override {
        return element ? element->node().path() : "a destroyed element";
    }
};

} // namespace ostrabay
