/*
 * Walks a tree of markup elements and turns it into coloured triangles, gathered into one piece
 * for each bone. Build starts at the named file with an empty Frame, and BuildModel,
 * BuildChildren, BuildElement and BuildContent then call one another down the tree. A level that
 * changes the Frame changes its own copy, so what an element sets reaches its descendants but not
 * its siblings. BuildShape is where the walk ends: it takes polygons from ShapeMaker, warps,
 * places and colours them, and appends triangles to _pieces. Build moves those pieces out at the
 * end, so a builder is good for one Build.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/model/ShapeMaker.h"

#include <fmt/format.h>

#include <charconv>

namespace ostrabay {

namespace {

// Accepted on any element that goes through AllowOnly. Bones take a narrower set, which BuildBone
// enforces itself.
constexpr std::string_view CommonAttributes[] = {"color",  "glow",  "mottle", "sway",   "detail", "at",
                                                 "rotate", "scale", "mirror", "repeat", "step",   "turn"};
constexpr std::string_view ShapeAttributes[] = {"on", "taper", "base", "lean", "open", "top", "jitter", "seed"};
constexpr int MostNestedNames = 16;

// The file of shared colours, and the last place where Lookup searches. It may be absent.
const std::string PaletteKey = "models/palette";

// Keys carry no extension: "models/palette" becomes "models/palette.xml".
std::string FileOf(std::string_view key) {
    return std::string(key) + ".xml";
}

// Attributes of one element besides the common ones.
void AllowOnly(const Markup& element, std::initializer_list<std::string_view> own, bool isShape) {
    // An unknown attribute is an error rather than ignored, so a misspelt name cannot silently
    // leave a default in place.
    for (const Markup::Attribute& attribute : element.attributes) {
        const auto is = [&](std::string_view name) { return name == attribute.name; };
        if (std::ranges::none_of(own, is) && std::ranges::none_of(CommonAttributes, is) &&
            (!isShape || std::ranges::none_of(ShapeAttributes, is)))
            element.Fail(fmt::format("<{}> has no attribute {}", element.tag, attribute.name));
    }
}

// The whole word must be a number: for "1.5m" the parse stops before the m, `end` falls short of
// the word's end, and the element fails. from_chars also reads "inf" and "nan", which is why the
// value must be finite as well.
float ParseNumber(std::string_view word, const Markup& where, std::string_view attribute) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        where.Fail(fmt::format("{}=\"...{}...\" is not a number", attribute, word));
    return value;
}

// "a b, c d, ..." with `size` numbers in each group.
std::vector<std::vector<float>> Tuples(const Markup& element, const char* attribute, size_t size, size_t least) {
    const std::string text = element.Get(attribute);
    std::vector<std::vector<float>> tuples;
    for (const std::string_view group : Strings::Split(text, ',')) {
        std::vector<float> numbers;
        for (const std::string_view word : Strings::Words(group))
            numbers.push_back(ParseNumber(word, element, attribute));
        // Checked for each group, so "0 1, 2" fails for a size of 2 although three numbers were
        // read.
        if (numbers.size() != size)
            element.Fail(
                fmt::format("{} needs {} numbers in each group, not \"{}\"", attribute, size, Strings::Trim(group)));
        tuples.push_back(std::move(numbers));
    }
    // `least` counts groups, not single numbers.
    if (tuples.size() < least)
        element.Fail(fmt::format("{} needs at least {} points", attribute, least));
    return tuples;
}

// Mixes the bits with xor-shifts and odd multipliers. Each step can be undone, so two different
// inputs never share a result; zero stays zero.
uint32_t Hash(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352d;
    value ^= value >> 15;
    value *= 0x846ca68b;
    value ^= value >> 16;
    return value;
}

// From -1 to 1, the same for the same inputs.
float Noise(uint32_t seed, uint32_t salt) {
    // Keeps 24 bits, as many as a float holds exactly. 0 gives -1, and 16777215 / 8388607.5 - 1
    // gives 1.
    return static_cast<float>(Hash(seed * 0x9e3779b9u + salt) & 0xffffff) / 8388607.5f - 1;
}

// The same corner always moves the same way, so neighbouring faces stay joined.
Vec3 Jitter(Vec3 point, uint32_t seed, float amount) {
    // Rounds to thousandths, so that 0.25 and 0.2500001 both become 250 and tiny float differences
    // between faces do not pull a shared corner apart. The step through a signed integer keeps
    // negative coordinates well defined.
    const auto cell = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 1000))); };
    // The hashes are nested so that the order of the coordinates counts. A plain xor of the three
    // would give (1, 2, 3) and (2, 1, 3) the same key.
    const uint32_t key = Hash(cell(point.x) ^ Hash(cell(point.y) ^ Hash(cell(point.z) ^ seed)));
    // The three salts give each axis its own noise. `amount` is the most that a point moves along
    // one axis, not the most that it moves in all.
    return point + Vec3(Noise(key, 1), Noise(key, 2), Noise(key, 3)) * amount;
}

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// No attribute gives nullopt, which BuildElement takes as shown at every detail.
std::optional<ModelDetail> DetailOf(const Markup& element) {
    const std::string* text = element.Find("detail");
    if (!text)
        return std::nullopt;
    const auto detail = ParseEnum<ModelDetail>(*text);
    if (!detail)
        element.Fail(fmt::format("detail=\"{}\" is none of Coarse, Normal, Fine", *text));
    return detail;
}

// The copies that `mirror` asks for, as scalings of the parent's space.
std::vector<Vec3> Mirrors(const Markup& element) {
    const std::string axes = element.Get<std::string>("mirror", "");
    // Starts with the unmirrored copy, so an element without `mirror` still gets built once.
    std::vector<Vec3> copies{Vec3(1)};
    for (const char axis : axes) {
        const int index = axis == 'x' ? 0 : axis == 'y' ? 1 : axis == 'z' ? 2 : -1;
        if (index < 0)
            element.Fail(fmt::format("mirror=\"{}\" may hold only x, y and z", axes));
        // `count` is fixed before the loop because the loop lengthens `copies`. Each letter
        // doubles the list: "xz" gives (1,1,1), (-1,1,1), (1,1,-1) and (-1,1,-1).
        for (size_t i = 0, count = copies.size(); i < count; ++i) {
            Vec3 flipped = copies[i];
            flipped[index] = -flipped[index];
            copies.push_back(flipped);
        }
    }
    return copies;
}

} // namespace

// The named colours of one file, kept unresolved, because what a name inside an expression means
// depends on the Frame in which it is used.
struct ModelBuilder::ColorTable {
    // A list rather than a map, since the order decides which of two equal names wins.
    std::vector<std::pair<std::string, std::string>> entries; // name, colour as written
    // The root element of the file that the table was read from, for reporting errors in its
    // expressions. It points into _files.
    const Markup* where = nullptr;

    const std::string* Find(std::string_view name) const {
        // Later entries win: a model's own colours come after those that it takes from another file.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (entry->first == name)
                return &entry->second;
        return nullptr;
    }
};

// What an element inherits from those around it. It is handed down by const reference and copied
// before a change.
struct ModelBuilder::Frame {
    // From the element's own space to that of the bone, or of the model outside any bone.
    Mat4 transform{1};
    // Empty outside any bone. It is also the key into _pieces.
    std::string bone;
    // Unset until some element gives a colour. BuildShape fails if it is still unset there.
    std::optional<Color> color;
    float glow = 0;
    float mottle = 0;
    float sway = 0;
    // The point that stays still in the wind, in the same space as the finished vertices.
    Vec3 swayOrigin{0};
    // The colours of the uses around this element, nearest last.
    std::vector<std::shared_ptr<const ModelPalette>> useColors;
    // The colour tables of the models around it, outermost first.
    std::vector<const ColorTable*> modelColors;
};

// The palette is kept by reference, so it must outlive the builder.
ModelBuilder::ModelBuilder(ModelDetail detail, const ModelPalette& palette) : _detail(detail), _palette(palette) {}

// Defined here, where ColorTable is complete. The header only declares that type, and destroying
// the map of tables needs its definition.
ModelBuilder::~ModelBuilder() = default;

ModelMesh ModelBuilder::Build(std::string_view key) {
    BuildModel(std::string(key), Frame{});
    ModelMesh mesh{.key = std::string(key)};
    std::optional<Bounds> bounds;
    // _pieces is sorted by name, so the order in which bones were first used comes from
    // _pieceOrder.
    for (const std::string& bone : _pieceOrder) {
        ModelPiece& piece = _pieces.at(bone);
        for (const ModelVertex& vertex : piece.vertices) {
            // The bounds start from the first vertex, so no default box is joined into them.
            const Bounds point{vertex.position, Vec3(0)};
            bounds = bounds ? bounds->Joined(point) : point;
        }
        mesh.pieces.push_back(std::move(piece));
    }
    // A model without a single vertex gets the default bounds.
    mesh.bounds = bounds.value_or(Bounds{});
    return mesh;
}

// Reads and parses a file once for each builder. The result is a reference into a std::map, which
// stays valid while other files are added; BuildModel relies on that, since it walks one file
// while nested uses load more.
const Markup& ModelBuilder::Load(const std::string& key) {
    if (const auto found = _files.find(key); found != _files.end())
        return found->second;
    return _files.emplace(key, Markup::Load(FileOf(key))).first->second;
}

// Collects the colours of one file, following `from` into other files, and caches the result.
// References to tables stay valid for the same reason as those from Load, so a Frame may hold
// pointers to them.
const ModelBuilder::ColorTable& ModelBuilder::TableOf(const std::string& key) {
    if (const auto found = _tables.find(key); found != _tables.end())
        return found->second;
    const Markup& root = Load(key);
    ColorTable table{.where = &root};
    const auto take = [&](const Markup& colors) {
        for (const Markup::Attribute& attribute : colors.attributes) {
            if (attribute.name == "from") {
                // The other table's entries go in at the place where `from` stands. They therefore
                // override the colours written before it and yield to those written after it.
                for (const auto& entry : TableOf(attribute.value).entries)
                    table.entries.push_back(entry);
            } else {
                table.entries.emplace_back(attribute.name, attribute.value);
            }
        }
    };
    // A file may be a bare colour table, or a model with <colors> among its direct children.
    // Several such children add up in file order.
    if (root.tag == "colors")
        take(root);
    else
        for (const Markup& child : root.children)
            if (child.tag == "colors")
                take(child);
    // Stored only when complete. Tables that `from` asked for have been stored on the way.
    return _tables.emplace(key, std::move(table)).first->second;
}

// Turns "#..." or a name, with an optional "* factor", into a colour. "wood * 0.5" looks up wood
// and halves its red, green and blue.
Color ModelBuilder::Resolve(std::string_view expression, const Frame& frame, const Markup& where, int depth) {
    const std::string_view text = Strings::Trim(expression);
    const size_t star = text.find('*');
    // Without a star, `star` is npos and substr takes the whole text.
    const std::string_view base = Strings::Trim(text.substr(0, star));
    Color color;
    if (base.starts_with('#')) {
        const auto parsed = Color::FromText(base);
        if (!parsed)
            where.Fail(fmt::format("\"{}\" is not a colour", base));
        color = *parsed;
    } else {
        color = Lookup(base, frame, where, depth);
    }
    if (star != std::string_view::npos) {
        const float factor = ParseNumber(Strings::Trim(text.substr(star + 1)), where, "color");
        // Brightening stops at full strength: 0.8 times 1.5 becomes 1, not 1.2. Alpha is not
        // scaled.
        color = {std::min(color.r * factor, 1.f), std::min(color.g * factor, 1.f), std::min(color.b * factor, 1.f),
                 color.a};
    }
    return color;
}

// Tries the colours of the surrounding uses, then the builder's palette, then the tables of the
// models, then the shared palette file; the first hit wins. Colours in the first two are already
// resolved, while a table holds text that goes back through Resolve.
Color ModelBuilder::Lookup(std::string_view name, const Frame& frame, const Markup& where, int depth) {
    // Each step through a table adds one to `depth`. With a="b" and b="a" the two functions would
    // otherwise call each other without end.
    if (depth > MostNestedNames)
        where.Fail(fmt::format("the colour {} is named in terms of itself", name));
    // The nearest use is last in the list, hence the reverse walk.
    for (auto use = frame.useColors.rbegin(); use != frame.useColors.rend(); ++use)
        if (const auto found = (*use)->find(std::string(name)); found != (*use)->end())
            return found->second;
    if (const auto found = _palette.find(std::string(name)); found != _palette.end())
        return found->second;
    // Outermost first, so a model overrides the equal names of the models that it uses. The
    // expression is resolved in the same frame, so names inside it can be overridden too.
    for (const ColorTable* table : frame.modelColors)
        if (const std::string* expression = table->Find(name))
            return Resolve(*expression, frame, *table->where, depth + 1);
    if (Content::Exists(FileOf(PaletteKey)))
        if (const std::string* expression = TableOf(PaletteKey).Find(name))
            return Resolve(*expression, frame, *TableOf(PaletteKey).where, depth + 1);
    where.Fail(fmt::format("no colour is called {}", name));
}

void ModelBuilder::BuildModel(const std::string& key, const Frame& outer) {
    // _building holds the chain from the first model down to this one, not all that were built.
    // Using a model twice side by side is fine; using it within itself would never end.
    if (std::ranges::find(_building, key) != _building.end())
        throw ContentError(FileOf(key), 0, "the model uses itself");
    const Markup& root = Load(key);
    if (root.tag != "model")
        root.Fail(fmt::format("a model file holds <model>, not <{}>", root.tag));
    root.AllowOnly({});
    Frame frame = outer;
    // Added to this model's copy of the frame, so the table stops applying once the model is done.
    frame.modelColors.push_back(&TableOf(key));
    _building.push_back(key);
    BuildChildren(root, frame);
    _building.pop_back();
}

void ModelBuilder::BuildChildren(const Markup& parent, const Frame& frame) {
    // These two are not drawn as elements: TableOf reads <colors>, and BuildShape reads the rings
    // of a loft itself.
    for (const Markup& child : parent.children)
        if (child.tag != "colors" && child.tag != "ring")
            BuildElement(child, frame);
}

// The parts common to every element: detail, inherited looks, and the copies of mirror and repeat.
void ModelBuilder::BuildElement(const Markup& element, const Frame& parent) {
    // `detail` names the coarsest level at which the element appears. With detail="Fine" it is
    // left out at Normal and Coarse, along with all it contains. The comparison needs ModelDetail
    // to run from coarse to fine.
    if (const auto least = DetailOf(element); least && *least > _detail)
        return;
    Frame frame = parent;
    if (const std::string* color = element.Find("color"))
        frame.color = Resolve(*color, parent, element);
    // A value given here replaces the inherited one; the two are not multiplied.
    frame.glow = element.Get("glow", frame.glow);
    frame.mottle = element.Get("mottle", frame.mottle);
    // Bones leave before the copies are made, since they refuse `repeat` and read `mirror` in
    // another way.
    if (element.tag == "bone")
        return BuildContent(element, frame);
    const int repeat = element.Get("repeat", 1);
    if (repeat < 1 || repeat > 1000)
        element.Fail("repeat must be from 1 to 1000");
    const Vec3 step = element.Get("step", Vec3(0)), turn = element.Get("turn", Vec3(0));
    // Every mirror image gets the full row of repeats: mirror="xz" with repeat="3" builds 4 * 3 =
    // 12 copies.
    for (const Vec3& mirror : Mirrors(element))
        for (int copy = 0; copy < repeat; ++copy) {
            Frame placed = frame;
            const float times = static_cast<float>(copy);
            // Read from right to left: a copy is shifted, then turned, then mirrored, then placed
            // in the parent. Copy 0 is neither shifted nor turned; a step of "1 0 0" puts the next
            // ones at 1 and 2. The element's own `at` is applied inside all this, so `turn` swings
            // it around the parent's origin.
            placed.transform = parent.transform * glm::scale(Mat4(1), mirror) *
                               glm::mat4_cast(Math::Euler(turn * times)) * glm::translate(Mat4(1), step * times);
            BuildContent(element, placed);
        }
}

void ModelBuilder::BuildContent(const Markup& element, const Frame& given) {
    Frame frame = given;
    // Applies the element's own placement, for groups and uses. Bones and shapes skip it because
    // they compute theirs in another way.
    const auto place = [&](bool isShape) {
        if (!isShape && element.Find("on"))
            element.Fail(fmt::format("<{}> has no attribute on: use at", element.tag));
        // The content is scaled first, then rotated, then moved, so `at` is not affected by the
        // element's own scale or rotation.
        frame.transform = frame.transform * glm::translate(Mat4(1), element.Get("at", Vec3(0))) *
                          glm::mat4_cast(Math::Euler(element.Get("rotate", Vec3(0)))) *
                          glm::scale(Mat4(1), element.Get("scale", Vec3(1)));
        // The origin is the placed element's own zero point, taken from the matrix's last column.
        // Descendants inherit it with the strength, so a whole group bends from one foot.
        if (element.Find("sway")) {
            frame.sway = element.Get<float>("sway");
            frame.swayOrigin = Vec3(frame.transform[3]);
        }
    };
    if (element.tag == "group") {
        AllowOnly(element, {}, false);
        place(false);
        BuildChildren(element, frame);
    } else if (element.tag == "use") {
        AllowOnly(element, {"model", "colors"}, false);
        place(false);
        if (const std::string* colors = element.Find("colors")) {
            auto table = std::make_shared<ModelPalette>();
            // The colours are resolved in `given`, which does not hold this table yet. In
            // "wall=roof, roof=#800000" the wall therefore takes the roof colour from outside, not
            // the one beside it.
            for (const std::string_view entry : Strings::Split(*colors, ',')) {
                const size_t equals = entry.find('=');
                if (equals == std::string_view::npos)
                    element.Fail(fmt::format("colors=\"{}\" needs name=colour pairs", *colors));
                (*table)[std::string(Strings::Trim(entry.substr(0, equals)))] =
                    Resolve(entry.substr(equals + 1), given, element);
            }
            // Added last, which makes it the nearest use for Lookup.
            frame.useColors.push_back(std::move(table));
        }
        const std::string model = element.Get("model");
        // Checked here so that the error points at the <use> element rather than at the file it
        // names.
        if (!Content::Exists(FileOf(model)))
            element.Fail(fmt::format("there is no model {}", model));
        // The used model inherits the whole frame, so a colour, glow or sway set on the <use>
        // applies inside it unless replaced there.
        BuildModel(model, frame);
    } else if (element.tag == "bone") {
        BuildBone(element, frame);
    } else {
        // Shapes place themselves, since `on` depends on their height.
        BuildShape(element, frame);
    }
}

void ModelBuilder::BuildBone(const Markup& element, const Frame& given) {
    AllowOnly(element, {"name", "mirror"}, false);
    for (const char* copies : {"repeat", "step", "turn"})
        if (element.Find(copies))
            element.Fail(fmt::format("a bone has no attribute {}", copies));
    // Bones do not nest in the description; a frame already inside one has its name set.
    if (!given.bone.empty())
        element.Fail("a bone cannot lie inside another bone");
    const std::string name = element.Get("name");
    // Builds the bone's content under a given bone name. It runs a second time for a mirrored
    // bone, with x negated, so a point at x = 0.2 on the first lies at x = -0.2 on the other.
    const auto build = [&](const std::string& bone, Vec3 scale) {
        Frame frame = given;
        frame.bone = bone;
        // Begins anew instead of from given.transform, because a piece is expressed in its bone's
        // space. Groups and uses around the bone add nothing to its placement.
        frame.transform = glm::scale(Mat4(1), scale) * glm::translate(Mat4(1), element.Get("at", Vec3(0))) *
                          glm::mat4_cast(Math::Euler(element.Get("rotate", Vec3(0)))) *
                          glm::scale(Mat4(1), element.Get("scale", Vec3(1)));
        // An inherited sway is dropped: its origin was measured in the space outside the bone, so
        // distances to it would mean nothing here.
        frame.sway = 0;
        BuildChildren(element, frame);
    };
    build(name, Vec3(1));
    // Here `mirror` names the other bone rather than an axis, so the common copies are not made for bones.
    if (const std::string* other = element.Find("mirror"))
        build(*other, Vec3(-1, 1, 1));
}

// Reads a count of sides or rings and fits it to the detail. The limits apply to the number as
// written; at Fine, 64 becomes 96.
int ModelBuilder::Sides(const Markup& element, const char* attribute, int fallback, int least) const {
    const int given = element.Get(attribute, fallback);
    if (given < least || given > 64)
        element.Fail(fmt::format("{} must be from {} to 64", attribute, least));
    // Few sides are a deliberate shape (a pyramid, a square rod); only rounder ones change with detail.
    if (given < 6)
        return given;
    const bool isRings = std::string_view(attribute) == "rings";
    switch (_detail) {
    // 12 sides become 6 and 6 become 4; 6 rings become 4. Rings shrink less and never go below the
    // caller's `least`.
    case ModelDetail::Coarse: return isRings ? std::max(least, given * 2 / 3) : std::max(4, given / 2);
    case ModelDetail::Normal: return given;
    case ModelDetail::Fine: return given * 3 / 2;
    }
    return given;
}

// Builds one shape in three steps: the tag picks the polygons in the shape's own space, the
// attributes common to shapes then set placement and looks, and the last loop warps each corner
// and emits triangles.
void ModelBuilder::BuildShape(const Markup& element, const Frame& given) {
    using namespace ShapeMaker;
    const std::string& tag = element.tag;
    Caps caps;
    // The words view this string, so it must outlive the loop.
    const std::string open = element.Get<std::string>("open", "");
    for (const std::string_view word : Strings::Words(open)) {
        if (word != "top" && word != "bottom")
            element.Fail("open may hold only top and bottom");
        (word == "top" ? caps.top : caps.bottom) = false;
    }
    // Called only by the shapes that have a size, so the others need not give one.
    const auto size = [&] { return element.Get<Vec3>("size"); };
    const auto points2 = [&](const char* attribute) {
        std::vector<Vec2> points;
        for (const auto& tuple : Tuples(element, attribute, 2, 3))
            points.emplace_back(tuple[0], tuple[1]);
        return points;
    };
    const auto points3 = [&](const Markup& from, const char* attribute, size_t least) {
        std::vector<Vec3> points;
        for (const auto& tuple : Tuples(from, attribute, 3, least))
            points.emplace_back(tuple[0], tuple[1], tuple[2]);
        return points;
    };

    std::vector<ShapePolygon> polygons;
    if (tag == "box") {
        AllowOnly(element, {"size", "bevel"}, true);
        // Bevels are built at Fine alone, as they add an edge or corner polygon for each of the
        // box's 12 edges and 8 corners.
        polygons = Box(size(), _detail == ModelDetail::Fine ? element.Get("bevel", 0.f) : 0, caps);
    } else if (tag == "wedge") {
        AllowOnly(element, {"size"}, true);
        polygons = Wedge(size(), caps);
    } else if (tag == "roof") {
        AllowOnly(element, {"size"}, true);
        polygons = Roof(size(), caps);
    } else if (tag == "cylinder" || tag == "cone") {
        AllowOnly(element, {"size", "sides"}, true);
        const Vec3 s = size();
        const float top = tag == "cone" ? 0.f : 1.f;
        // Both are lathes of two profile points. The radii are shares of half the size, so
        // differing x and z give an ellipse; the cone's radius of 0 closes its tip.
        polygons = Lathe({{1, -s.y / 2}, {top, s.y / 2}}, Sides(element, "sides", 6, 3), {s.x / 2, s.z / 2}, caps);
    } else if (tag == "sphere" || tag == "dome") {
        AllowOnly(element, {"size", "sides", "rings"}, true);
        const Vec3 s = size();
        const bool dome = tag == "dome";
        // A dome covers half the arc of a sphere, so its default is half as many rings.
        const int rings = Sides(element, "rings", dome ? 2 : 4, dome ? 1 : 2);
        polygons = Lathe(SphereProfile(s.y, rings, dome), Sides(element, "sides", 6, 3), {s.x / 2, s.z / 2}, caps);
    } else if (tag == "lathe") {
        AllowOnly(element, {"profile", "sides"}, true);
        std::vector<ProfilePoint> profile;
        for (const auto& tuple : Tuples(element, "profile", 2, 2))
            profile.push_back({tuple[0], tuple[1]});
        // The profile's radii are lengths here, not shares, hence the factor of 1.
        polygons = Lathe(profile, Sides(element, "sides", 6, 3), Vec2(1), caps);
    } else if (tag == "extrude") {
        AllowOnly(element, {"outline", "depth", "bevel"}, true);
        polygons = Extrude(points2("outline"), element.Get<float>("depth"), element.Get("bevel", 0.f), caps);
    } else if (tag == "slab") {
        AllowOnly(element, {"outline", "height"}, true);
        polygons = Slab(points2("outline"), element.Get<float>("height"), caps);
    } else if (tag == "tube") {
        AllowOnly(element, {"path", "sides"}, true);
        std::vector<PathPoint> path;
        // The fourth number is the radius at that point of the path.
        for (const auto& tuple : Tuples(element, "path", 4, 2))
            path.push_back({{tuple[0], tuple[1], tuple[2]}, tuple[3]});
        polygons = Tube(path, Sides(element, "sides", 4, 3), caps);
    } else if (tag == "loft") {
        AllowOnly(element, {}, true);
        std::vector<std::vector<Vec3>> rings;
        for (const Markup& ring : element.children) {
            if (ring.tag != "ring")
                ring.Fail("a loft holds only <ring> elements");
            ring.AllowOnly({"points"});
            rings.push_back(points3(ring, "points", 3));
            // Loft joins corners by their index, so rings of unequal length would read past an
            // end.
            if (rings.back().size() != rings.front().size())
                ring.Fail("every ring of a loft needs as many points as the first");
        }
        if (rings.size() < 2)
            element.Fail("a loft needs at least two rings");
        polygons = Loft(rings, caps);
    } else if (tag == "face") {
        AllowOnly(element, {"points"}, true);
        polygons = Face(points3(element, "points", 3));
    } else {
        element.Fail(fmt::format("there is no shape <{}>", tag));
    }
    if (tag != "loft" && !element.children.empty())
        element.children.front().Fail(fmt::format("<{}> holds nothing", tag));

    // The shape's height, for `on`, taper, lean and the colour gradient.
    float bottom = INFINITY, top = -INFINITY;
    // Measured before any warping or placing, in the shape's own space.
    for (const ShapePolygon& polygon : polygons)
        for (const Vec3& point : polygon.points)
            bottom = std::min(bottom, point.y), top = std::max(top, point.y);
    // A shape with no extent in y gets 1 to avoid a division by zero below; `t` is then 0 for all
    // its corners.
    const float height = top > bottom ? top - bottom : 1;

    Frame frame = given;
    const bool standsOn = element.Find("on") != nullptr;
    if (standsOn && element.Find("at"))
        element.Fail("a shape takes at or on, not both");
    const Vec3 origin = standsOn ? element.Get<Vec3>("on") : element.Get("at", Vec3(0));
    // The rightmost step lifts the lowest point to y = 0 for `on`, before scale and rotation. A
    // box of height 2 reaches down to -1, is raised by 1, and so stands on the given point instead
    // of being centred there.
    frame.transform = frame.transform * glm::translate(Mat4(1), origin) *
                      glm::mat4_cast(Math::Euler(element.Get("rotate", Vec3(0)))) *
                      glm::scale(Mat4(1), element.Get("scale", Vec3(1))) *
                      glm::translate(Mat4(1), Vec3(0, standsOn ? -bottom : 0, 0));
    // With `on`, the still point is where the shape stands; otherwise it is the shape's own
    // origin.
    if (element.Find("sway")) {
        frame.sway = element.Get<float>("sway");
        frame.swayOrigin = Vec3(frame.transform * Vec4(0, standsOn ? bottom : 0, 0, 1));
    }
    if (!frame.color)
        element.Fail(fmt::format("<{}> needs a color, on itself or around it", tag));
    const Color lowColor = *frame.color;
    // The bottom has the inherited colour, the highest corners have `top`, and those between are
    // blended by height.
    const Color highColor = element.Find("top") ? Resolve(element.Get("top"), frame, element) : lowColor;
    // Widths in x and z, as factors: `base` at the bottom, `taper` at the top. With taper="0.5
    // 0.5", corners at half height are scaled by 0.75.
    const Vec2 taper = element.Get("taper", Vec2(1)), base = element.Get("base", Vec2(1));
    const Vec2 lean = element.Get("lean", Vec2(0));
    const float jitter = element.Get("jitter", 0.f);
    const uint32_t seed = static_cast<uint32_t>(element.Get("seed", 0)) * 7919u + 1;
    // Mirroring along one axis reverses the winding of every triangle, and mirroring along two
    // restores it. The sign of the determinant tells which applies, for mirrors and negative
    // scales alike.
    const bool flips = glm::determinant(glm::mat3(frame.transform)) < 0;

    if (!_pieces.contains(frame.bone)) {
        _pieces[frame.bone].bone = frame.bone;
        _pieceOrder.push_back(frame.bone);
    }
    ModelPiece& piece = _pieces[frame.bone];
    // Copies count as separate shapes, so their mottling differs. Jitter depends on the seed and
    // the unplaced corner alone, so it repeats from copy to copy.
    const uint32_t shape = ++_shapeCount;
    for (size_t index = 0; index < polygons.size(); ++index) {
        const ShapePolygon& polygon = polygons[index];
        std::vector<ModelVertex> corners;
        for (Vec3 point : polygon.points) {
            // 0 at the bottom and 1 at the top. It is taken before the corner moves, so jitter
            // does not change the colour.
            const float t = (point.y - bottom) / height;
            const Vec2 scale = Math::LerpUnclamped(base, taper, t);
            point.x = point.x * scale.x + lean.x * t;
            point.z = point.z * scale.y + lean.y * t;
            // Applied before the placement, so `jitter` is in the shape's own units and grows with
            // its scale.
            if (jitter > 0)
                point = Jitter(point, seed, jitter);
            const Vec3 placed(frame.transform * Vec4(point, 1));
            corners.push_back({.position = placed,
                               .color = ToVector(Math::LerpUnclamped(lowColor, highColor, t)),
                               .glow = frame.glow,
                               .sway = frame.sway * glm::length(placed - frame.swayOrigin)});
        }
        // One factor for the whole polygon, so facets differ but none shows a seam along its
        // triangles. A mottle of 1 ranges from 0.65 to 1.35.
        const float brightness = 1 + frame.mottle * 0.35f * Noise(seed ^ shape, static_cast<uint32_t>(index));
        for (ModelVertex& corner : corners)
            corner.color = Vec4(glm::min(Vec3(corner.color) * brightness, Vec3(1)), corner.color.a);
        // Every triangle gets three vertices of its own, since a vertex carries the normal of its
        // facet. The normal comes from the finished positions, so warping and uneven scaling are
        // already in it.
        const auto add = [&](int a, int b, int c) {
            const Vec3 normal = Math::Normalized(
                glm::cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position));
            for (const int i : {a, b, c}) {
                piece.vertices.push_back(corners[i]);
                piece.vertices.back().normal = normal;
            }
        };
        // The cut is made on the unwarped polygon. Its indices fit `corners`, which was filled in
        // the same order.
        for (const auto& [a, b, c] : Triangulate(polygon.points)) {
            if (flips)
                add(a, c, b);
            else
                add(a, b, c);
            // The same triangle wound the other way, with the opposite normal, so the back is lit
            // as a face of its own.
            if (polygon.twoSided) {
                if (flips)
                    add(a, b, c);
                else
                    add(a, c, b);
            }
        }
    }
}

} // namespace ostrabay
