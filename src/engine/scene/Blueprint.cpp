/*
 * Turns a markup tree into a tree of Blueprint nodes. ExpandNode is the centre: it works out the
 * settings of an element, lets ExpandUse, ExpandPart or ExpandElement build the node, and then
 * applies the settings that those did not take. ExpandChildren calls it again for the children. A
 * Scope goes down with these calls and holds the parameters and given children of one use of a
 * part or template. Parts and styles come from the shared Kit, plain elements from the table that
 * RegisterElement fills.
 */
#include "engine/scene/Blueprint.h"

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

namespace ostrabay {

namespace {

using Setting = Blueprint::Setting;
using Place = Blueprint::Place;

// Deeper than any real nesting of parts or styles: it means that one uses itself.
constexpr int MaxDepth = 32;

// Being local to the function, the map is built at the first call, so a registration that runs
// during static initialisation finds it ready. It holds views and no copies: the text of tags and
// component names must live as long as the map.
std::map<std::string_view, std::vector<std::string_view>>& Elements() {
    static std::map<std::string_view, std::vector<std::string_view>> elements = {{"node", {}}};
    return elements;
}

bool IsComponentElement(const Markup& markup) {
    // isupper is undefined for a negative char, hence the cast. The tag must not be empty.
    return std::isupper(static_cast<unsigned char>(markup.tag.front()));
}

// The parts and styles of every "*.kit.xml" file.
struct Kit {
    Kit() {
        for (const std::string& path : Content::List("", ".kit.xml"))
            for (Markup& entry : Markup::Load(path).children)
                Add(std::move(entry));
    }

    void Add(Markup entry) {
        if (entry.tag != "part" && entry.tag != "style")
            entry.Fail(fmt::format("a kit holds <part> and <style>, not <{}>", entry.tag));
        const std::string* element = entry.tag == "style" ? entry.Find("for") : nullptr;
        // A style with for="button" and name="big" gets the key "button:big", one without for just
        // "big", so several elements can each have their own "big".
        const std::string name = (element ? *element + ":" : "") + entry.Get("name");
        auto& entries = entry.tag == "part" ? parts : styles;
        if (const auto found = entries.find(name); found != entries.end())
            entry.Fail(fmt::format("the {} {} is already in {}", entry.tag, name, found->second.file));
        entries.emplace(name, std::move(entry));
    }

    const Markup* FindStyle(const std::string& tag, std::string_view name) const {
        // The style made for this element wins over the general one of the same name.
        for (const std::string& key : {fmt::format("{}:{}", tag, name), std::string(name)})
            if (const auto found = styles.find(key); found != styles.end())
                return &found->second;
        return nullptr;
    }

    std::map<std::string, Markup> parts, styles;
};

// What the markup of one use of a part can see.
struct Scope {
    // The tag of the use that opened this scope. ExpandNode compares it with each tag to let a
    // part have the element of its own name inside.
    std::string part;
    std::map<std::string, Setting, std::less<>> parameters;
    // The children given by the user of the part, each taken by the `<children>` that it is meant for.
    std::vector<std::pair<std::string, Blueprint>> given;
    int depth = 0;
    // Without the kits, every element is a plain one, and a broken kit file cannot stop the build.
    bool usesKits = true;
    // A new number for each scope that is built. It ends up in every Place made here, which is how
    // IdIndex tells the ids of one use from those of another.
    int serial = ++s_scopeCount;

    Place PlaceOf(const Markup& markup) const { return {markup.file, markup.line, serial}; }

