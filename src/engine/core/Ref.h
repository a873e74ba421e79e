// A handle to an `Object` that reads as null once the object is gone.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace ostrabay {

// T may be declared forward where the handle is only stored, and may be an interface that objects implement.
// As a described field of a component it must be bound by the template; see `OptionalRef`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(IdOf(object)) {}
    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _id(other.id()) {}

    // For code that has checked by other means that the object is a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref._id = id;
        return ref;
    }

    ObjectId id() const { return _id; }

    T* get() const {
        static_assert(sizeof(T) > 0, "include the header of the type that this Ref points at");
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(Object::Find(_id));
        else
            return dynamic_cast<T*>(Object::Find(_id));
    }

    operator T*() const { return get(); }
    explicit operator bool() const { return Object::Find(_id) != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* object = get();
        if (!object)
            ThrowNullRef(typeid(T));
        return *object;
    }

private:
    static ObjectId IdOf(const T* object) {
        static_assert(sizeof(T) > 0, "include the header of the type that this Ref points at");
        if (!object)
            return {};
        if constexpr (std::derived_from<T, Object>)
            return object->objectId();
        else
            return dynamic_cast<const Object&>(*object).objectId();
    }

    ObjectId _id;
};

// The one raw pointer that a member may keep across frames: a part's pointer to the object that owns it, which holds
// the part as a member or owns the node that the part's component sits on, and so lives exactly as long as the part.
template <class T>
using Owner = T*;

// The objects of `refs` that are still there, in order: a copy for one call.
template <class T>
std::vector<T*> LiveOnly(const std::vector<Ref<T>>& refs) {
    std::vector<T*> live;
    live.reserve(refs.size());
    for (const Ref<T>& ref : refs)
        if (T* object = ref.get())
            live.push_back(object);
    return live;
}

// Handles to `objects`, in order.
template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<T*>& objects) {
    return std::vector<Ref<T>>(objects.begin(), objects.end());
}

// A `Ref` that a template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace ostrabay
