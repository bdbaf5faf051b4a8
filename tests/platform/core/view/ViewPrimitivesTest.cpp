// The smaller view primitives: colours and colour tags, particle effects
// that repeat with their seed and leave the game's draws alone, animator
// parameters, blend-shape weights and fill amounts at their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/TestComponents.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/Color.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/RichText.hpp"
#include "platform/core/view/SkinnedMesh.hpp"

namespace {

using namespace TestSupport;
using Platform::Color;

// Six digits mean an opaque colour, with alpha 255, and eight give the alpha last. Upper and lower
// case are read alike.
TEST(ViewColor, ParsesOnlyTheTwoHexForms) {
    EXPECT_EQ(Color::Parse("#90F682"), (Color{0x90, 0xF6, 0x82, 255}));
    EXPECT_EQ(Color::Parse("#90f68280"), (Color{0x90, 0xF6, 0x82, 0x80}));
    // Each text breaks the form in its own way, among them a missing "#", five, seven or nine
    // digits, and letters past F.
    for (const char* bad : {"", "90F682", "#90F68", "#90F6820", "#GGGGGG", "#90F682800"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
    EXPECT_EQ(Color::FromRgba(0x11223344).ToHex(), "#11223344");
    // Halfway from 0 to 255 is 127.5, and 128 is expected: the channel is rounded, not cut off.
    EXPECT_EQ(Color::Lerp(Platform::Colors::Black, Platform::Colors::White, 0.5f).r, 128);
}

TEST(ViewRichText, ColourTagsBecomeRunsAndBrokenTagsStayText) {
    const Color base = Platform::Colors::White;
    const Color green = *Color::Parse("#90F682");
    // The base colour is for the text outside the tag. The space before 30 stands inside the tag,
    // so it belongs to the green run and not to the one before it.
    const auto runs =
        Platform::ParseRichText("Do you want to <color=#90F682> 30</color> seconds", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (Platform::TextRun{"Do you want to ", base}));
    EXPECT_EQ(runs[1], (Platform::TextRun{" 30", green}));
    EXPECT_EQ(runs[2], (Platform::TextRun{" seconds", base}));
    // One tag inside another: both openings and both closings go, and the letters stay in order.
    EXPECT_EQ(Platform::StripRichText("a<color=#FF0000>b<color=#00FF00>c</color>d</color>e"),
              "abcde");
    // Not a tag: kept as written, and a stray close tag too.
    EXPECT_EQ(Platform::StripRichText("<color=red>x</color> 1 < 2"), "<color=red>x</color> 1 < 2");
}

// Also carries the animator, mesh and image tests below, which need nothing but a live scene.
class Particles : public SceneFixture {
protected:
    Particles() { scene.Activate(); }
    // Ten dots at once on Play, then 20 a second for half a second. Effects made here differ only
    // in their seed until a test changes them.
    Platform::ParticleEffect& Effect(std::uint64_t seed) {
        auto& e = scene.CreateObject("fx").AddComponent<Platform::ParticleEffect>();
        e.seed = seed;
        e.burst = 10;
        e.rate = 20;
        e.duration = 0.5f;
        return e;
    }
};

TEST_F(Particles, TheSameSeedThrowsTheSameDotsAndTheGameRandomIsUntouched) {
    auto& a = Effect(7);
    auto& b = Effect(7);
    auto& c = Effect(8);
    // Taken from a separate generator with seed 0, as a draw from the runtime's own would move it
    // on. The comparison at the end relies on the runtime starting from that same seed.
    const std::uint64_t before = Platform::Random(0).NextU64();
    a.Play();
    b.Play();
    c.Play();
    // Ten frames of 0.05 s make 0.5 s, exactly the duration set in Effect.
    for (int i = 0; i < 10; ++i) {
        runtime.Frame(0.05);
    }
    // The effects must agree in number before single dots are compared. Index 3 is in range thanks
    // to the burst of ten.
    ASSERT_EQ(a.GetParticles().size(), b.GetParticles().size());
    ASSERT_FALSE(a.GetParticles().empty());
    EXPECT_EQ(a.GetParticles()[3].position, b.GetParticles()[3].position);
    EXPECT_NE(a.GetParticles()[3].position, c.GetParticles()[3].position);
    EXPECT_EQ(runtime.GetRandom().NextU64(), before);  // the game's first draw is still first
    EXPECT_FALSE(a.IsPlaying());                       // its half second of emission is over
    // Two more seconds without new dots, longer than any of them lives.
    for (int i = 0; i < 40; ++i) {
        runtime.Frame(0.05);
    }
    EXPECT_FALSE(a.IsAlive());  // every dot has lived out its life
}

TEST_F(Particles, StopWithClearRemovesTheDotsAndTheCapHolds) {
    auto& e = Effect(1);
    // Both limits are set before Play, which throws the burst at once: the 50 dots are there
    // without a frame having run.
    e.burst = 1000;
    e.maxParticles = 50;
    e.Play();
    EXPECT_EQ(e.GetParticles().size(), 50u);
    e.Stop(true);
    EXPECT_TRUE(e.GetParticles().empty());
}

TEST_F(Particles, AnimatorParametersAreDataWithListeners) {
    auto& animator = scene.CreateObject("a").AddComponent<Platform::Animator>();
    std::vector<std::string> heard;
    // The token has to be kept, since the listener lives only as long as it does.
    auto listening = animator.AddListener(
        [&heard](Platform::Animator&, std::string_view name) { heard.emplace_back(name); });
    animator.SetTrigger("jump");
    animator.SetBool("run", true);
    animator.SetFloat("speed", 2.5f);
    EXPECT_TRUE(animator.ConsumeTrigger("jump"));
    EXPECT_FALSE(animator.ConsumeTrigger("jump"));  // taken once
    EXPECT_TRUE(animator.GetBool("run"));
    EXPECT_FALSE(animator.GetBool("never"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    // One entry for each Set call, in order. The reads and both ConsumeTrigger calls came before
    // this line and added nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"jump", "run", "speed"}));
    listening.Reset();  // the token's end ends the listening
    animator.SetBool("run", false);
    EXPECT_EQ(heard.size(), 3u);
    // State time runs with the speed: 0.25 s at speed 2 gives 0.5. The same frame after Pause adds
    // nothing.
    animator.speed = 2;
    runtime.Frame(0.25);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    animator.Pause();
    runtime.Frame(0.25);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
}

TEST_F(Particles, WeightsAndFillsStayInTheirRanges) {
    Platform::SceneObject& body = scene.CreateObject("body");
    Platform::SceneObject& arm = body.CreateChild("Arm");
    arm.rect = {10, 10, 100, 20};
    auto& mesh = body.AddComponent<Platform::SkinnedMesh>();
    // A shape is its name, its starting weight and its targets, each a path below the mesh's
    // object with the delta for full weight.
    mesh.shapes = {{"muscle", 0, {{"Arm", {0, 0, 50, 10}}}}};
    // 250 is held at 100, so the whole delta counts: width 100 + 50 = 150, height 20 + 10 = 30.
    mesh.SetBlendShapeWeight("muscle", 250);
    EXPECT_EQ(mesh.GetBlendShapeWeight(0), 100);
    EXPECT_EQ(arm.rect, (Platform::Rect{10, 10, 150, 30}));
    // NaN compares false with every number, so a plain range check could let it through. Here it
    // acts as weight 0 and the arm returns to its first rect.
    mesh.SetBlendShapeWeight(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(arm.rect, (Platform::Rect{10, 10, 100, 20}));
    CapturedLog logged;
    mesh.SetBlendShapeWeight("fat", 10);
    mesh.SetBlendShapeWeight("fat", 20);
    EXPECT_EQ(logged.entries.size(), 1u);  // an unknown name is told once
    mesh.SetBlendShapeWeight(9, 10);       // an unknown index is ignored

    auto& bar = scene.CreateObject("bar").AddComponent<Platform::Image>();
    bar.SetFillAmount(-1);
    EXPECT_EQ(bar.GetFillAmount(), 0);
    // NaN must not be kept either: 0 is read back, and the next normal value still works.
    bar.SetFillAmount(std::nanf(""));
    EXPECT_EQ(bar.GetFillAmount(), 0);
    bar.SetFillAmount(0.4f);
    EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.4f);
}

}  // namespace
