// Offscreen frame time of a full-size screen: ~150 shapes of every kind and
// ~30 labels drawn by the software renderer into a 1080×1920 surface.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Runtime.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/SceneRenderer.hpp"

namespace {

using Platform::Color;
using Platform::ImageShape;

// A main screen's worth of objects: a gradient backdrop, a top bar of
// counters, a grid of exercise cards with bars, icons and prices, a bottom row
// of round buttons.
struct ScreenScene {
    Platform::Runtime runtime;
    // Members are initialised in declaration order, so runtime has to stay above scene, whose
    // initialiser calls it.
    Platform::Scene& scene = runtime.NewScene("bench");
    // Points at the label of the first pill, which the ticking-counter benchmark rewrites before
    // each frame.
    Platform::TextLabel* counter = nullptr;
    int shapes = 0;
    int texts = 0;

    // Adds a child with one image and counts it. The running count also makes the name unique, and
    // it drives the filler loop at the end of the constructor, so shapes created any other way
    // must raise it by hand.
    Platform::SceneObject& Shape(Platform::SceneObject& parent, Platform::Rect rect,
                                 std::uint32_t rgba, ImageShape shape = ImageShape::Rect) {
        Platform::SceneObject& o = parent.CreateChild("s" + std::to_string(shapes++));
        o.rect = rect;
        auto& image = o.AddComponent<Platform::Image>();
        image.color = Color::FromRgba(rgba);
        image.shape = shape;
        // Only rounded rectangles get a radius; the other kinds keep 0.
        image.cornerRadius = shape == ImageShape::RoundedRect ? 24 : 0;
        return o;
    }
    Platform::TextLabel& Text(Platform::SceneObject& parent, Platform::Rect rect, std::string text,
                              float size) {
        Platform::SceneObject& o = parent.CreateChild("t" + std::to_string(texts++));
        o.rect = rect;
        auto& label = o.AddComponent<Platform::TextLabel>();
        label.text = std::move(text);
        label.fontSize = size;
        return label;
    }

