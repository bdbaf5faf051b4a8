// Paths walked by length, and moving an object's centre to a place on the canvas.
#include <gtest/gtest.h>

#include "platform/core/TestComponents.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/PathCurve.hpp"

namespace {

using Platform::PathCurve;
using Platform::Vector2;

// Checks that a path maps a fraction to a point by distance travelled, with straight or smooth
// legs, and that a canvas point can be turned into an object's local position. The second part
// needs the result stored in localPosition before the centre is read back.
TEST(PathCurve, EqualFractionsAreEqualDistancesAlongThePath) {
    // An L: 300 right then 100 down, 400 long.
    const PathCurve path({{0, 0}, {300, 0}, {300, 100}});
    EXPECT_FLOAT_EQ(path.Length(), 400);
    EXPECT_EQ(path.PointAt(0), (Vector2{0, 0}));
    EXPECT_EQ(path.PointAt(0.5f), (Vector2{200, 0}));
    // 0.875 × 400 = 350, which is the whole first leg and 50 of the second.
    EXPECT_EQ(path.PointAt(0.875f), (Vector2{300, 50}));
    EXPECT_EQ(path.PointAt(1), (Vector2{300, 100}));
    EXPECT_EQ(path.PointAt(7), (Vector2{300, 100}));  // clamped
    // Paths without length have nothing to divide by: no points give the origin, and one or
    // repeated points give that point.
    EXPECT_EQ(PathCurve().PointAt(0.5f), (Vector2{0, 0}));
    EXPECT_EQ(PathCurve({{5, 6}}).PointAt(0.5f), (Vector2{5, 6}));
    EXPECT_EQ(PathCurve({{5, 6}, {5, 6}}).PointAt(0.5f), (Vector2{5, 6}));
}

TEST(PathCurve, ASmoothPathPassesThroughItsPointsAndBendsBetween) {
    const PathCurve path({{0, 0}, {100, 100}, {200, 0}}, true);
    EXPECT_EQ(path.PointAt(0), (Vector2{0, 0}));
    EXPECT_EQ(path.PointAt(1), (Vector2{200, 0}));
    // A straight leg is 100 × √2, about 141.4.
    EXPECT_GT(path.Length(), 2 * 141.0f);  // longer than the straight legs: it bulges
    const Vector2 middle = path.PointAt(0.5f);
    EXPECT_NEAR(middle.x, 100, 1);
    EXPECT_NEAR(middle.y, 100, 1);
}

class CanvasPlaces : public TestSupport::SceneFixture {};

TEST_F(CanvasPlaces, BecomeTheLocalPositionThatCentresThere) {
    Platform::SceneObject& panel = scene.CreateObject("Panel");
    panel.rect = {100, 100, 400, 400};
    panel.localScale = {2, 2, 1};
    Platform::SceneObject& coin = panel.CreateChild("Coin");
    coin.rect = {0, 0, 50, 50};
    coin.localPosition = {0, 0, 3};
    // The parent is scaled by 2 and offset, so both must be undone; z is carried over from the
    // coin.
    const Platform::Vector3 local = Platform::LocalPositionForCanvasCentre(coin, {540, 960});
    coin.localPosition = local;
    EXPECT_EQ(Platform::CanvasCentreOf(coin), (Vector2{540, 960}));
    EXPECT_EQ(local.z, 3);
}

}  // namespace
