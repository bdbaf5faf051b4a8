// Walks the scene in draw order and resolves what each drawn thing looks like
// on the canvas, so renderers need no knowledge of the scene.
#include "platform/core/view/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/ScrollView.hpp"

namespace Platform {
namespace {

// std::clamp would pass NaN through, so NaN is turned into 0, fully transparent.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// The comparisons are strict, so rects that only share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Walks depth first, handing the transform, alpha and clip down as arguments, so siblings cannot
// affect each other. An object's own commands come before its children's, which puts the children
// on top. Commands point at their scene objects, so the list must not be used after those are
// gone.
class Walker {
public:
    Walker(std::vector<DrawCommand>& out, float textScale) : out_(out), textScale_(textScale) {}

    void Visit(const SceneObject& object, const CanvasTransform& parent, float parentAlpha,
               const Rect& clip) {
        if (!object.IsActiveSelf()) {
            return;
        }
        const Rect& r = object.rect;
        const Vector3& s = object.localScale;
        if (s.x == 0 || s.y == 0) {
            return;  // scaled to nothing, children included
        }
        const float cx = r.width / 2;
        const float cy = r.height / 2;
        // The same map as CanvasTransformOf, but built on the parent's finished result instead of
        // climbing the ancestors again. The two must stay in step, or things are drawn away from
        // where CanvasRectOf places them. With x 10, width 100 and scale 0.5 the offset is 10 + 50
        // - 25 = 35, so the rect spans 35 to 85 and keeps its centre at 60.
        const CanvasTransform own{{s.x, s.y},
                                  {r.x + object.localPosition.x + cx - s.x * cx,
                                   r.y + object.localPosition.y + cy - s.y * cy}};
        const CanvasTransform t = parent.Then(own);
        const Vector2 a = t.Apply({0, 0});
        const Vector2 b = t.Apply({r.width, r.height});
        // A negative scale swaps the corners; min and abs bring back a positive size.
        const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y)};
        float alpha = parentAlpha;
        const ScrollView* scroll = nullptr;
        // A pass of its own, ahead of drawing, so that a group fades its object's components
        // wherever it stands among them. Several groups multiply: 0.5 and 0.5 give 0.25.
        for (const auto& component : object.GetComponents()) {
            if (const auto* group = dynamic_cast<const AlphaGroup*>(component.get());
                group != nullptr && group->enabled) {
                alpha *= Clamp01(group->alpha);
            } else if (const auto* sv = dynamic_cast<const ScrollView*>(component.get());
                       sv != nullptr && sv->enabled && sv->clip) {
                scroll = sv;
            }
        }
        // Alpha only shrinks on the way down, so nothing below could show either. Leaving before
        // PushClip is added keeps pushes and pops paired.
        if (alpha <= 0) {
            return;
        }
        // Culls only this object's own images and texts. Children are still visited, as they may
        // lie outside their parent's rect.
        const bool visible = rect.width > 0 && rect.height > 0 && Overlaps(rect, clip);
        for (const auto& component : object.GetComponents()) {
            const Component* c = component.get();
            if (!c->enabled || c->IsPendingDestroy()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(c)) {
                if (visible) {
                    AddShape(object, *image, rect,
                             std::min(std::abs(t.scale.x), std::abs(t.scale.y)), alpha);
                }
            } else if (const auto* label = dynamic_cast<const TextLabel*>(c)) {
                if (visible && !label->text.empty()) {
                    AddText(object, *label, rect, std::abs(t.scale.y), alpha);
                }
            } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(c)) {
                // Not held to `visible`, because particles can be away from the object's rect.
                AddDots(object, *effect, t, rect, alpha);
            }
        }
        Rect innerClip = clip;
        // Pushed after the object's own drawing, so its clip applies to the children alone. The
        // clip is already cut to the enclosing one, so a nested view cannot show more than the
        // view around it.
        if (scroll != nullptr) {
            innerClip = Intersect(clip, rect);
            DrawCommand push;
            push.kind = DrawCommand::Kind::PushClip;
            push.object = &object;
            push.clip = innerClip;
            out_.push_back(std::move(push));
        }
        // With an empty clip the children are skipped, but the push above still gets its pop
        // below.
        if (innerClip.width > 0 && innerClip.height > 0) {
            for (const auto& child : object.GetChildren()) {
                Visit(*child, t, alpha, innerClip);
            }
        }
        if (scroll != nullptr) {
            DrawCommand pop;
            pop.kind = DrawCommand::Kind::PopClip;
            pop.object = &object;
            out_.push_back(std::move(pop));
        }
    }

