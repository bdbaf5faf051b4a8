// The built-in icons, drawn here from points and arcs (none is copied art).
#include "platform/sdl/Sprites.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace Platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using Contour = std::vector<Vector2>;

// An arc around (cx, cy) from angle a0 to a1 (degrees, 0 = right, clockwise on screen).
void Arc(Contour& out, float cx, float cy, float r, float a0, float a1, int steps = 24) {
    // Both ends are included, so this appends steps + 1 points joined by straight edges. With a1
    // below a0 the arc runs backwards. Points are added to what out already holds, so successive
    // calls chain into one contour.
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180;
        out.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
}

Contour Circle(float cx, float cy, float r) {
    Contour c;
    Arc(c, cx, cy, r, 0, 360, 32);
    // The last point, at 360 degrees, falls on the first one. Without it 32 distinct points
    // remain, and the contour closes by itself.
    c.pop_back();
    return c;
}

// Only sets the flag; the points get their opposite winding later, in Normalised.
SpriteContour Hole(Contour c) {
    return {std::move(c), true};
}

// Signed area by the shoelace sum. With y growing downwards, a contour that runs clockwise on
// screen comes out positive, as Box does.
float Area(const Contour& c) {
    float twice = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vector2& a = c[i];
        const Vector2& b = c[(i + 1) % c.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Outlines one way round, holes the other.
SpriteContours Normalised(SpriteContours sprite) {
    for (SpriteContour& c : sprite) {
        // Outlines end up with positive area and holes with negative. Circle yields a positive
        // one, so as a hole it is reversed; left alone, it would add to the winding of the outline
        // around it and be filled. Overlapping outlines need the same direction too, or they would
        // cancel out where they cross.
        if ((Area(c.points) < 0) != c.hole) {
            std::reverse(c.points.begin(), c.points.end());
        }
    }
    return sprite;
}

Contour Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A bar of width w from a to b.
Contour Bar(Vector2 a, Vector2 b, float w) {
    // (nx, ny) is the bar's normal at half its width, so a and b must differ or len is 0. From
    // (50, 50) to (50, 22) with w = 8, it is (4, 0) and the sides lie at x = 54 and x = 46.
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * w / 2;
    const float ny = dx / len * w / 2;
    return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

SpriteContours Star() {
    Contour c;
    // Tips and notches alternate every 36 degrees, starting straight up: i = 0 gives (50, 6).
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 48.0f : 20.0f;
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
        c.push_back({50 + std::cos(a) * r, 54 + std::sin(a) * r});
    }
    return {{c}};
}

SpriteContours Heart() {
    Contour c;
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 64;
        // The cube keeps the sine's sign, which gives the left and right halves. The curve's y
        // points up, hence the minus below: t = 0 gives the notch at (50, 32), t = pi the lower
        // tip near (50, 93.6).
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        c.push_back({50 + x * 2.8f, 46 - y * 2.8f});
    }
    return {{c}};
}

SpriteContours Drop() {
    // The tip comes first; the edges from it to the arc's start and back from its end form the
    // straight sides.
    Contour c{{50, 4}};
    Arc(c, 50, 64, 32, -30, 210);
    return {{c}};
}

SpriteContours Gear() {
    Contour teeth;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float base = 360.0f / kTeeth * static_cast<float>(i);
        // Each tooth takes 45 degrees. For the first, the tip spans -9 to 9 and the valley 16 to
        // 29; the next tip starts at 36, so both flanks slope over 7 degrees.
        Arc(teeth, 50, 50, 46, base - 9, base + 9, 3);
        Arc(teeth, 50, 50, 34, base + 16, base + 360.0f / kTeeth - 16, 4);
    }
    return {{teeth}, Hole(Circle(50, 50, 15))};
}

SpriteContours Lock() {
    Contour shackle;
    // Out along the outer arc and back along the inner one, making a single band. Its ends stop at
    // y = 40, so the two small boxes carry it down into the body, which starts at 44.
    Arc(shackle, 50, 40, 26, 180, 360, 16);
    Arc(shackle, 50, 40, 16, 360, 180, 16);
    return {{Box(18, 44, 82, 94)}, {shackle}, {Box(24, 40, 34, 46)}, {Box(66, 40, 76, 46)}};
}

// The hands lie inside the hole, where the winding is 1 - 1 = 0; a hand adds 1 and is filled
// again.
SpriteContours Clock() {
    return {{Circle(50, 50, 46)},
            Hole(Circle(50, 50, 37)),
            {Bar({50, 50}, {50, 22}, 8)},
            {Bar({50, 50}, {70, 58}, 8)}};
}

const std::map<std::string, SpriteContours, std::less<>>& Table() {
    // Built on the first call and not changed afterwards, so pointers into it stay valid.
    // std::less<> lets find take a string_view without making a string.
    static const std::map<std::string, SpriteContours, std::less<>> table = [] {
        std::map<std::string, SpriteContours, std::less<>> t{
            {"diamond", {{{{26, 12}, {74, 12}, {96, 38}, {50, 92}, {4, 38}}}}},
            {"drop", Drop()},
            {"bolt", {{{{58, 2}, {18, 56}, {44, 56}, {34, 98}, {82, 40}, {56, 40}, {68, 2}}}}},
            {"heart", Heart()},
            {"star", Star()},
            {"plus", {{Box(40, 8, 60, 92)}, {Box(8, 40, 92, 60)}}},
            {"close", {{Bar({14, 14}, {86, 86}, 18)}, {Bar({86, 14}, {14, 86}, 18)}}},
            {"check", {{{{6, 52}, {20, 38}, {40, 58}, {80, 16}, {94, 30}, {40, 86}}}}},
            {"play", {{{{22, 8}, {88, 50}, {22, 92}}}}},
            {"warning", {{{{50, 4}, {97, 92}, {3, 92}}}}},
            {"lock", Lock()},
            {"gear", Gear()},
            {"arrowUp", {{{{50, 6}, {92, 50}, {64, 50}, {64, 94}, {36, 94}, {36, 50}, {8, 50}}}}},
            {"arrowDown", {{{{36, 6}, {64, 6}, {64, 50}, {92, 50}, {50, 94}, {8, 50}, {36, 50}}}}},
            {"dumbbell",
             {{Box(4, 34, 14, 66)},
              {Box(14, 22, 28, 78)},
              {Box(28, 44, 72, 56)},
              {Box(72, 22, 86, 78)},
              {Box(86, 34, 96, 66)}}},
            {"clock", Clock()},
        };
        // Winding is settled here for the whole table, so the shapes above may list their points
        // in either direction.
        for (auto& [name, sprite] : t) {
            sprite = Normalised(std::move(sprite));
        }
        return t;
    }();
    return table;
}

}  // namespace

const SpriteContours* FindSprite(std::string_view id) {
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Platform
