/*
 * Makes node trees, either from a blueprint or by copying a live tree. Both ways work in passes
 * under an inactive root: create the nodes and components, fill in their fields, call OnBuilt from
 * the children up, and finally switch the root on if wanted. The order lets a reference point to
 * anything in the tree, however late it was created, and lets components wake with their fields
 * set. Builder and Cloner gather state during a run, so each serves one tree and is then dropped.
 */
#include "engine/scene/Template.h"

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Serialize.h"
#include "engine/core/Strings.h"
#include "engine/scene/IdIndex.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

namespace ostrabay {

namespace {

using Kind = TypeInfo::Kind;
using Place = Blueprint::Place;
using Setting = Blueprint::Setting;

// Gives null when the type does not produce a Component; Builder reports that at the place in the
// template.
Component* Attach(Node& node, const NamedType& type) {
    auto* component = static_cast<Component*>(type.CreateAs(TypeOf<Component>()));
    return component ? &node.AttachComponent(std::unique_ptr<Component>(component)) : nullptr;
}

Typed TypedAs(const NamedType& type, Component& component) {
    // The cast to void* yields the start of the most derived object, which can differ from the
    // Component pointer when a class has several bases. The fields are found from that start.
    return {type.type, dynamic_cast<void*>(&component)};
}

std::vector<Field> FieldsOf(Typed record) {
    return record.type->As<RecordType>().FieldsOf(record.address);
}

// A derived class's field hides its base's of the same name.
const Field* FindField(const std::vector<Field>& fields, std::string_view name) {
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const Field& f) { return f.IsCalled(name); });
    return found == fields.rend() ? nullptr : &*found;
}

// The reference type of a `Ref` or of a list of them, else null.
const ReferenceType* ReferenceIn(const TypeInfo& type) {
    const TypeInfo& item = type.kind == Kind::List ? type.As<ListType>().itemType() : type;
    return item.kind == Kind::Reference ? &item.As<ReferenceType>() : nullptr;
}

// The field must be a reference or a list of references. A single reference takes the first target
// and ignores the rest, or is set to `ObjectId()` when there is none; a list is cleared and takes
// them all.
void Bind(Typed field, const std::vector<Object*>& targets) {
    const ReferenceType& reference = *ReferenceIn(*field.type);
    if (field.type->kind == Kind::Reference)
        return reference.Set(field.address, targets.empty() ? ObjectId() : targets.front()->objectId());
    const auto& list = field.type->As<ListType>();
    list.Clear(field.address);
    for (const Object* target : targets)
        list.Append(field.address, [&](Typed item) { reference.Set(item.address, target->objectId()); });
}

