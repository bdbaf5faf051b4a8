// Turning a checked layout into scene objects, and finding them again by path.
#include "platform/core/view/UiLayout.hpp"

#include "platform/core/Button.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/core/view/UiLayoutNodes.hpp"

namespace Platform {
namespace {

// Turns a layout's JSON text into scene objects and finds objects in the tree by path.
// LoadUiLayout reads the file and hands the text to BuildUiLayout, which parses all of it before
// creating the root, so a bad layout leaves the scene untouched. Build then walks the checked
// nodes depth first: AddComponents sets up a node's own components, the children follow, and the
// scroll view and mesh are finished last because they refer to objects below the node. The root
// stays inactive until the whole tree is done.
void AddComponents(Scene& scene, SceneObject& object, const UiNodeSpec& n,
                   const UiLayoutHooks& hooks) {
    if (n.alpha) {
        object.AddComponent<AlphaGroup>().alpha = *n.alpha;
    }
    if (n.image) {
        const UiImageSpec& s = *n.image;
        auto& image = object.AddComponent<Image>();
        image.color = s.color;
        image.gradientBottom = s.gradient;
        image.shape = s.shape;
        image.cornerRadius = s.radius;
        image.sprite = s.sprite;
        image.SetFillAmount(s.fill);
        image.fillMethod = s.fillMethod;
        image.fillFromEnd = s.fillFromEnd;
        image.alpha = s.alpha;
        image.blocksInput = s.blocksInput;
    }
    if (n.text) {
        const UiTextSpec& s = *n.text;
        auto& label = object.AddComponent<TextLabel>();
        label.text = s.text;
        label.fontSize = s.size;
        label.color = s.color;
        label.align = s.align;
        label.verticalAlign = s.verticalAlign;
        label.wrap = s.wrap;
        label.bold = s.bold;
        label.shrinkToFit = s.fit;
        label.alpha = s.alpha;
    }
    if (n.particle) {
        const UiParticleSpec& s = *n.particle;
        auto& effect = object.AddComponent<ParticleEffect>();
        effect.startColor = s.color;
        effect.endColor = s.endColor;
        effect.startSize = s.size;
        effect.endSize = s.endSize;
        effect.minLife = s.minLife;
        effect.maxLife = s.maxLife;
        effect.minSpeed = s.minSpeed;
        effect.maxSpeed = s.maxSpeed;
        effect.direction = s.direction;
        effect.spread = s.spread;
        effect.gravity = s.gravity;
        effect.burst = s.burst;
        effect.rate = s.rate;
        effect.duration = s.duration;
        effect.loop = s.loop;
        effect.playOnAwake = s.playOnAwake;
        effect.useRealTime = s.realTime;
        effect.seed = s.seed;
    }
    if (n.animator) {
        const UiAnimatorSpec& s = *n.animator;
        auto& animator = object.AddComponent<Animator>();
        animator.speed = s.speed;
        animator.state = s.state;
        animator.ids = s.ids;
        for (const auto& [name, value] : s.bools) {
            animator.SetBool(name, value);
        }
        for (const auto& [name, value] : s.floats) {
            animator.SetFloat(name, value);
        }
    }
    // Only the shapes are stored here. Their targets name descendants that do not exist yet, so
    // Build calls Apply after the children.
    if (n.mesh) {
        object.AddComponent<SkinnedMesh>().shapes = *n.mesh;
    }
    for (const UiTweenSpec& t : n.tweens) {
        scene.GetTweens().Add(object, t.id, t.spec);
    }
    // Last, so the hook finds the object's other components and tweens in place. Its children and
    // scroll view from the layout are not built yet, so a hook cannot look them up here.
    if (n.button) {
        object.AddComponent<Button>().interactable = n.interactable;
        // Calling an empty std::function throws, and default hooks leave it empty.
        if (hooks.onButton) {
            hooks.onButton(object, *n.button);
        }
    }
}

// Calls itself for each child, so buttons reach the hook parent first and siblings in file order.
// The node's own active flag is left to the caller: the loop below applies it to children,
// BuildUiLayout to the root.
void Build(Scene& scene, SceneObject& object, const UiNodeSpec& n, const UiLayoutHooks& hooks) {
    object.rect = n.rect;
    object.localScale = n.scale;
    AddComponents(scene, object, n, hooks);
    for (const UiNodeSpec& childSpec : n.children) {
        SceneObject& child = object.CreateChild(childSpec.name);
        // Switched off before its components exist: they wake when it is shown.
        if (!childSpec.active) {
            child.SetActive(false);
        }
        Build(scene, child, childSpec, hooks);
    }
    if (n.scroll) {
        auto& scroll = object.AddComponent<ScrollView>();
        scroll.vertical = n.scroll->vertical;
        scroll.horizontal = n.scroll->horizontal;
        scroll.clip = n.scroll->clip;
        // With no content named, the field stays as the component made it. A given name was
        // already resolved against the parsed nodes, and may be a path such as List/Rows.
        if (!n.scroll->content.empty()) {
            scroll.content = object.Find(n.scroll->content);
        }
    }
    if (n.mesh) {
        // AddComponents added the SkinnedMesh under the same condition, so the pointer is used
        // without a null check.
        object.GetComponent<SkinnedMesh>()->Apply();
    }
}

}  // namespace

UiLayoutResult BuildUiLayout(Scene& scene, std::string_view json, std::string_view fileName,
                             SceneObject* parent, const UiLayoutHooks& hooks) {
    UiLayoutParse parsed = ParseUiLayout(json);
    if (!parsed.root) {
        Error error{std::string(fileName), parsed.error};
        Log::Error("UI layout " + error.Text());
        return error;
    }
    const UiNodeSpec& spec = *parsed.root;
    SceneObject& root =
        parent != nullptr ? parent->CreateChild(spec.name) : scene.CreateObject(spec.name);
    // The whole tree is built switched off, so no component wakes before every
    // one of them is set up.
    root.SetActive(false);
    Build(scene, root, spec, hooks);
    root.SetActive(spec.active);
    return &root;
}

UiLayoutResult LoadUiLayout(Scene& scene, const std::filesystem::path& file, SceneObject* parent,
                            const UiLayoutHooks& hooks) {
    const auto text = Storage::ReadAllText(file);
    if (!text) {
        Error error{file.string(), "cannot read the file"};
        Log::Error("UI layout " + error.Text());
        return error;
    }
    // BuildUiLayout logs its own failures, so nothing is logged again here.
    return BuildUiLayout(scene, *text, file.string(), parent, hooks);
}

SceneObject* FindPath(const SceneObject& root, std::string_view path) {
    return root.Find(path);
}

SceneObject* FindPathOrLog(const SceneObject& root, std::string_view path) {
    SceneObject* found = root.Find(path);
    if (found == nullptr) {
        // For a root named Hud and the path Top/Coins this logs Hud/Top/Coins. The caller still
        // gets null and has to handle it.
        Log::Error(root.name + "/" + std::string(path) + " not found in the layout");
    }
    return found;
}

}  // namespace Platform
