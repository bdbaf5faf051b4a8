// The software renderer without a display: known shapes land on known pixels
// in known colours, the canvas is letterboxed, text is drawn, and the PNG is
// written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "platform/core/TestComponents.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/SceneRenderer.hpp"

namespace {

using namespace TestSupport;
using Platform::Color;

// These tests render a scene through OffscreenCanvas and compare single pixels read back with
// colours worked out by hand. The fixture supplies a scene, and Box puts one Image into it and
// hands it back for further changes. Images made later are drawn over earlier ones, so the tests
// make a black "Back" over the whole 1080 by 1920 canvas first, which gives probes beside a shape
// a known colour. Pixels show the last Render, so a change to a component is seen only after
// rendering again.
class Offscreen : public SceneFixture {
protected:
    Offscreen() {
        // No display: nothing here may need one.
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        scene.Activate();
    }

    // The colour is packed as red, green, blue, alpha from the high byte down: 0x0000FF80 is blue
    // at alpha 128. The reference returned is to the component inside the scene, so a test can set
    // shape, fill or sprite on it before rendering.
    Platform::Image& Box(const std::string& name, Platform::Rect rect, std::uint32_t rgba) {
        Platform::SceneObject& o = scene.CreateObject(name);
        o.rect = rect;
        auto& image = o.AddComponent<Platform::Image>();
        image.color = Color::FromRgba(rgba);
        return image;
    }
};

TEST_F(Offscreen, ARectIsDrawnInItsColourAtItsPixels) {
    Box("Back", {0, 0, 1080, 1920}, 0x000000FF);
    Box("Red", {100, 200, 300, 100}, 0xFF0000FF);
    Box("HalfBlue", {100, 200, 150, 100}, 0x0000FF80);  // over the red's left half
    Platform::OffscreenCanvas canvas(1080, 1920);
    // A canvas that could not be set up says so through IsReady and Error; going on would only
    // compare meaningless pixels.
    ASSERT_TRUE(canvas.IsReady()) << canvas.Error();
    canvas.Render(scene);
    EXPECT_EQ(canvas.PixelAt(300, 250), (Color{255, 0, 0, 255}));
    // x 120 lies in the blue half (100 to 249), while 300 above is past it and stays pure red.
    // Alpha 0x80 is 128 of 255, so red falls to 255 × 127 / 255 = 127 and blue rises to 128; the
    // tolerance of 2 leaves room for rounding.
    const Color blended = canvas.PixelAt(120, 250);
    EXPECT_NEAR(blended.r, 127, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_EQ(canvas.PixelAt(99, 250), (Color{0, 0, 0, 255}));   // just outside
    EXPECT_EQ(canvas.PixelAt(400, 250), (Color{0, 0, 0, 255}));  // the right edge is outside
}

TEST_F(Offscreen, FillsGradientsEllipsesAndLetterboxing) {
    Box("Back", {0, 0, 1080, 1920}, 0x000000FF);
    auto& bar = Box("Bar", {0, 0, 1000, 100}, 0x00FF00FF);
    // A quarter of 1000 pixels fills x 0 to 249 from the left, so the probe at 200 is green and
    // the one at 300 shows the black behind.
    bar.SetFillAmount(0.25f);
    auto& sky = Box("Sky", {0, 200, 1080, 1000}, 0xFFFFFFFF);
    // The image's own colour is the top of the gradient and this one the bottom. The rect runs
    // from y 200 to 1200, so y 700 is halfway between white and black, near 128.
    sky.gradientBottom = Color::FromRgba(0x000000FF);
    auto& ball = Box("Ball", {0, 1300, 400, 400}, 0xFFFF00FF);
    ball.shape = Platform::ImageShape::Ellipse;
    Platform::OffscreenCanvas canvas(1080, 1920);
    canvas.Render(scene);
    EXPECT_EQ(canvas.PixelAt(200, 50).g, 255);
    EXPECT_EQ(canvas.PixelAt(300, 50).g, 0);  // past a quarter of the bar
    const int top = canvas.PixelAt(500, 210).r;
    const int middle = canvas.PixelAt(500, 700).r;
    const int bottom = canvas.PixelAt(500, 1190).r;
    EXPECT_GT(top, middle);
    EXPECT_GT(middle, bottom);
    EXPECT_NEAR(middle, 128, 8);
    EXPECT_EQ(canvas.PixelAt(200, 1500), (Color{255, 255, 0, 255}));  // the centre
    // The ellipse has its centre at (200, 1500) and a radius of 200. This probe is 190 away on
    // both axes, about 269 in all: inside the rect but outside the shape.
    EXPECT_EQ(canvas.PixelAt(10, 1310), (Color{0, 0, 0, 255}));       // outside, in the corner

    // A landscape target shows the portrait canvas centred between bars.
    Platform::OffscreenCanvas wide(400, 200);
    wide.Render(scene);
    // The height limits the scale: 200 / 1920, which makes the width 1080 × 200 / 1920 = 112.5.
    // That leaves bars of 143.75 on either side, so x 10 is bar and x 200 is the middle of the
    // canvas. The bar's colour differs from the black of "Back", so the two cannot be mistaken for
    // each other.
    const Platform::Viewport v = Platform::LetterboxViewport(400, 200);
    EXPECT_FLOAT_EQ(v.height, 200);
    EXPECT_FLOAT_EQ(v.width, 112.5f);
    EXPECT_EQ(wide.PixelAt(10, 100), (Color{16, 16, 20, 255}));  // the bar
    EXPECT_EQ(wide.PixelAt(200, 195), (Color{0, 0, 0, 255}));    // inside the canvas
    // ToCanvas goes from target pixels back to canvas units; the middle of the viewport's bottom
    // edge must come out as the middle of the canvas's bottom edge.
    const Platform::Vector2 p = v.ToCanvas({v.x + v.width / 2, v.y + v.height});
    EXPECT_FLOAT_EQ(p.x, 540);
    EXPECT_FLOAT_EQ(p.y, 1920);
}

TEST_F(Offscreen, SpritesAreIconsFittedIntoTheRectWithTheirHoles) {
    Box("Back", {0, 0, 1080, 1920}, 0x000000FF);
    Box("Gear", {100, 100, 400, 200}, 0xFFFFFFFF).sprite = "gear";  // a 200 square, centred
    Box("Plus", {600, 100, 200, 200}, 0x00FF00FF).sprite = "plus";
    Box("Odd", {100, 400, 200, 200}, 0xFF0000FF).sprite = "no such icon";
    Platform::OffscreenCanvas canvas(1080, 1920);
    canvas.Render(scene);
    // The fitted square spans x 200 to 400, so its centre is (300, 200), and the hole there must
    // let the black behind through. The probe at x 150 is within the rect but left of that square.
    EXPECT_EQ(canvas.PixelAt(300, 200), (Color{0, 0, 0, 255}));        // the gear's hole
    EXPECT_EQ(canvas.PixelAt(300, 130), (Color{255, 255, 255, 255}));  // its rim
    EXPECT_EQ(canvas.PixelAt(150, 200), (Color{0, 0, 0, 255}));        // beside the fitted square
    EXPECT_EQ(canvas.PixelAt(700, 200), (Color{0, 255, 0, 255}));      // where the bars cross
    EXPECT_EQ(canvas.PixelAt(620, 120), (Color{0, 0, 0, 255}));        // a corner of the plus
    EXPECT_EQ(canvas.PixelAt(105, 405), (Color{255, 0, 0, 255}));      // unknown: the plain rect
}

TEST_F(Offscreen, TextIsDrawnWithTheFontAndSavedAsPng) {
    Box("Back", {0, 0, 1080, 1920}, 0x000000FF);
    Platform::SceneObject& o = scene.CreateObject("Title");
    o.rect = {0, 0, 1080, 400};
    auto& label = o.AddComponent<Platform::TextLabel>();
    // The tag colours just the first four letters; the other four keep the label's own colour,
    // which the count of white pixels below relies on.
    label.text = "<color=#FF0000>MMMM</color>MMMM";
    label.fontSize = 200;
    label.bold = true;
    Platform::OffscreenCanvas canvas(1080, 1920);
    canvas.Render(scene);
    ASSERT_TRUE(canvas.Renderer().HasFonts());
    int red = 0;
    int white = 0;
    // One row through the middle of the 400 high rect is sampled at every second pixel. Counting
    // clear reds and clear whites avoids depending on exact glyph positions, and blended edge
    // pixels fall between the thresholds.
    for (int x = 0; x < 1080; x += 2) {
        const Color c = canvas.PixelAt(x, 200);
        red += c.r > 200 && c.g < 60 ? 1 : 0;
        white += c.r > 200 && c.g > 200 ? 1 : 0;
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
    // The label has not changed, so a second render must find its cached text; a count of 2 would
    // mean it was drawn and stored again.
    canvas.Render(scene);
    EXPECT_EQ(canvas.Renderer().CachedTextCount(), 1u);  // drawn once, reused

    // Too wide for its rect: spills out, unless it may shrink to fit.
    Platform::SceneObject& price = scene.CreateObject("Price");
    price.rect = {400, 1000, 280, 200};
    auto& priceLabel = price.AddComponent<Platform::TextLabel>();
    priceLabel.text = "888.88K";
    priceLabel.fontSize = 150;
    // The rect covers x 400 to 680, so these four columns stand 50 and 100 pixels beyond its
    // sides. The canvas is captured by reference, so each call counts ink in the latest render.
    const auto inkOutside = [&canvas] {
        int ink = 0;
        for (int y = 1000; y < 1200; y += 2) {
            for (int x : {300, 350, 730, 780}) {
                ink += canvas.PixelAt(x, y).r > 100 ? 1 : 0;
            }
        }
        return ink;
    };
    canvas.Render(scene);
    EXPECT_GT(inkOutside(), 0);
    // Only this flag changes, not the text or the font size, so the render below also fails if the
    // wide text is reused from the cache.
    priceLabel.shrinkToFit = true;
    canvas.Render(scene);
    EXPECT_EQ(inkOutside(), 0);

    std::string pattern = (std::filesystem::temp_directory_path() / "brawnex-png-XXXXXX");
    // mkdtemp replaces the trailing XXXXXX in place, which is why it gets the string's own buffer;
    // from here on pattern names the new folder.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "shot.png";
    std::string error;
    ASSERT_TRUE(canvas.SavePng(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    // The folder "missing" does not exist and SavePng does not make it: it returns false and puts
    // the reason in error.
    EXPECT_FALSE(canvas.SavePng(std::filesystem::path(pattern) / "missing" / "shot.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    std::filesystem::remove_all(pattern);
}

}  // namespace

namespace {

// What is under an opaque rect is skipped only where the rect hides it whole:
// every way of peeking out still shows the shape beneath.
class Covered : public Offscreen {};

// Each case lays a blue shape under a red rect, alters the red one through occluder, and probes
// one pixel. Apart from the first, every case has a reason for blue to remain visible there, so
// skipping the covered shape too eagerly fails by the case's name.
TEST_F(Covered, AShapeShowsWhereverTheRectAboveLeavesItVisible) {
    struct Case {
        const char* name;
        Platform::Rect under;
        std::function<void(Platform::Image&)> occluder;  // of the rect {200, 200, 400, 400}
        int x, y;                                        // the probe pixel
        bool underShows;                                 // blue there
    };
    // "Two pixels out" ends at 300 + 302 = 602 while the red rect ends at 600, so just columns 600
    // and 601 stick out and 601 is probed. In the two "out above" cases the probes at y 63 and 190
    // both lie over the red rect's top edge at 200.
    const Case cases[] = {
        {"hidden whole", {250, 250, 100, 100}, [](Platform::Image&) {}, 300, 300, false},
        {"two pixels out on the right",
         {300, 300, 302, 100},
         [](Platform::Image&) {},
         601,
         350,
         true},
        {"in a rounded corner",
         {200, 200, 20, 20},
         [](Platform::Image& i) {
             // With a radius of 60 the corner's arc is centred on (260, 260). The probe at (203,
             // 203) is 57 away on both axes, about 81 in all, so it is outside the red shape
             // though inside its rect.
             i.shape = Platform::ImageShape::RoundedRect;
             i.cornerRadius = 60;
         },
         203,
         203,
         true},
        {"through a translucent rect",
         {250, 250, 100, 100},
         [](Platform::Image& i) { i.color = Color::FromRgba(0xFF000080); },
         300,
         300,
         true},
        {"past a half fill",
         {500, 250, 50, 50},
         [](Platform::Image& i) { i.SetFillAmount(0.5f); },
         520,
         270,
         true},
        {"under an ellipse's edge",
         {200, 200, 20, 20},
         [](Platform::Image& i) { i.shape = Platform::ImageShape::Ellipse; },
         203,
         203,
         true},
        {"out above, in the first band",
         {250, 60, 100, 300},
         [](Platform::Image&) {},
         300,
         63,
         true},
        {"out above, in a later band",
         {250, 60, 100, 300},
         [](Platform::Image&) {},
         300,
         190,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Image& back = Box("Back", {0, 0, 1080, 1920}, 0x000000FF);
        Platform::Image& under = Box("Under", c.under, 0x0000FFFF);
        Platform::Image& above = Box("Above", {200, 200, 400, 400}, 0xFF0000FF);
        c.occluder(above);
        Platform::OffscreenCanvas canvas(1080, 1920);
        canvas.Render(scene);
        const Color probe = canvas.PixelAt(c.x, c.y);
        // The cases share one scene, so without this the shapes of earlier cases would still take
        // part in later renders. The probe is already copied by then.
        for (Platform::Image* image : {&back, &under, &above}) {
            image->GetSceneObject().SetActive(false);  // out of the next case's picture
        }
        // Hidden blue reads 0, blue under the half translucent red about 127, and uncovered blue
        // 255, so 60 parts hidden from showing in every case.
        EXPECT_EQ(probe.b > 60, c.underShows)
            << int{probe.r} << "," << int{probe.g} << "," << int{probe.b};
    }
}

}  // namespace