    static inline int s_scopeCount = 0;
};

// Replaces each "${name}". A value that holds one parameter takes over the place where that was given, so that a bad
// value is blamed on whoever gave it.
Setting Substitute(Setting setting, const Scope& scope) {
    std::optional<Place> given;
    int count = 0;
    // An unclosed "${" leaves end at npos; the lookup then takes the rest of the text, and the
    // test after it fails whatever was found.
    for (size_t at = 0; (at = setting.value.find("${", at)) != std::string::npos; ++count) {
        const size_t end = setting.value.find('}', at);
        const auto found = scope.parameters.find(setting.value.substr(at + 2, end - at - 2));
        if (end == std::string::npos || found == scope.parameters.end())
            setting.place.Fail(fmt::format("{}=\"{}\" names an unknown parameter", setting.name, setting.value));
        given = found->second.place;
        setting.value.replace(at, end - at + 1, found->second.value);
        // Continues behind the inserted text, so a "${" inside a parameter's value is not replaced
        // again and the loop comes to an end.
        at += found->second.value.size();
    }
    // The place includes the scope: id="${id}" in a part thus counts as an id of the user's scope,
    // not of the part's. With two parameters, as in "${a}-${b}", the place stays where the text
    // was written.
    if (count == 1)
        setting.place = *given;
    return setting;
}

// An attribute that was only an empty parameter counts as not written.
std::vector<Setting> SettingsOf(const Markup& markup, const Scope& scope) {
    std::vector<Setting> settings;
    // With w empty, width="${w}" is dropped, while a literal width="" stays, because the second
    // test looks at the text before substitution.
    for (const auto& [name, value] : markup.attributes)
        if (Setting setting = Substitute({name, value, scope.PlaceOf(markup)}, scope);
            !setting.value.empty() || value.empty())
            settings.push_back(std::move(setting));
    return settings;
}

// Makes a copy that no longer needs the scope, since its parameters are filled in. It keeps file
// and line, so that later errors still point to the source.
Markup Substitute(const Markup& markup, const Scope& scope) {
    Markup result{.tag = markup.tag, .file = markup.file, .line = markup.line};
    for (Setting& setting : SettingsOf(markup, scope))
        if (setting.name != "if" && setting.name != "unless")
            result.attributes.push_back({std::move(setting.name), std::move(setting.value)});
    for (const Markup& child : markup.children)
        result.children.push_back(Substitute(child, scope));
    return result;
}

// Removes every setting of that name and returns the last, or nothing if there was none. With w=1
// from a style and w=2 from the element itself, the result is w=2.
std::optional<Setting> Take(std::vector<Setting>& settings, std::string_view name) {
    std::optional<Setting> last;
    for (const Setting& setting : settings)
        if (setting.name == name)
            last = setting;
    std::erase_if(settings, [&](const Setting& setting) { return setting.name == name; });
    return last;
}

bool IsWanted(const Markup& markup, const Scope& scope) {
    // An empty value and "false" mean no, anything else means yes, even "0". The attributes are
    // read directly and not through SettingsOf, which would drop an if with an empty parameter and
    // so make the element wanted.
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute({"if", condition, scope.PlaceOf(markup)}, scope).value;
        return !value.empty() && value != "false";
    };
    const std::string* needed = markup.Find("if");
    const std::string* excluded = markup.Find("unless");
    return (!needed || holds(*needed)) && (!excluded || !holds(*excluded));
}

// Puts what `style="a b"` stands for in front of the other settings.
void ApplyStyles(const std::string& tag, std::vector<Setting>& settings, int depth = 0) {
    // The style setting has to go before the others are put together, or the names would be looked
    // up again.
    const std::optional<Setting> names = Take(settings, "style");
    if (!names)
        return;
    std::vector<Setting> styled;
    for (const std::string_view name : Strings::Words(names->value)) {
        const Markup* style = Shared<Kit>().FindStyle(tag, name);
        // Two styles that name each other come here with a growing depth until it passes MaxDepth.
        // The message is picked at run time, which fmt accepts only through fmt::runtime.
        if (!style || depth > MaxDepth)
            names->place.Fail(fmt::format(fmt::runtime(style ? "the style {} uses itself" : "unknown style {}"), name));
        // The scope is empty, so a "${" in a style fails as an unknown parameter.
        std::vector<Setting> own = SettingsOf(*style, {});
        Take(own, "name");
        Take(own, "for");
        // Styles named by this style land in front of its own settings, so it can override them.
        ApplyStyles(tag, own, depth + 1);
        styled.insert(styled.end(), own.begin(), own.end());
    }
    // For style="a b" the order becomes a, b, then the element's own settings. Where the last one
    // counts, b beats a and the element beats both.
    settings.insert(settings.begin(), styled.begin(), styled.end());
}

// Keeps one plan for each type: a second mention returns the first plan with its place. The
// reference is good until another component is added to the node, as the vector may then move its
// contents.
Blueprint::ComponentPlan& AddComponent(Blueprint& node, std::string_view name, const Place& place) {
    const NamedType* type = NamedType::Find(name);
    if (!type)
        place.Fail(fmt::format("unknown component {}", name));
    const auto found = std::ranges::find(node.components, type, &Blueprint::ComponentPlan::type);
    return found != node.components.end() ? *found : node.components.emplace_back(type, place);
}

Blueprint::ComponentPlan& AddOwnComponent(Blueprint& node, std::string_view name, const Place& place) {
    const size_t before = node.components.size();
    Blueprint::ComponentPlan& component = AddComponent(node, name, place);
    // Naming a component that the element already has adds nothing, and so does not make the node
    // a widget.
    node.isWidget |= node.components.size() > before;
    return component;
}

void Apply(Blueprint& node, std::vector<Setting> settings) {
    ApplyStyles(node.tag, settings);
    for (Setting& setting : settings) {
        // The words are views into setting.value, which therefore must not be moved until they
        // have been used.
        const std::vector<std::string_view> words = Strings::Words(setting.value);
        if (setting.name == "id") {
            // A part's root is applied before the use of the part, so the ids added later are the
            // outer ones and go in front. With "inner" present, id="a b" first inserts b, then a,
            // and gives a, b, inner.
            for (auto word = words.rbegin(); word != words.rend(); ++word)
                node.ids.insert(node.ids.begin(), {"id", std::string(*word), setting.place});
        } else if (setting.name == "component") {
            for (const std::string_view name : words)
                AddOwnComponent(node, name, setting.place);
        } else {
            node.settings.push_back(std::move(setting));
        }
    }
}

Blueprint ExpandNode(const Markup& markup, Scope& scope);

using Children = std::vector<std::pair<std::string, Blueprint>>;

void ExpandChildren(const Markup& markup, Scope& scope, Children& children);

// The items of a `<repeat>`: a count gives 0, 1, ...; `each` a list whose items are split into as many words as `as`
// has names.
std::vector<std::vector<std::string>> RepeatItems(const Markup& markup, const std::vector<std::string>& names,
                                                  const Scope& scope) {
    const auto value = [&](const char* name) {
        const std::string* written = markup.Find(name);
        return written ? std::optional(Substitute({name, *written, scope.PlaceOf(markup)}, scope).value) : std::nullopt;
    };
    const std::optional<std::string> count = value("count");
    const std::optional<std::string> each = value("each");
    // True when both are given and when neither is.
    if (count.has_value() == each.has_value())
        markup.Fail("<repeat> needs either count or each");
    std::vector<std::vector<std::string>> items;
    if (count) {
        const std::optional<int> times = ParseText<int>(*count);
        if (!times || *times < 0)
            markup.Fail(fmt::format("count=\"{}\" is not a number of times", *count));
        // A count has no values, so each item is empty; ExpandRepeat then sets the names in as to
        // empty text.
        for (int index = 0; index < *times; ++index)
            items.push_back({});
        return items;
    }
    if (names.empty())
        markup.Fail("<repeat each=...> needs as, the name of its item");
    for (const std::string_view item : Strings::Split(*each, ',')) {
        const std::string_view trimmed = Strings::Trim(item);
        std::vector<std::string> words;
        // A single name takes the whole item, spaces included: "big red, blue" gives "big red" and
        // "blue". With two names, "x 1, y 2" gives x and 1, then y and 2.
        if (names.size() == 1)
            words.emplace_back(trimmed);
        else
            for (const std::string_view word : Strings::Words(trimmed))
                words.emplace_back(word);
        if (words.size() != names.size() && !(names.size() == 1 && trimmed.empty()))
            markup.Fail(fmt::format("the item \"{}\" of each does not give {} values", trimmed, names.size()));
        items.push_back(std::move(words));
    }
    return items;
}

// Writes the children of `<repeat>` once for each item, with the item's number and values as parameters of the
// enclosing scope, which keeps its ids and given children.
void ExpandRepeat(const Markup& markup, Scope& scope, Children& children) {
    markup.AllowOnly({"count", "each", "as", "index", "if", "unless"});
    const std::string index = markup.Get("index", std::string("i"));
    const std::string as = markup.Get("as", std::string());
    std::vector<std::string> names;
    for (const std::string_view name : Strings::Words(as))
        names.emplace_back(name);
    // A repeat makes no node of its own that could hold a component.
    for (const Markup& child : markup.children)
        if (IsComponentElement(child))
            child.Fail(fmt::format("<{}> sets a component, which <repeat> has not", child.tag));

    std::vector<std::string> bound = names;
    bound.push_back(index);
    // Remembers what the loop's names meant before, or that they meant nothing, so that an inner
    // repeat which also uses "i" gives the outer one its number back.
    std::map<std::string, std::optional<Setting>> hidden;
    for (const std::string& name : bound)
        if (const auto found = scope.parameters.find(name); found != scope.parameters.end())
            hidden[name] = found->second;
        else
            hidden[name] = std::nullopt;

    // Has to run before the names are bound: a list that mentions "${item}" means the outer item,
    // even if this repeat uses that name too.
    const std::vector<std::vector<std::string>> items = RepeatItems(markup, names, scope);
    for (size_t number = 0; number < items.size(); ++number) {
        scope.parameters[index] = {index, std::to_string(number), scope.PlaceOf(markup)};
        for (size_t name = 0; name < names.size(); ++name)
            scope.parameters[names[name]] = {names[name], items[number].empty() ? "" : items[number][name],
                                             scope.PlaceOf(markup)};
        // All rounds append to the same list, so the copies become direct children of whatever
        // holds the repeat.
        ExpandChildren(markup, scope, children);
    }
    for (auto& [name, setting] : hidden)
        if (setting)
            scope.parameters[name] = *setting;
        else
            scope.parameters.erase(name);
}

Children ExpandChildren(const Markup& markup, Scope& scope) {
    Children children;
    ExpandChildren(markup, scope, children);
    return children;
}

void ExpandChildren(const Markup& markup, Scope& scope, Children& children) {
    for (const Markup& child : markup.children) {
        // Component elements are left to ExpandNode. An unwanted child is skipped before it is
        // expanded, so mistakes inside it are not reported.
        if (IsComponentElement(child) || !IsWanted(child, scope))
            continue;
        if (child.tag == "repeat") {
            ExpandRepeat(child, scope, children);
            continue;
        }
        const std::string into = child.Get("into", std::string());
        if (child.tag != "children") {
            children.emplace_back(into, ExpandNode(child, scope));
            continue;
        }
        child.AllowOnly({"name", "into", "if", "unless"});
        const std::string name = child.Get("name", std::string());
        // Giving the passed children a new into hands them on to a named slot of the part around
        // this element. They are moved out and then erased, so a later children element of the
        // same name, or a later round of a repeat, gets none.
        for (auto& [wanted, given] : scope.given)
            if (wanted == name)
                children.emplace_back(into, std::move(given));
        std::erase_if(scope.given, [&](const auto& given) { return given.first == name; });
    }
}

// A child that still has an into was meant for a slot that did not take it, which is an error. The
// others go to the end of the node.
void Adopt(Blueprint& node, Children children) {
    for (auto& [into, child] : children) {
        if (!into.empty())
            child.place.Fail(fmt::format("there is no <children name=\"{}\"> to go into", into));
        node.children.push_back(std::move(child));
    }
}

// `definition` is a `<part>` with its parameters and one root, or a template's plain root.
Blueprint ExpandPart(const Markup& definition, const Markup& use, std::vector<Setting>& settings, Scope& outer) {
    if (outer.depth > MaxDepth)
        use.Fail(fmt::format("<{}> contains itself", use.tag));
    const bool hasParameters = definition.tag == "part";
    if (hasParameters && definition.children.size() != 1)
        definition.Fail("a part has exactly one root");

    // The children of the use are expanded in the outer scope, so their parameters and ids are
    // those of the user and not of the part.
    Scope scope{
        .part = use.tag, .given = ExpandChildren(use, outer), .depth = outer.depth + 1, .usesKits = outer.usesKits};
    if (hasParameters) {
        // Done before the parameters are taken, so that a style can set them too. A part that
        // lists style among its parameters gets the names as a value instead.
        if (!definition.Find("style"))
            ApplyStyles(use.tag, settings);
        // Each attribute of the part except name declares a parameter, and its value is the
        // default, used as it stands. Taking the setting out keeps it from also being applied to
        // the root.
        for (const auto& [name, fallback] : definition.attributes)
            if (name != "name")
                scope.parameters[name] =
                    Take(settings, name).value_or(Setting{name, fallback, scope.PlaceOf(definition)});
    }
    Blueprint node = ExpandNode(hasParameters ? definition.children.front() : definition, scope);
    // Must follow ExpandNode, which lets the children elements take their share of the given ones.
    // What is left without a slot name goes under the root.
    Adopt(node, std::move(scope.given));
    return node;
}

Blueprint ExpandElement(const Markup& markup, Scope& scope) {
    const auto element = Elements().find(markup.tag);
    if (element == Elements().end())
        markup.Fail(fmt::format("unknown element <{}>", markup.tag));
    Blueprint node{.tag = markup.tag};
    // Uses AddComponent and not AddOwnComponent, because the element's own components do not make
    // it a widget.
    for (const std::string_view name : element->second)
        AddComponent(node, name, scope.PlaceOf(markup));
    Adopt(node, ExpandChildren(markup, scope));
    return node;
}

Blueprint ExpandUse(const Markup& markup, std::vector<Setting>& settings, Scope& scope) {
    const std::optional<Setting> source = Take(settings, "src");
    if (!source || !TemplateExists(source->value))
        markup.Fail(source ? fmt::format("unknown template {}", source->value) : "<use> needs the attribute src");
    return ExpandPart(*Assets::Load<Markup>(source->value + ".xml"), markup, settings, scope);
}

Blueprint ExpandNode(const Markup& markup, Scope& scope) {
    if (!Strings::Trim(markup.text).empty())
        markup.Fail(fmt::format("stray text inside <{}>", markup.tag));
    std::vector<Setting> settings = SettingsOf(markup, scope);
    // ExpandChildren has dealt with these, and they must not reach the node as settings.
    for (const char* handled : {"if", "unless", "into"})
        Take(settings, handled);

    // Inside a part that is named after an element, the name means the element.
    static const std::map<std::string, Markup> noParts;
    const auto& parts = scope.usesKits ? Shared<Kit>().parts : noParts;
    const auto part = markup.tag == scope.part ? parts.end() : parts.find(markup.tag);
    // The tag use is tested first, so a part of that name is never reached.
    Blueprint node = markup.tag == "use"   ? ExpandUse(markup, settings, scope)
                     : part != parts.end() ? ExpandPart(part->second, markup, settings, scope)
                                           : ExpandElement(markup, scope);
    // Overwrites the place that a part's root has set: the node is said to be where the part was
    // used.
    node.place = scope.PlaceOf(markup);
    // The settings of the use come after those of the part's root and so apply later.
    Apply(node, std::move(settings));
    // Comes after Apply, so an element for a component that the node already has adds to the
    // existing plan.
    for (const Markup& child : markup.children)
        if (IsComponentElement(child) && IsWanted(child, scope))
            AddOwnComponent(node, child.tag, scope.PlaceOf(child)).elements.push_back(Substitute(child, scope));
    return node;
}

} // namespace

bool RegisterElement(std::string_view tag, std::initializer_list<std::string_view> components) {
    // Returns false if the tag is already there, and the first registration stays.
    return Elements().emplace(tag, components).second;
}

Blueprint Blueprint::Load(const std::string& key) {
    return Expand(Markup::Load(key + ".xml"));
}

Blueprint Blueprint::Expand(const Markup& root, bool usesKits) {
    Scope scope{.usesKits = usesKits};
    std::vector<Setting> settings;
    // Treats the root as if an empty use had asked for it. A root that is a part therefore gets
    // the defaults of all its parameters.
    return ExpandPart(root, Markup{.tag = "use", .file = root.file, .line = root.line}, settings, scope);
}

} // namespace ostrabay