private:
    void AddShape(const SceneObject& object, const Image& image, const Rect& rect, float scale,
                  float alpha) {
        const float a = alpha * Clamp01(image.alpha);
        const Color top = image.color.WithAlphaScaled(a);
        const Color bottom = image.gradientBottom ? image.gradientBottom->WithAlphaScaled(a) : top;
        // One end of the gradient that is not transparent is enough to keep the shape.
        if ((top.a == 0 && bottom.a == 0) || image.GetFillAmount() <= 0) {
            return;
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Shape;
        cmd.object = &object;
        ShapeCommand& s = cmd.shape;
        s.rect = rect;
        s.top = top;
        s.bottom = bottom;
        s.shape = image.shape;
        // `scale` is the smaller of the two axis scales, so at 2 by 0.5 a radius of 20 becomes 10.
        s.cornerRadius = std::max(0.0f, image.cornerRadius * scale);
        s.fillAmount = image.GetFillAmount();
        s.fillMethod = image.fillMethod;
        s.fillFromEnd = image.fillFromEnd;
        s.sprite = image.sprite;
        out_.push_back(std::move(cmd));
    }

    void AddText(const SceneObject& object, const TextLabel& label, const Rect& rect, float scale,
                 float alpha) {
        const float a = alpha * Clamp01(label.alpha);
        const Color color = label.color.WithAlphaScaled(a);
        // Follows the vertical scale and the player's text size: 40 at scale 0.5 and text scale
        // 1.5 gives 30.
        const float size = label.fontSize * scale * textScale_;
        // Written as a negated test so that a NaN size is dropped too; `size < 1` would let it
        // through.
        if (color.a == 0 || !(size >= 1)) {
            return;
        }
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.object = &object;
        TextCommand& t = cmd.text;
        t.rect = rect;
        t.text = label.text;
        t.fontSize = size;
        t.color = color;
        t.alpha = a;
        t.align = label.align;
        t.verticalAlign = label.verticalAlign;
        t.wrap = label.wrap;
        t.bold = label.bold;
        // Text grown by the player's text size shrinks back into its rect
        // rather than spill over its neighbours.
        t.grown = textScale_ > 1;
        t.shrinkToFit = label.shrinkToFit || t.grown;
        out_.push_back(std::move(cmd));
    }

    // Particle positions are offsets from the centre of the drawn rect. They take the signed
    // scale, so a mirrored object mirrors its particles: offset 10 at scale -2 lands 20 to the
    // left. The dot size takes the smaller scale without its sign and stays positive.
    void AddDots(const SceneObject& object, const ParticleEffect& effect, const CanvasTransform& t,
                 const Rect& rect, float alpha) {
        const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        const float scale = std::min(std::abs(t.scale.x), std::abs(t.scale.y));
        for (const Particle& p : effect.GetParticles()) {
            // Age 1 of life 4 blends a quarter of the way to the end colour. A life of 0 would
            // divide by zero, so it takes the end colour outright.
            const Color color =
                Color::Lerp(effect.startColor, effect.endColor, p.life > 0 ? p.age / p.life : 1)
                    .WithAlphaScaled(alpha);
            if (color.a == 0 || p.size <= 0) {
                continue;
            }
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Dot;
            cmd.object = &object;
            cmd.dot = {{centre.x + p.position.x * t.scale.x, centre.y + p.position.y * t.scale.y},
                       p.size * scale,
                       color};
            out_.push_back(std::move(cmd));
        }
    }

    std::vector<DrawCommand>& out_;
    float textScale_ = 1;
};

}  // namespace

// Replaces whatever `out` held. Each root starts from the identity transform, full alpha and the
// whole canvas as clip, and later roots are drawn over earlier ones. The text scale is read once,
// so one list uses a single value throughout.
void BuildDrawList(const Scene& scene, std::vector<DrawCommand>& out) {
    out.clear();
    Walker walker(out, scene.GetRuntime().GetTextScale());
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    for (const auto& root : scene.GetRoots()) {
        walker.Visit(*root, {}, 1, canvas);
    }
}

}  // namespace Platform