    ScreenScene() {
        Platform::SceneObject& root = scene.CreateObject("Screen");
        root.rect = {0, 0, 1080, 1920};
        auto& back = root.AddComponent<Platform::Image>();
        back.color = Color::FromRgba(0x1E2A44FF);
        back.gradientBottom = Color::FromRgba(0x0B0F1AFF);
        // The backdrop is built without Shape, so it is counted here.
        ++shapes;
        Platform::SceneObject& top = Shape(root, {0, 0, 1080, 220}, 0x00000080);
        // Pills start at x = 20, 370 and 720; the last ends at 720 + 330 = 1050, inside the 1080
        // width.
        for (int i = 0; i < 3; ++i) {
            Platform::SceneObject& pill =
                Shape(top, {20.0f + i * 350, 60, 330, 110}, 0x2B3A5CFF, ImageShape::RoundedRect);
            Shape(pill, {10, 15, 80, 80}, 0xFFD400FF, ImageShape::Ellipse);
            Platform::TextLabel& t = Text(pill, {100, 0, 220, 110}, "12.34K", 48);
            if (counter == nullptr) {
                counter = &t;
            }
        }
        // Eighteen cards of six shapes each make 108 of the total. The last row starts at 260 + 5
        // * 230 = 1410 and ends at 1620, just where the filler ellipses begin.
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 3; ++col) {
                Platform::SceneObject& card =
                    Shape(root, {30.0f + col * 345, 260.0f + row * 230, 330, 210}, 0x34466EFF,
                          ImageShape::RoundedRect);
                Shape(card, {15, 15, 90, 90}, 0x5AC8FAFF, ImageShape::Ellipse);
                Shape(card, {115, 25, 200, 20}, 0x223055FF);
                Platform::Image* fill =
                    Shape(card, {115, 25, 200, 20}, 0x4CD964FF).GetComponent<Platform::Image>();
                // The fill runs from 0.2 on the first card to 0.2 + 0.1 * 7 = 0.9 on the last, so
                // the bars are cut at different widths and stay below full.
                fill->SetFillAmount(0.2f + 0.1f * static_cast<float>(col + row));
                Shape(card, {115, 60, 200, 40}, 0x2E7D32FF, ImageShape::RoundedRect);
                Shape(card, {15, 120, 300, 70}, 0x00000040, ImageShape::RoundedRect);
                // Every second card is labelled, giving nine texts from "Lv 1" to "Lv 17".
                if ((row * 3 + col) % 2 == 0) {
                    Text(card, {15, 120, 300, 70}, "Lv " + std::to_string(row * 3 + col + 1), 36);
                }
            }
        }
        for (int i = 0; i < 5; ++i) {
            Platform::SceneObject& button =
                Shape(root, {40.0f + i * 205, 1700, 180, 180}, 0xFF9500FF, ImageShape::Ellipse);
            Shape(button, {50, 50, 80, 80}, 0xFFFFFFFF, ImageShape::RoundedRect);
            Text(button, {0, 130, 180, 50}, "Boost", 30);
        }
        // Tops the count up to exactly 150. The layout above yields 1 + 1 + 6 + 108 + 10 = 126, so
        // 24 ellipses are added; x repeats after ten, so some lie on top of others and have to be
        // blended.
        while (shapes < 150) {
            Shape(root, {static_cast<float>(shapes % 10) * 100, 1620, 60, 60}, 0xFFFFFF30,
                  ImageShape::Ellipse);
        }
        // The layout gives 3 + 9 + 5 = 17 labels, so 13 more are added, each one unit higher than
        // the last and all with the same string.
        while (texts < 30) {
            Text(root, {0, 1580.0f - static_cast<float>(texts), 1080, 40}, "Tap to train!", 32);
        }
        // Activation comes last, once the whole tree is in place.
        scene.Activate();
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    ScreenScene screen;
    // The vector outlives the iterations, so storage it has already grown can be reused, and its
    // size can be reported after the loop.
    std::vector<Platform::DrawCommand> commands;
    for (auto _ : state) {
        Platform::BuildDrawList(screen.scene, commands);
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["commands"] = static_cast<double>(commands.size());
    state.counters["shapes"] = screen.shapes;
    state.counters["texts"] = screen.texts;
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Text unchanged between frames: every label comes from the cache.
void BM_OffscreenFrame(benchmark::State& state) {
    ScreenScene screen;
    // The surface matches the root rectangle of 1080 by 1920, so the scene fills it one to one.
    Platform::OffscreenCanvas canvas(1080, 1920);
    if (!canvas.IsReady()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    for (auto _ : state) {
        canvas.Render(screen.scene);
    }
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

// One counter changes every frame, as the stamina label does while producing.
void BM_OffscreenFrameWithATickingCounter(benchmark::State& state) {
    ScreenScene screen;
    Platform::OffscreenCanvas canvas(1080, 1920);
    if (!canvas.IsReady()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // The value rises before each render, so the label shows "1", "2", "3" and so on: a string
        // not shown before, which a cached text cannot serve. The other labels stay the same, so
        // the difference from BM_OffscreenFrame is the price of one changed text.
        screen.counter->text = std::to_string(++value);
        canvas.Render(screen.scene);
    }
}
BENCHMARK(BM_OffscreenFrameWithATickingCounter)->Unit(benchmark::kMillisecond);

// The window's default size: the same screen into 540×960.
void BM_OffscreenFrameHalfSize(benchmark::State& state) {
    ScreenScene screen;
    // Both sides are halved, so the aspect ratio is kept with a quarter of the pixels.
    Platform::OffscreenCanvas canvas(540, 960);
    for (auto _ : state) {
        canvas.Render(screen.scene);
    }
}
BENCHMARK(BM_OffscreenFrameHalfSize)->Unit(benchmark::kMillisecond);

}  // namespace