// Turns what a component throws into an error at the place that caused it.
template <class Call>
auto At(const Place& place, Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

void ParseValue(const Setting& setting, Typed value) {
    // Relies on the order of the kinds, with the compound ones from Record on. For such a value,
    // text like "[1, 2]" is read as JSON, while "1 2" goes to the type's own Parse.
    const bool isCompound = value.type->kind >= Kind::Record;
    if (isCompound && (setting.value.starts_with('[') || setting.value.starts_with('{')))
        At(setting.place,
           [&] { ReadJson(Json::Parse(setting.value, setting.name), value, JsonStyle::Authored, setting.name); });
    else if (!value.type->Parse(setting.value, value.address))
        setting.place.Fail(fmt::format("{}=\"{}\" is not a valid {}", setting.name, setting.value, value.type->name()));

    // Walks into nested values, so a template key inside a list or record is checked as well. An
    // unknown key thus fails here, with its place in the template, and not later when it is
    // instantiated; an unset key passes.
    WalkValue(value, [&](Typed inner, const std::string&) {
        const auto* key = inner.type->id == typeid(TemplateKey) ? static_cast<TemplateKey*>(inner.address) : nullptr;
        if (key && *key && !TemplateExists(*key))
            setting.place.Fail(fmt::format("unknown template {}", key->key));
    });
}

template <class T>
T Parse(const Setting& setting) {
    T value{};
    ParseValue(setting, TypedOf(value));
    return value;
}

// Two numbers leave z at `z`.
Vec3 ParseVector(const Setting& setting, float z) {
    // With z = 1, "3, 4" becomes (3, 4, 1), while "3, 4, 5" is read whole.
    return Strings::Words(setting.value, " ,").size() == 2 ? Vec3(Parse<Vec2>(setting), z) : Parse<Vec3>(setting);
}

// One number is a turn in the plane of the screen.
Vec3 ParseAngles(const Setting& setting) {
    // "90" becomes (0, 0, 90), whereas text that is not one number must be a full Vec3.
    const std::optional<float> turn = ParseText<float>(setting.value);
    return turn ? Vec3(0, 0, *turn) : Parse<Vec3>(setting);
}

// Builds one tree: first all nodes and components, so that any id can be found, then their settings.
class Builder {
public:
    Node& Build(const Blueprint& plan, const std::string& name, Node* parent, StartAs start) {
        // Created inactive, so everything attached below is inactive too and its hooks wait for
        // the SetActive at the end.
        Node& root = Node::Create(plan.ids.empty() ? name : plan.ids.front().value, parent, false);
        _root = &root;
        try {
            Populate(root, plan);
            // `_built` lists parents before children, which the passing down of layers in
            // Configure depends on.
            for (const Built& built : _built)
                Configure(built);
            // The nodes run backwards, so a component's OnBuilt finds the nodes below already
            // built. Within one node the components keep their order.
            for (const Built& built : _built | std::views::reverse)
                for (const Part& part : built.parts)
                    At(part.plan->place, [&] { part.component->OnBuilt(); });
        } catch (...) {
            // The half-built tree is still owned by its parent, so it has to be doomed before the
            // error goes on. It was not switched on.
            root.Destroy();
            throw;
        }
        root.SetActive(_isRootActive && start == StartAs::Authored);
        return root;
    }

private:
    struct Part {
        Component* component;
        const Blueprint::ComponentPlan* plan;
        // These point into the component's own memory, so they hold only while it lives.
        std::vector<Field> fields;
    };

    struct Built {
        Node* node;
        // Not owned: the blueprint must outlive the whole build.
        const Blueprint* plan;
        std::vector<Part> parts;
    };

    // Registers the node with the id index and records it before descending, which is what puts
    // parents first in `_built`. No setting is applied here, since an id may name a node that
    // comes later.
    void Populate(Node& node, const Blueprint& plan) {
        _ids.Add(node, plan);
        Built built{&node, &plan};
        for (const Blueprint::ComponentPlan& each : plan.components) {
            Component* component = Attach(node, *each.type);
            if (!component)
                each.place.Fail(fmt::format("{} is not a component", each.type->name));
            built.parts.push_back({component, &each, FieldsOf(TypedAs(*each.type, *component))});
        }
        _built.push_back(std::move(built));
        for (const Blueprint& child : plan.children)
            Populate(Node::Create(child.ids.empty() ? child.tag : child.ids.front().value, &node), child);
    }

    void Configure(const Built& built) {
        Node& node = *built.node;
        // Done before the settings, so that a node's own "layer" overrides the inherited one,
        // which then passes on to its children. The root already has its parent's layer from
        // Node::Create.
        if (&node != _root)
            node.SetLayer(node.parent()->layer());
        // The node gets the first chance at a name, then its components; a name that neither knows
        // is an error and is not skipped.
        for (const Setting& setting : built.plan->settings)
            if (!SetOnNode(built, setting) && !SetOnComponents(built, setting))
                setting.place.Fail(fmt::format("<{}> has no attribute {}", built.plan->tag, setting.name));
        for (const Part& part : built.parts) {
            for (const Markup& element : part.plan->elements)
                ReadElement(node, element, part.fields, part.component);
            // Must follow the settings and elements, which note in `_spelledOut` the references
            // that the template sets itself.
            BindByName(node, part);
        }
    }

    // Returns false for a name that does not belong to the node, which sends the setting on to the
    // components. A known name with a bad value fails at once.
    bool SetOnNode(const Built& built, const Setting& setting) {
        Node& node = *built.node;
        const std::string& name = setting.name;
        if (name == "active") {
            // The root's flag is just remembered, because switching it on now would wake
            // components whose fields are not yet filled. Build applies it at the end.
            if (&node == _root)
                _isRootActive = Parse<bool>(setting);
            else
                node.SetActive(Parse<bool>(setting));
        } else if (name == "layer") {
            const int layer = Parse<int>(setting);
            if (layer < 0 || layer > 31)
                setting.place.Fail("a layer lies between 0 and 31");
            node.SetLayer(layer);
        } else if (name != "position" && name != "rotation" && name != "scale") {
            return false;
        } else if (std::ranges::none_of(built.parts,
                                        [&](const Part& part) { return Offer(*part.component, setting); })) {
            // Reached when no component has claimed the attribute: position, rotation and scale
            // are offered to the components first, and the first to accept keeps it from the
            // node's transform.
            SetTransform(node, setting);
        }
        return true;
    }

    // The third number left out of a pair differs: a position gets z = 0, but a scale gets z = 1,
    // so that the depth is not flattened.
    static void SetTransform(Node& node, const Setting& setting) {
        if (setting.name == "position")
            node.SetLocalPosition(ParseVector(setting, 0));
        else if (setting.name == "rotation")
            node.SetLocalEulerAngles(ParseAngles(setting));
        else
            node.SetLocalScale(ParseVector(setting, 1));
    }

    // True means that the component has consumed the setting in its own code, and the caller looks
    // no further.
    static bool Offer(Component& component, const Setting& setting) {
        return At(setting.place, [&] { return component.SetAttribute(setting.name, setting.value); });
    }

    // The last component that knows the name takes it; "Image.color" picks one.
    bool SetOnComponents(const Built& built, Setting setting) {
        const size_t dot = setting.name.find('.');
        const std::string owner = dot == std::string::npos ? "" : setting.name.substr(0, dot);
        // For "Image.color" the dot is at 5, so six characters go and "color" remains. Without a
        // dot, npos + 1 wraps to 0 and nothing is erased. The setting is a copy, so the caller's
        // error message still shows the full name.
        setting.name.erase(0, dot + 1);
        return std::ranges::any_of(built.parts | std::views::reverse, [&](const Part& part) {
            return (owner.empty() || owner == part.plan->type->name) &&
                   SetField(*built.node, setting, part.fields, part.component);
        });
    }

    // Asks the component first, then the fields. `component` is null for nested records, which
    // have fields only. References are looked up by id, other fields are parsed from the text, and
    // false means that the name is unknown.
    bool SetField(Node& node, const Setting& setting, const std::vector<Field>& fields, Component* component) {
        if (component && Offer(*component, setting))
            return true;
        const Field* field = FindField(fields, setting.name);
        if (field && ReferenceIn(*field->value.type))
            BindSpelledOut(node, setting, field->value);
        else if (field)
            ParseValue(setting, field->value);
        return field != nullptr;
    }

    // A child element fills the record field of its name, or adds one record to the list of its name.
    void ReadElement(Node& node, const Markup& element, const std::vector<Field>& fields, Component* component) {
        for (const auto& [name, value] : element.attributes)
            if (!SetField(node, {name, value, {element.file, element.line}}, fields, component))
                element.Fail(fmt::format("<{}> has no attribute {}", element.tag, name));
        for (const Markup& child : element.children) {
            const Field* field = FindField(fields, child.tag);
            if (!field)
                child.Fail(fmt::format("<{}> has no field {}", element.tag, child.tag));
            // The value decides how the element is read: as a record, as a new list item, or as
            // the content of a nullable.
            ReadNested(node, child, field->value);
        }
    }

    // Unwraps until it reaches a record. Under a list field, three elements of its name append
    // three records to what the list already holds; a nullable is given a value first, which is
    // then filled in.
    void ReadNested(Node& node, const Markup& element, Typed value) {
        if (value.type->kind == Kind::List)
            value.type->As<ListType>().Append(value.address, [&](Typed item) { ReadNested(node, element, item); });
        else if (value.type->kind == Kind::Nullable)
            ReadNested(node, element, value.type->As<NullableType>().Emplace(value.address, nullptr));
        else if (value.type->kind == Kind::Record && value.address)
            ReadElement(node, element, FieldsOf(value), nullptr);
        else
            element.Fail(fmt::format("{} is not a record: write it as an attribute", element.tag));
    }

    // Resolves the ids one by one and keeps their order; an id may contribute several targets. An
    // id that is not found is an error even for an optional reference, because the template asked
    // for it.
    void BindSpelledOut(Node& node, const Setting& setting, Typed field) {
        const ReferenceType& type = *ReferenceIn(*field.type);
        std::vector<Object*> targets;
        for (const std::string_view id : Strings::Words(setting.value, " ,")) {
            const std::vector<Object*> found = _ids.FindAnywhere(node, {id, type, setting.place.scope});
            if (found.empty())
                setting.place.Fail(fmt::format("{}: no {} has the id {}", setting.name, TypeName(type.target), id));
            targets.insert(targets.end(), found.begin(), found.end());
        }
        Bind(field, targets);
        // Keyed by address, so that BindByName can recognise the very same field and leave it
        // alone.
        _spelledOut.insert(field.address);
    }

    // Binds what the template left open by using the field's name as the id: a reference called
    // `title` takes the object with the id "title" at or below this node. Finding nothing is an
    // error for a required single reference; optional ones and lists keep the value they had.
    void BindByName(Node& node, const Part& part) {
        for (const Field& field : part.fields) {
            const ReferenceType* type = ReferenceIn(*field.value.type);
            if (!type || _spelledOut.contains(field.value.address))
                continue;
            const std::vector<Object*> targets = _ids.FindInside(node, {field.name, *type, part.plan->place.scope});
            if (!targets.empty())
                Bind(field.value, targets);
            else if (!type->isOptional && field.value.type->kind == Kind::Reference)
                part.plan->place.Fail(fmt::format("{} needs a {} with the id {}", part.plan->type->name,
                                                  TypeName(type->target), field.name));
        }
    }

    Node* _root = nullptr;
    bool _isRootActive = true;
    IdIndex _ids;
    // Parents first.
    std::vector<Built> _built;
    // Addresses of the reference fields that an attribute has set, and which BindByName must not
    // overwrite.
    std::unordered_set<const void*> _spelledOut;
};

// Copies a live tree in two passes. CopyTree makes the nodes and components and notes which copy
// belongs to which original; only then are values copied, with the references translated.
class Cloner {
public:
    Node& Run(const Node& original, Node* parent, StartAs start) {
        Node& root = Node::Create(original.name(), parent, false);
        CopyTree(original, root, root);
        for (const Pair& pair : _components)
            CopyValue(TypedAs(*pair.type, *pair.copy), TypedAs(*pair.type, *pair.original), [&](ObjectId id) {
                // A reference to something inside the copied tree is turned to its counterpart in
                // the copy. One that leads outside is not in the map and keeps its target.
                const auto found = _copies.find(id);
                return found == _copies.end() ? id : found->second;
            });
        // Runs backwards through nodes and components alike, so children come before parents and
        // the last component of a node before its first.
        for (const Pair& pair : _components | std::views::reverse)
            pair.copy->OnBuilt();
        // Uses the original's own flag, so a copy of a node that is off merely because of its
        // parent can still start active.
        root.SetActive(original.activeSelf() && start == StartAs::Authored);
        return root;
    }

private:
    struct Pair {
        const NamedType* type;
        Component* original;
        Component* copy;
    };

    // Children waiting for destruction are left out, unless the original itself is: then all its
    // children count as doomed, since isBeingDestroyed looks up through the parents, and skipping
    // them would leave the copy empty.
    void CopyTree(const Node& original, Node& copy, const Node& root) {
        _copies[original.objectId()] = copy.objectId();
        // Set explicitly, because Node::Create gave the copy the layer of its parent.
        copy.SetLayer(original.layer());
        copy.SetLocalPosition(original.localPosition());
        copy.SetLocalRotation(original.localRotation());
        copy.SetLocalScale(original.localScale());
        for (const auto& owner : original.components()) {
            Component& component = *owner;
            // A component whose class is not registered is not copied, and references to it still
            // lead to the original.
            if (const NamedType* type = NamedType::Find(typeid(component))) {
                _components.push_back({type, &component, Attach(copy, *type)});
                _copies[component.objectId()] = _components.back().copy->objectId();
            }
        }
        // The copy may be growing inside the original.
        for (const Node* child : original.ChildrenCopy())
            if (child != &root && (!child->isBeingDestroyed() || original.isBeingDestroyed()))
                CopyTree(*child, Node::Create(child->name(), &copy, child->activeSelf()), root);
    }

    std::unordered_map<ObjectId, ObjectId> _copies;
    std::vector<Pair> _components;
};

} // namespace

bool TemplateExists(const TemplateKey& key) {
    return Content::Exists(key.key + ".xml");
}

Node& Instantiate(const TemplateKey& key, Node* parent, StartAs start) {
    // Holding the shared pointer keeps the blueprint alive through the build, whose records point
    // into it.
    const std::shared_ptr<const Blueprint> plan = Assets::Load<Blueprint>(key.key);
    // Names the root after the last part of the key: "ui/Button" gives "Button". Without a slash,
    // npos + 1 wraps to 0 and the whole key is used.
    return Builder().Build(*plan, key.key.substr(key.key.rfind('/') + 1), parent, start);
}

Node& InstantiateMarkup(const Markup& root, Node* parent, StartAs start, Kits kits) {
    // The expanded blueprint is a temporary that lives until this full expression ends, which
    // covers the whole build.
    return Builder().Build(Blueprint::Expand(root, kits == Kits::Used), root.tag, parent, start);
}

// Trees already built are not affected: the pointers into the blueprint were dropped with their
// Builder.
void ReleaseTemplate(const TemplateKey& key) {
    Assets::Release<Blueprint>(key.key);
}

Node& Clone(const Node& original, Node* parent, StartAs start) {
    return Cloner().Run(original, parent, start);
}

} // namespace ostrabay
