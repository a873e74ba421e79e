// Recycles elements instead of making and dropping them: the most recently returned idle element is taken first.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrabay {

template <class T>
class Pool {
public:
    using Factory = std::function<T()>;
    using Action = std::function<void(T&)>;

    // Throws `std::invalid_argument` without a factory.
    explicit Pool(Factory factory, Action reset = {}, int initialCapacity = 0)
        : m_Factory(std::move(factory)), m_Reset(std::move(reset)) {
        if (!m_Factory)
            throw std::invalid_argument("factory");
        for (int i = 0; i < initialCapacity; ++i)
            Pool::AddNewElement();
    }
    Pool(Factory factory, int initialCapacity) : Pool(std::move(factory), {}, initialCapacity) {}
    Pool(const Pool&) = delete;
    virtual ~Pool() = default;

    T Get() { return Get(m_Reset); }

    // An idle element, made when none is idle, after `resetOverride` has been applied to it.
    virtual T Get(const Action& resetOverride) {
        if (m_Available.empty())
            AddNewElement();
        if (m_Available.empty())
            throw std::runtime_error("Failed to grow pool");
        T element = std::move(m_Available.back());
        m_Available.pop_back();
        if (resetOverride)
            resetOverride(element);
        return element;
    }

    // Whether this pool made the element.
    virtual bool Contains(const T& pooledItem) const { return std::ranges::find(m_All, pooledItem) != m_All.end(); }

    // Throws for an element that this pool did not make, or that is idle already.
    virtual void Return(const T& pooledItem) {
        if (!Contains(pooledItem) || IsIdle(pooledItem))
            throw std::invalid_argument("Trying to return an item to a pool that does not contain it: " +
                                        Describe(pooledItem) + ", " + DescribePool());
        ReturnToPoolInternal(pooledItem);
    }

    // Every element that is out, in the order they were made.
    virtual void ReturnAll(const Action& preReturn = {}) {
        for (T element : std::vector<T>(m_All))
            if (!IsIdle(element)) {
                if (preReturn)
                    preReturn(element);
                ReturnToPoolInternal(element);
            }
    }

    void Grow(int amount) {
        for (int i = 0; i < amount; ++i)
            AddNewElement();
    }

    // Makes nothing: a stand-in while a subclass sets its real factory.
    static Factory DummyFactory() {
        return [] { return T{}; };
    }

    int idleCount() const { return static_cast<int>(m_Available.size()); }
    int count() const { return static_cast<int>(m_All.size()); }

protected:
    virtual void ReturnToPoolInternal(T pooledItem) { m_Available.push_back(std::move(pooledItem)); }

    virtual T AddNewElement() {
        T element = m_Factory();
        m_All.push_back(element);
        m_Available.push_back(element);
        return element;
    }

    virtual std::string Describe(const T&) const { return "an element"; }
    std::string DescribePool() const {
        return "a pool of " + std::to_string(m_All.size()) + " (" + std::to_string(m_Available.size()) + " idle)";
    }

    bool IsIdle(const T& element) const { return std::ranges::find(m_Available, element) != m_Available.end(); }

    Factory m_Factory;
    Action m_Reset;
    std::vector<T> m_Available;
    std::vector<T> m_All;
};

} // namespace ostrabay
