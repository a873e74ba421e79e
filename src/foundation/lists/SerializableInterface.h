// A reference, set by a template, to an object that stands behind an interface.
// In a template: `<speaker hostObjectReference="node id"/>` inside the component's element.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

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

    // Null without a host. A node as host stands for its first component that implements T. Throws when the host is
    // not marked, or does not implement T.
    T* GetInterface() {
        if (!_interfaceReference && hostObjectReference) {
            T* found = Cast(hostObjectReference.get());
            if (const Node* node = dynamic_cast<const Node*>(hostObjectReference.get()))
                for (size_t i = 0; !found && i < node->components().size(); ++i)
                    found = Cast(node->components()[i].get());
            if (!found)
                throw std::bad_cast();
            _interfaceReference = found;
        }
        return _interfaceReference.get();
    }

    OptionalRef<Object> hostObjectReference;

private:
    static T* Cast(Object* object) { return dynamic_cast<T*>(dynamic_cast<ISerializableInterface*>(object)); }

    Ref<T> _interfaceReference;

    FIELDS(SerializableInterface, hostObjectReference)
};

} // namespace ostrabay
