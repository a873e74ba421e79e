// A reference, set by a template, to an object that stands behind an interface.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <stdexcept>

namespace ostrabay {

// The mark of objects that may stand behind a `SerializableInterface`.
class ISerializableInterface {
public:
    virtual ~ISerializableInterface() = default;
};

template <class T>
class SerializableInterface {
public:
    SerializableInterface() = default;
    explicit SerializableInterface(Object* host) : hostObjectReference(host) {}

    // Null without a host; throws when the host is not marked, or does not implement T.
    T* GetInterface() {
        if (!_interfaceReference && hostObjectReference) {
            auto* marked = dynamic_cast<ISerializableInterface*>(hostObjectReference.get());
            T* found = dynamic_cast<T*>(marked);
            if (!found)
                throw std::bad_cast();
            _interfaceReference = found;
        }
        return _interfaceReference.get();
    }

    OptionalRef<Object> hostObjectReference;

private:
    Ref<T> _interfaceReference;

    FIELDS(SerializableInterface, hostObjectReference)
};

} // namespace ostrabay
