// Checking a UI layout file key by key: every value's type and range, every
// name of an enumeration, and no key the loader does not know.
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "platform/core/JsonText.hpp"
#include "platform/core/view/Easing.hpp"
#include "platform/core/view/UiLayoutNodes.hpp"

namespace Platform {
namespace {

using nlohmann::json;

// Objects may nest this deep; a node takes two levels of the document (its
// object and its "children" list), and its components a few more.
constexpr int kMaxNodeDepth = 64;
// Node depth runs from 0 for the root to kMaxNodeDepth, hence the + 1: 2 * 65 + 8 = 138 document
// levels. The spare 8 cover the deepest component of the last node, a mesh: its object, the shapes
// list, a shape, the targets list, a target and its delta array make six.
constexpr std::size_t kMaxDocumentDepth = 2 * (kMaxNodeDepth + 1) + 8;

// Thrown inside the parser only; ParseUiLayout turns it into the error text.
struct Bad {
    // Key path from the root, grown by Key and Index on the way down, such as
    // "children[2].image.color".
    std::string path;
    std::string message;
};

// At the root the path is empty and the key stands alone, so no error starts with a dot: "" and
// "rect" give "rect", "children[2]" and "image" give "children[2].image".
std::string Key(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Positions count from 0, as in the JSON array: "children" and 2 give "children[2]", the third
// child.
std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Has to run before a parser looks for its keys: contains() answers false on a value that is not
// an object, so without this check "image": 5 would pass as an image made of defaults. An empty
// object is accepted; required keys are the caller's business. A key newly read by a parser must
// also be added to the list it passes here, or files using it are refused.
void ExpectObject(const json& j, const std::string& path,
                  std::initializer_list<std::string_view> known) {
    if (!j.is_object()) {
        throw Bad{path.empty() ? "(root)" : path, "expected an object"};
    }
    // The library keeps object keys sorted, so with several unknown keys the error names the first
    // in sorted order, not the first in the file.
    for (const auto& [key, value] : j.items()) {
        bool found = false;
        for (std::string_view k : known) {
            found = found || k == key;
        }
        if (!found) {
            throw Bad{Key(path, key), "unknown key"};
        }
    }
}

// Takes whole and fractional numbers alike. The limit is tested on the double, before narrowing,
// so the cast stays within float's range; whole numbers up to 1e7 also survive it exactly, since a
// float holds integers exactly up to 16777216. The seed relies on that.
float Number(const json& j, const std::string& path) {
    if (!j.is_number()) {
        throw Bad{path, "expected a number"};
    }
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::abs(v) > 1e7) {
        throw Bad{path, "expected a finite number of reasonable size"};
    }
    return static_cast<float>(v);
}

// Stream output drops trailing zeros, where std::to_string would write 1 as "1.000000". It keeps
// six significant digits, so 1e5f reads "100000" and 1e6f reads "1e+06" in a message.
std::string Short(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

// Both ends are allowed. The comparison is made on the float, so a value that rounds onto a bound
// passes: 1.00000001 becomes 1 and is accepted for a range of 0 to 1.
float NumberIn(const json& j, const std::string& path, float min, float max) {
    const float v = Number(j, path);
    if (v < min || v > max) {
        throw Bad{path, "expected a number from " + Short(min) + " to " + Short(max)};
    }
    return v;
}

// There is no conversion: 0, 1 and "true" are refused.
bool Bool(const json& j, const std::string& path) {
    if (!j.is_boolean()) {
        throw Bad{path, "expected true or false"};
    }
    return j.get<bool>();
}

// An empty text is accepted here; a caller that needs more, as ParseNode does for names, checks it
// afterwards.
std::string Text(const json& j, const std::string& path) {
    if (!j.is_string()) {
        throw Bad{path, "expected a text"};
    }
    return j.get<std::string>();
}

// A value of another type and a text that does not parse both end as an empty optional, so they
// share one message.
Color ColorOf(const json& j, const std::string& path) {
    const auto parsed = j.is_string() ? Color::Parse(j.get<std::string>()) : std::nullopt;
    if (!parsed) {
        throw Bad{path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""};
    }
    return *parsed;
}

// Maps a text to its enumerator by exact, case-sensitive match. Callers spell out E because it
// cannot be deduced from the nested braces. The list of names is gathered while searching and used
// only when nothing matches: "shape": "circle" reports "expected one of rect, rounded, ellipse".
template <class E>
E Choice(const json& j, const std::string& path,
         std::initializer_list<std::pair<std::string_view, E>> names) {
    std::string list;
    for (const auto& [name, value] : names) {
        // The type is tested first because get<std::string>() throws the library's own exception
        // on anything else, and the key path would be lost from the error.
        if (j.is_string() && j.get<std::string>() == name) {
            return value;
        }
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    throw Bad{path, "expected one of " + list};
}

// With sizesPositive set, only negative sizes are refused; zero is fine, as in the default rect.
// Mesh deltas pass false, because a delta may shrink its target.
Rect RectOf(const json& j, const std::string& path, bool sizesPositive) {
    if (!j.is_array() || j.size() != 4) {
        throw Bad{path, "expected [x, y, w, h]"};
    }
    // Braces evaluate their elements from left to right, so with several bad entries the lowest
    // index is the one reported.
    Rect r{Number(j[0], Index(path, 0)), Number(j[1], Index(path, 1)), Number(j[2], Index(path, 2)),
           Number(j[3], Index(path, 3))};
    if (sizesPositive && (r.width < 0 || r.height < 0)) {
        throw Bad{path, "width and height must not be negative"};
    }
    return r;
}

// A number n (n, n) or a pair [x, y].
Vector3 PairOf(const json& j, const std::string& path, float z) {
    // The file gives x and y only; the caller supplies the z that suits the property. With z = 1,
    // the number 2 becomes (2, 2, 1) and [2, 3] becomes (2, 3, 1).
    if (j.is_array()) {
        if (j.size() != 2) {
            throw Bad{path, "expected a number or [x, y]"};
        }
        return {Number(j[0], Index(path, 0)), Number(j[1], Index(path, 1)), z};
    }
    const float v = Number(j, path);
    return {v, v, z};
}

// Equal ends are allowed and give a range of one value. Testing a < 0 is enough to keep both ends
// from being negative, since b is at least a.
std::pair<float, float> RangeOf(const json& j, const std::string& path) {
    if (!j.is_array() || j.size() != 2) {
        throw Bad{path, "expected [min, max]"};
    }
    const float a = Number(j[0], Index(path, 0));
    const float b = Number(j[1], Index(path, 1));
    if (a > b || a < 0) {
        throw Bad{path, "expected 0 <= min <= max"};
    }
    return {a, b};
}

// The component parsers share one pattern: start from the defaults in the spec struct and
// overwrite only what the file holds. A key written as null counts as present and fails its type
// check; leaving the key out is the way to get the default.
UiImageSpec ParseImage(const json& j, const std::string& p) {
    ExpectObject(j, p,
                 {"color", "gradient", "shape", "radius", "sprite", "fill", "fillMethod",
                  "fillFromEnd", "alpha", "blocksInput"});
    UiImageSpec s;
    if (j.contains("color"))
        s.color = ColorOf(j["color"], Key(p, "color"));
    // Left empty when the key is missing, so the builder can tell no gradient from a white one.
    if (j.contains("gradient"))
        s.gradient = ColorOf(j["gradient"], Key(p, "gradient"));
    if (j.contains("shape")) {
        s.shape = Choice<ImageShape>(j["shape"], Key(p, "shape"),
                                     {{"rect", ImageShape::Rect},
                                      {"rounded", ImageShape::RoundedRect},
                                      {"ellipse", ImageShape::Ellipse}});
    }
    if (j.contains("radius"))
        s.radius = NumberIn(j["radius"], Key(p, "radius"), 0, 1e5f);
    if (j.contains("sprite"))
        s.sprite = Text(j["sprite"], Key(p, "sprite"));
    if (j.contains("fill"))
        s.fill = NumberIn(j["fill"], Key(p, "fill"), 0, 1);
    if (j.contains("fillMethod")) {
        s.fillMethod = Choice<FillMethod>(j["fillMethod"], Key(p, "fillMethod"),
                                          {{"horizontal", FillMethod::Horizontal},
                                           {"vertical", FillMethod::Vertical},
                                           {"radial", FillMethod::Radial}});
    }
    if (j.contains("fillFromEnd"))
        s.fillFromEnd = Bool(j["fillFromEnd"], Key(p, "fillFromEnd"));
    if (j.contains("alpha"))
        s.alpha = NumberIn(j["alpha"], Key(p, "alpha"), 0, 1);
    if (j.contains("blocksInput"))
        s.blocksInput = Bool(j["blocksInput"], Key(p, "blocksInput"));
    return s;
}

UiTextSpec ParseText(const json& j, const std::string& p) {
    ExpectObject(j, p,
                 {"text", "size", "color", "align", "valign", "wrap", "bold", "fit", "alpha"});
    UiTextSpec s;
    if (j.contains("text"))
        s.text = Text(j["text"], Key(p, "text"));
    if (j.contains("size"))
        s.size = NumberIn(j["size"], Key(p, "size"), 1, 1000);
    if (j.contains("color"))
        s.color = ColorOf(j["color"], Key(p, "color"));
    if (j.contains("align")) {
        s.align = Choice<TextAlign>(j["align"], Key(p, "align"),
                                    {{"left", TextAlign::Left},
                                     {"center", TextAlign::Center},
                                     {"right", TextAlign::Right}});
    }
    if (j.contains("valign")) {
        s.verticalAlign = Choice<TextVerticalAlign>(j["valign"], Key(p, "valign"),
                                                    {{"top", TextVerticalAlign::Top},
                                                     {"middle", TextVerticalAlign::Middle},
                                                     {"bottom", TextVerticalAlign::Bottom}});
    }
    if (j.contains("wrap"))
        s.wrap = Bool(j["wrap"], Key(p, "wrap"));
    if (j.contains("bold"))
        s.bold = Bool(j["bold"], Key(p, "bold"));
    if (j.contains("fit"))
        s.fit = Bool(j["fit"], Key(p, "fit"));
    if (j.contains("alpha"))
        s.alpha = NumberIn(j["alpha"], Key(p, "alpha"), 0, 1);
    return s;
}

// The defaults describe a complete effect, so an empty object is valid here too. Both ends of
// "life" and "speed" are replaced together, never one alone.
UiParticleSpec ParseParticle(const json& j, const std::string& p) {
    ExpectObject(
        j, p,
        {"color", "endColor", "size", "endSize", "life", "speed", "direction", "spread", "gravity",
         "burst", "rate", "duration", "loop", "playOnAwake", "realTime", "seed"});
    UiParticleSpec s;
    if (j.contains("color"))
        s.color = ColorOf(j["color"], Key(p, "color"));
    if (j.contains("endColor"))
        s.endColor = ColorOf(j["endColor"], Key(p, "endColor"));
    if (j.contains("size"))
        s.size = NumberIn(j["size"], Key(p, "size"), 0, 1000);
    if (j.contains("endSize"))
        s.endSize = NumberIn(j["endSize"], Key(p, "endSize"), 0, 1000);
    if (j.contains("life"))
        std::tie(s.minLife, s.maxLife) = RangeOf(j["life"], Key(p, "life"));
    if (j.contains("speed"))
        std::tie(s.minSpeed, s.maxSpeed) = RangeOf(j["speed"], Key(p, "speed"));
    // Direction and gravity take either sign and have only the general limit of Number.
    if (j.contains("direction"))
        s.direction = Number(j["direction"], Key(p, "direction"));
    if (j.contains("spread"))
        s.spread = NumberIn(j["spread"], Key(p, "spread"), 0, 360);
    if (j.contains("gravity"))
        s.gravity = Number(j["gravity"], Key(p, "gravity"));
    if (j.contains("burst")) {
        // The range is checked before the cast, which then drops any fraction: 12.7 becomes 12.
        s.burst = static_cast<int>(NumberIn(j["burst"], Key(p, "burst"), 0, 1000));
    }
    if (j.contains("rate"))
        s.rate = NumberIn(j["rate"], Key(p, "rate"), 0, 10000);
    if (j.contains("duration"))
        s.duration = NumberIn(j["duration"], Key(p, "duration"), 0, 1e5f);
    if (j.contains("loop"))
        s.loop = Bool(j["loop"], Key(p, "loop"));
    if (j.contains("playOnAwake"))
        s.playOnAwake = Bool(j["playOnAwake"], Key(p, "playOnAwake"));
    if (j.contains("realTime"))
        s.realTime = Bool(j["realTime"], Key(p, "realTime"));
    if (j.contains("seed")) {
        // The lower bound of 0 matters for the cast, as converting a negative float to an unsigned
        // type is undefined. A fraction is dropped, so 1.5 and 1 give the same seed.
        s.seed = static_cast<std::uint64_t>(NumberIn(j["seed"], Key(p, "seed"), 0, 1e7f));
    }
    return s;
}

UiScrollSpec ParseScroll(const json& j, const std::string& p) {
    ExpectObject(j, p, {"vertical", "horizontal", "clip", "content"});
    UiScrollSpec s;
    if (j.contains("vertical"))
        s.vertical = Bool(j["vertical"], Key(p, "vertical"));
    if (j.contains("horizontal"))
        s.horizontal = Bool(j["horizontal"], Key(p, "horizontal"));
    if (j.contains("clip"))
        s.clip = Bool(j["clip"], Key(p, "clip"));
    // Only the type is checked here, because the children are not visible from this object.
    // ParseNode looks the name up once they are parsed.
    if (j.contains("content"))
        s.content = Text(j["content"], Key(p, "content"));
    return s;
}

UiAnimatorSpec ParseAnimator(const json& j, const std::string& p) {
    ExpectObject(j, p, {"speed", "state", "ids", "bools", "floats"});
    UiAnimatorSpec s;
    if (j.contains("speed"))
        s.speed = NumberIn(j["speed"], Key(p, "speed"), 0, 100);
    if (j.contains("state"))
        s.state = Text(j["state"], Key(p, "state"));
    if (j.contains("ids")) {
        const json& ids = j["ids"];
        // Without this test a wrong type would slip through: size() is 1 for a single text or
        // number, and indexing it by position would throw a library error without the key path.
        if (!ids.is_array()) {
            throw Bad{Key(p, "ids"), "expected a list of texts"};
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            s.ids.push_back(Text(ids[i], Index(Key(p, "ids"), i)));
        }
    }
    // Both groups have the same form and differ only in the type of their values. Their keys are
    // names chosen by the layout, so ExpectObject with its fixed list does not fit.
    for (const char* group : {"bools", "floats"}) {
        if (!j.contains(group)) {
            continue;
        }
        const json& values = j[group];
        const std::string gp = Key(p, group);
        if (!values.is_object()) {
            throw Bad{gp, "expected an object of named values"};
        }
        for (const auto& [name, value] : values.items()) {
            // Wrapped in a string_view to compare characters; == between the two char pointers
            // would compare addresses.
            if (std::string_view(group) == "bools") {
                s.bools[name] = Bool(value, Key(gp, name));
            } else {
                s.floats[name] = Number(value, Key(gp, name));
            }
        }
    }
    return s;
}

// An object without "shapes" returns an empty list, which still counts as a mesh in UiNodeSpec:
// the optional there is empty only when the node has no "mesh" key.
std::vector<BlendShape> ParseMesh(const json& j, const std::string& p) {
    ExpectObject(j, p, {"shapes"});
    std::vector<BlendShape> shapes;
    if (!j.contains("shapes")) {
        return shapes;
    }
    const json& list = j["shapes"];
    const std::string lp = Key(p, "shapes");
    if (!list.is_array()) {
        throw Bad{lp, "expected a list of blend shapes"};
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The prefixes lp, sp, tp and ep each extend the one before, so an error in the second
        // target of the first shape starts with "mesh.shapes[0].targets[1]" after the node's own
        // path.
        const std::string sp = Index(lp, i);
        ExpectObject(list[i], sp, {"name", "weight", "targets"});
        BlendShape shape;
        if (!list[i].contains("name")) {
            throw Bad{Key(sp, "name"), "missing"};
        }
        shape.name = Text(list[i]["name"], Key(sp, "name"));
        if (list[i].contains("weight")) {
            shape.weight = NumberIn(list[i]["weight"], Key(sp, "weight"), 0, 100);
        }
        if (list[i].contains("targets")) {
            const json& targets = list[i]["targets"];
            const std::string tp = Key(sp, "targets");
            if (!targets.is_array()) {
                throw Bad{tp, "expected a list of targets"};
            }
            for (std::size_t t = 0; t < targets.size(); ++t) {
                const std::string ep = Index(tp, t);
                ExpectObject(targets[t], ep, {"path", "delta"});
                // Both keys are tested up front because operator[] on a const json must not be
                // used with a missing key.
                if (!targets[t].contains("path") || !targets[t].contains("delta")) {
                    throw Bad{ep, "a target needs \"path\" and \"delta\""};
                }
                // The path stays plain text for now; ParseNode checks that it leads to a node
                // below the mesh's owner.
                shape.targets.push_back({Text(targets[t]["path"], Key(ep, "path")),
                                         RectOf(targets[t]["delta"], Key(ep, "delta"), false)});
            }
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// "id", "kind" and "to" are required. The kind is read before any value because it decides how
// "from", "to" and "rest" are read.
UiTweenSpec ParseTween(const json& j, const std::string& p) {
    ExpectObject(j, p,
                 {"id", "kind", "from", "to", "fromCurrent", "duration", "delay", "ease", "time",
                  "loops", "loop", "autoPlay", "rest"});
    UiTweenSpec t;
    if (!j.contains("id")) {
        throw Bad{Key(p, "id"), "missing"};
    }
    t.id = Text(j["id"], Key(p, "id"));
    if (!j.contains("kind")) {
        throw Bad{Key(p, "kind"), "missing"};
    }
    TweenSpec& s = t.spec;
    // Set explicitly so that a tween without the key waits, whatever TweenSpec starts with;
    // TweenScheduler::Add plays a spec at once when this is true.
    s.autoPlay = false;
    s.property = Choice<TweenProperty>(j["kind"], Key(p, "kind"),
                                       {{"move", TweenProperty::Move},
                                        {"scale", TweenProperty::Scale},
                                        {"fade", TweenProperty::Fade}});
    // Scaling leaves z at 1, its neutral factor, and a move uses 0. Fade does not use this value.
    const float z = s.property == TweenProperty::Scale ? 1.0f : 0.0f;
    // Shared by "from", "to" and "rest" so that all three follow one rule. A fade takes a single
    // number from 0 to 1 and puts it in x, the same form TweenScheduler::FadeTo uses; a pair is
    // refused. Call it only for a key known to be present.
    const auto value = [&](const char* key) {
        const std::string kp = Key(p, key);
        if (s.property == TweenProperty::Fade) {
            return Vector3{NumberIn(j[key], kp, 0, 1), 0, 0};
        }
        return PairOf(j[key], kp, z);
    };
    if (j.contains("to")) {
        s.to = value("to");
    } else {
        throw Bad{Key(p, "to"), "missing"};
    }
    if (j.contains("from")) {
        s.from = value("from");
    } else {
        // With no start value given, the tween begins from the object's current one. An explicit
        // "fromCurrent" is read next and overrides this.
        s.fromCurrent = true;
    }
    if (j.contains("fromCurrent"))
        s.fromCurrent = Bool(j["fromCurrent"], Key(p, "fromCurrent"));
    if (j.contains("duration"))
        s.duration = NumberIn(j["duration"], Key(p, "duration"), 0, 1e5f);
    if (j.contains("delay"))
        s.delay = NumberIn(j["delay"], Key(p, "delay"), 0, 1e5f);
    if (j.contains("ease")) {
        // A value that is not a text is turned into the same empty result as an unknown name, so
        // one message covers both.
        const auto ease =
            j["ease"].is_string() ? EaseFromName(j["ease"].get<std::string>()) : std::nullopt;
        if (!ease) {
            throw Bad{Key(p, "ease"), "expected an easing name such as \"outQuad\""};
        }
        s.ease = *ease;
    }
    if (j.contains("time")) {
        s.clock = Choice<TweenClock>(j["time"], Key(p, "time"),
                                     {{"game", TweenClock::Game}, {"real", TweenClock::Real}});
    }
    if (j.contains("loops")) {
        // The range admits -1 and 0 as well as positive counts. The cast cuts toward zero, so 2.9
        // becomes 2 and -0.5 becomes 0.
        s.loops = static_cast<int>(NumberIn(j["loops"], Key(p, "loops"), -1, 1e6f));
    }
    if (j.contains("loop")) {
        s.loopType =
            Choice<TweenLoop>(j["loop"], Key(p, "loop"),
                              {{"restart", TweenLoop::Restart}, {"yoyo", TweenLoop::Yoyo}});
    }
    if (j.contains("autoPlay"))
        s.autoPlay = Bool(j["autoPlay"], Key(p, "autoPlay"));
    if (j.contains("rest"))
        s.rest = value("rest");
    return t;
}

// Does on the parsed specs what FindPath does on built objects, so references can be checked
// before anything is built. An empty path is the node itself. "A/B" first takes "A" and leaves
// "B", then takes "B" and leaves nothing. "A/" ends at "A", while "/A" and "A//B" find nothing,
// because an empty part matches no name. The pointer leads into the tree and holds only while its
// child lists stay unchanged.
const UiNodeSpec* FindSpec(const UiNodeSpec& node, std::string_view path) {
    const UiNodeSpec* current = &node;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // Without a slash the position is npos, and substr then takes the whole rest as the last
        // part.
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const UiNodeSpec* next = nullptr;
        for (const UiNodeSpec& child : current->children) {
            if (child.name == part) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return current;
}

// Parses one node and, by recursion, everything below it. The first problem throws and unwinds the
// whole parse, so no partial tree gets out. References to descendants are checked last, when
// n.children is complete.
UiNodeSpec ParseNode(const json& j, const std::string& p, int depth) {
    // The root is depth 0, so depth 64 is still accepted and 65 is refused. This also bounds the
    // recursion.
    if (depth > kMaxNodeDepth) {
        throw Bad{p, "objects nested deeper than " + std::to_string(kMaxNodeDepth) + " levels"};
    }
    ExpectObject(j, p,
                 {"name", "active", "rect", "scale", "alpha", "image", "text", "button",
                  "interactable", "particle", "scroll", "animator", "mesh", "tweens", "children"});
    UiNodeSpec n;
    if (!j.contains("name")) {
        throw Bad{Key(p, "name"), "missing"};
    }
    n.name = Text(j["name"], Key(p, "name"));
    // FindSpec splits paths at "/" and never matches an empty part, so a node with such a name
    // could not be reached by any path.
    if (n.name.empty() || n.name.find('/') != std::string::npos) {
        throw Bad{Key(p, "name"), "a name must not be empty or hold \"/\""};
    }
    if (j.contains("active"))
        n.active = Bool(j["active"], Key(p, "active"));
    if (j.contains("rect"))
        n.rect = RectOf(j["rect"], Key(p, "rect"), true);
    if (j.contains("scale"))
        n.scale = PairOf(j["scale"], Key(p, "scale"), 1);
    if (j.contains("alpha"))
        n.alpha = NumberIn(j["alpha"], Key(p, "alpha"), 0, 1);
    if (j.contains("image"))
        n.image = ParseImage(j["image"], Key(p, "image"));
    if (j.contains("text"))
        n.text = ParseText(j["text"], Key(p, "text"));
    if (j.contains("button")) {
        // Must be read before "interactable", which tests whether it is set. An empty text still
        // counts as a button, since the optional then holds a value.
        n.button = Text(j["button"], Key(p, "button"));
    }
    if (j.contains("interactable")) {
        n.interactable = Bool(j["interactable"], Key(p, "interactable"));
        if (!n.button) {
            throw Bad{Key(p, "interactable"), "only for an object with \"button\""};
        }
    }
    if (j.contains("particle"))
        n.particle = ParseParticle(j["particle"], Key(p, "particle"));
    if (j.contains("scroll"))
        n.scroll = ParseScroll(j["scroll"], Key(p, "scroll"));
    if (j.contains("animator"))
        n.animator = ParseAnimator(j["animator"], Key(p, "animator"));
    if (j.contains("mesh"))
        n.mesh = ParseMesh(j["mesh"], Key(p, "mesh"));
    if (j.contains("tweens")) {
        const json& list = j["tweens"];
        if (!list.is_array()) {
            throw Bad{Key(p, "tweens"), "expected a list of tweens"};
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            n.tweens.push_back(ParseTween(list[i], Index(Key(p, "tweens"), i)));
        }
    }
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) {
            throw Bad{Key(p, "children"), "expected a list of objects"};
        }
        // A path names one object: two siblings of one name would hide the second.
        std::unordered_set<std::string> names;
        // Space for all children is set aside at once, so neither container has to grow during the
        // loop.
        names.reserve(list.size());
        n.children.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string cp = Index(Key(p, "children"), i);
            // The child is parsed in full before its name is compared, so an error inside a
            // duplicate is reported ahead of the duplicate name.
            UiNodeSpec child = ParseNode(list[i], cp, depth + 1);
            if (!names.insert(child.name).second) {
                throw Bad{Key(cp, "name"), "a sibling is already called \"" + child.name + "\""};
            }
            // The set holds its own copy of the name, so moving the child away does not disturb
            // later comparisons.
            n.children.push_back(std::move(child));
        }
    }
    // References inside the node, checked now so the built tree is whole.
    if (n.scroll && !n.scroll->content.empty() && FindSpec(n, n.scroll->content) == nullptr) {
        // An empty content name is not looked up, as it stands for the first child. The lookup
        // follows slashes, so "A/B" passes when that descendant exists.
        throw Bad{Key(Key(p, "scroll"), "content"), "no child \"" + n.scroll->content + "\""};
    }
    // Target paths are relative to the node that owns the mesh, and an empty one names that node
    // itself. This has to come after the children are stored, or every other path would fail.
    if (n.mesh) {
        for (std::size_t s = 0; s < n.mesh->size(); ++s) {
            const auto& targets = (*n.mesh)[s].targets;
            for (std::size_t t = 0; t < targets.size(); ++t) {
                if (FindSpec(n, targets[t].path) == nullptr) {
                    // Rebuilds the key path from the two positions, as ParseMesh's prefixes are
                    // gone by now: for a node at "children[2]", s = 0 and t = 1 give
                    // "children[2].mesh.shapes[0].targets[1].path".
                    throw Bad{Key(Index(Key(Index(Key(Key(p, "mesh"), "shapes"), s), "targets"), t),
                                  "path"),
                              "no descendant \"" + targets[t].path + "\""};
                }
            }
        }
    }
    return n;
}

}  // namespace

// Works in two stages: the text becomes a JSON document within the depth limit, then ParseNode
// checks that document. The result holds either a root with an empty error or no root with a
// filled error, so callers can test root alone.
UiLayoutParse ParseUiLayout(std::string_view text) {
    const JsonParseResult document = ParseJsonText(text, kMaxDocumentDepth);
    if (!document.Ok()) {
        // Broken syntax has no key path to name, only a byte position. Other refusals carry a path
        // and a text of their own and are put in the same "path: message" form as the errors
        // below.
        if (document.syntaxError) {
            return {std::nullopt,
                    "(root): not valid JSON at byte " + std::to_string(document.byte)};
        }
        return {std::nullopt, (document.path.empty() ? std::string("(root)") : document.path) +
                                  ": " + document.error};
    }
    try {
        // The empty path makes the root's own keys appear without a prefix in errors.
        return {ParseNode(*document.value, "", 0), {}};
    } catch (const Bad& bad) {
        // Bad does not derive from std::exception, so the general handler below would not catch
        // it. Its path is never empty, as ExpectObject puts "(root)" in place of an empty one.
        return {std::nullopt, bad.path + ": " + bad.message};
    } catch (const std::exception& e) {
        // A value the checks above let through and the library then refused.
        return {std::nullopt, std::string("(root): cannot be read: ") + e.what()};
    }
}

}  // namespace Platform
