// UI layout files: a JSON object tree on the 1080×1920 canvas that becomes
// scene objects with their images, texts, buttons, particles, scroll views,
// animators, meshes and named tweens. The whole file is checked before any
// object is made, so a bad file builds nothing; the error names the file and
// the key path ("ui/play.json: children[2].image.color: …").
//
// A node:
//   { "name": "Treadmill",            required, no "/"
//     "active": true,                 default true
//     "rect": [x, y, w, h],           relative to the parent's rect; default [0,0,0,0]
//     "scale": 1 | [x, y],            local scale; default 1
//     "alpha": 1,                     an AlphaGroup over the subtree
//     "image": { "color": "#RRGGBB[AA]", "gradient": "#…", "shape": "rect"|"rounded"|"ellipse",
//                "radius": 24, "sprite": "id", "fill": 0..1,
//                "fillMethod": "horizontal"|"vertical"|"radial", "fillFromEnd": false,
//                "alpha": 1, "blocksInput": true },
//     "text": { "text": "…", "size": 40, "color": "#…", "align": "left"|"center"|"right",
//               "valign": "top"|"middle"|"bottom", "wrap": false, "bold": false,
//               "fit": false (drawn smaller when it would not fit), "alpha": 1 },
//     "button": "<name>",             a Button; the name goes to the onButton hook
//     "interactable": true,           with "button"
//     "particle": { "color": "#…", "endColor": "#…", "size": 14, "endSize": 4,
//                   "life": [min, max], "speed": [min, max], "direction": -90, "spread": 360,
//                   "gravity": 900, "burst": 20, "rate": 0, "duration": 1, "loop": false,
//                   "playOnAwake": false, "realTime": false, "seed": 1 },
//     "scroll": { "vertical": true, "horizontal": false, "clip": true, "content": "Child" },
//     "animator": { "speed": 1, "state": "", "bools": {"k": true}, "floats": {"k": 0.5} },
//     "mesh": { "shapes": [ { "name": "fat", "weight": 0,
//                             "targets": [ { "path": "Belly", "delta": [dx, dy, dw, dh] } ] } ] },
//     "tweens": [ { "id": "out", "kind": "move"|"scale"|"fade", "from": n | [x, y],
//                   "to": n | [x, y], "fromCurrent": false, "duration": 0.3, "delay": 0,
//                   "ease": "outBack", "time": "game"|"real", "loops": 1,
//                   "loop": "restart"|"yoyo", "autoPlay": false,
//                   "rest": n | [x, y] } ],   where an endless loop holds with motion reduced
//     "children": [ node, … ]         sibling order = array order
//   }
// Unknown keys are refused, and so are two siblings of one name. Tweens from a layout wait for a
// restart by id unless "autoPlay" is true.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Result.hpp"

namespace Platform {

class Scene;
class SceneObject;

struct UiLayoutHooks {
    // Called for every node with "button", after its Button exists, in file
    // order; the game maps the name to its button type and attaches its script.
    std::function<void(SceneObject& object, const std::string& buttonName)> onButton;
};

// The root of the built tree (never null), or an error whose `where` is the
// file and whose `what` is "key.path: what is wrong".
using UiLayoutResult = Result<SceneObject*>;

// Builds the tree under `parent`, or as a new root object of the scene when null.
UiLayoutResult BuildUiLayout(Scene& scene, std::string_view json, std::string_view fileName,
                             SceneObject* parent = nullptr, const UiLayoutHooks& hooks = {});
// Reads the file and builds it; a missing or unreadable file is an error naming it.
UiLayoutResult LoadUiLayout(Scene& scene, const std::filesystem::path& file,
                            SceneObject* parent = nullptr, const UiLayoutHooks& hooks = {});

// The descendant of `root` at "A/B/C" (relative to root; "" is root itself), or null.
SceneObject* FindPath(const SceneObject& root, std::string_view path);
// The same; a missing object logs "<root>/<path> not found in the layout".
SceneObject* FindPathOrLog(const SceneObject& root, std::string_view path);

}  // namespace Platform
