// UI layout files: a good tree becomes scene objects with their components
// and tweens; every kind of bad file is refused whole, naming file and key.
#include <gtest/gtest.h>

#include "platform/core/Button.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/TestComponents.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/ParticleEffect.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/core/view/SkinnedMesh.hpp"
#include "platform/core/view/TweenScheduler.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace {

using namespace TestSupport;
using Platform::SceneObject;

// The tests below read exact numbers out of this tree, so a change here needs the matching change
// there. The rects are x, y, width, height. "Popup" is the one object that starts inactive, and
// "Body" the one whose mesh moves a child, which is why its "Belly" is never found at the rect
// written here.
constexpr const char* kGood = R"({
  "name": "Play", "rect": [0, 0, 1080, 1920],
  "image": {"color": "#102030", "gradient": "#000000CC"},
  "children": [
    {"name": "Top", "rect": [0, 0, 1080, 200], "alpha": 0.5, "children": [
      {"name": "Stamina", "rect": [40, 40, 400, 120],
       "text": {"text": "12.5K", "size": 64, "color": "#FFD400", "align": "left", "bold": true, "fit": true}},
      {"name": "Bar", "rect": [500, 60, 500, 40],
       "image": {"shape": "rounded", "radius": 20, "fill": 0.25, "fillMethod": "horizontal"}}
    ]},
    {"name": "Upgrade", "rect": [100, 1500, 880, 200], "button": "TreadmillUpdated",
     "image": {"color": "#2E7D32"}, "interactable": false,
     "tweens": [{"id": "out", "kind": "scale", "from": 0, "to": 1, "duration": 0.3,
                 "ease": "outBack", "time": "real"},
                {"id": "pulse", "kind": "scale", "from": 0.9, "to": 1.2, "loops": 0,
                 "loop": "yoyo", "rest": 1.1}]},
    {"name": "Popup", "active": false, "rect": [90, 400, 900, 1000],
     "animator": {"ids": ["out"], "bools": {"open": true}, "floats": {"speed": 1.5}},
     "particle": {"burst": 5, "seed": 9},
     "children": [{"name": "List", "rect": [0, 0, 900, 600],
                   "scroll": {"content": "Content"},
                   "children": [{"name": "Content", "rect": [0, 0, 900, 1800]}]}]},
    {"name": "Body", "rect": [300, 300, 480, 900],
     "mesh": {"shapes": [{"name": "fat", "weight": 50,
                          "targets": [{"path": "Belly", "delta": [-40, 0, 80, 0]}]}]},
     "children": [{"name": "Belly", "rect": [100, 300, 280, 300], "image": {"shape": "ellipse"}}]}
  ]
})";

// Base of both parameterised fixtures further down, so good and bad documents are built in the
// same way and under the same file name.
class UiLayoutLoad : public SceneFixture {
protected:
    // Active before any load, so the tree is built into a live scene and the tweens and animators
    // of its active objects can be restarted straight away.
    UiLayoutLoad() { scene.Activate(); }
    // The file name here is only a label: the text comes from the argument and nothing is read
    // from disk. Errors start with this label, which is why the rows below leave it out.
    Platform::UiLayoutResult Load(std::string_view json) {
        return Platform::BuildUiLayout(scene, json, "ui/test.json", nullptr, hooks);
    }
    // Handed over on each Load, so a test has to fill it in before calling that. The error tests
    // leave it as it is.
    Platform::UiLayoutHooks hooks;
};

TEST_F(UiLayoutLoad, AGoodTreeBecomesObjectsInFileOrderWithTheirComponents) {
    std::vector<std::string> buttons;
    // Called while the layout is being built, and the Button must already be on the object by
    // then. A failing ASSERT leaves only this lambda, not the test, but the name is then not
    // recorded and the comparison of the list below fails too.
    hooks.onButton = [&buttons](SceneObject& object, const std::string& name) {
        ASSERT_NE(object.GetComponent<Platform::Button>(), nullptr);
        buttons.push_back(object.name + "=" + name);
    };
    const auto result = Load(kGood);
    // Stops here on an error, because the value read on the next line exists only on success.
    ASSERT_TRUE(result.ok()) << result.error().Text();
    SceneObject& root = *result.value();
    // Top, Upgrade, Popup and Body. The count is asserted first so that the indexes 0 and 3 below
    // stay in range.
    ASSERT_EQ(root.GetChildren().size(), 4u);
    EXPECT_EQ(root.GetChildren()[0]->name, "Top");
    EXPECT_EQ(root.GetChildren()[3]->name, "Body");
    // Comparing the whole list also proves that the hook ran once only, for the single object with
    // a "button" key.
    EXPECT_EQ(buttons, std::vector<std::string>{"Upgrade=TreadmillUpdated"});

    const auto* bg = root.GetComponent<Platform::Image>();
    ASSERT_NE(bg, nullptr);
    // Six hex digits carry no alpha, so "#102030" is read as opaque and ends in FF. The gradient
    // has eight digits and keeps its own CC.
    EXPECT_EQ(bg->color, Platform::Color::FromRgba(0x102030FF));
    EXPECT_EQ(bg->gradientBottom, Platform::Color::FromRgba(0x000000CC));

    SceneObject* stamina = Platform::FindPath(root, "Top/Stamina");
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(stamina->rect, (Platform::Rect{40, 40, 400, 120}));
    const auto* label = stamina->GetComponent<Platform::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "12.5K");
    EXPECT_EQ(label->fontSize, 64);
    EXPECT_EQ(label->align, Platform::TextAlign::Left);
    EXPECT_TRUE(label->bold);
    EXPECT_TRUE(label->shrinkToFit);
    // Stamina has no "alpha" of its own: the 0.5 comes down from its parent, Top.
    EXPECT_FLOAT_EQ(Platform::InheritedAlpha(*stamina), 0.5f);
    EXPECT_FLOAT_EQ(
        Platform::FindPath(root, "Top/Bar")->GetComponent<Platform::Image>()->GetFillAmount(),
        0.25f);

    SceneObject* upgrade = Platform::FindPath(root, "Upgrade");
    EXPECT_FALSE(upgrade->GetComponent<Platform::Button>()->interactable);
    // A known scale first, so the 0 seen after the restart can come only from the "from" of the
    // "out" tween.
    upgrade->localScale = {1, 1, 1};
    // Restart gives back how many things it started under that id: one here, as only one of the
    // two tweens on Upgrade is called "out".
    EXPECT_EQ(scene.GetAnimations().Restart(*upgrade, "out"), 1u);
    EXPECT_EQ(upgrade->localScale.x, 0);  // the "out" tween grows it from nothing
    const Platform::Tween* pulse = scene.GetTweens().Find(*upgrade, "pulse");
    ASSERT_NE(pulse, nullptr);
    ASSERT_TRUE(pulse->Spec().rest.has_value());  // where it holds with motion reduced
    // "rest" is a single number in the file but a vector in the tween: 1.1 goes to x, while z
    // stays at 1.
    EXPECT_FLOAT_EQ(pulse->Spec().rest->x, 1.1f);
    EXPECT_FLOAT_EQ(pulse->Spec().rest->z, 1);

    SceneObject* popup = Platform::FindPath(root, "Popup");
    EXPECT_FALSE(popup->IsActiveSelf());
    auto* animator = popup->GetComponent<Platform::Animator>();
    // The bools and floats of the file can be read while the popup is still inactive, so they do
    // not wait for the component to wake.
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    auto* scroll = Platform::FindPath(root, "Popup/List")->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // The same object, not just an equal name: the text in "scroll.content" has been turned into
    // the child it names.
    EXPECT_EQ(scroll->GetContent(), Platform::FindPath(root, "Popup/List/Content"));
    // An inactive object's components wake when it is shown, with the
    // animator then reachable under its id.
    EXPECT_EQ(scene.GetAnimations().Restart(*popup, "out"), 0u);
    popup->SetActive(true);
    EXPECT_EQ(scene.GetAnimations().Restart(*popup, "out"), 1u);

    // The file gives "fat" a weight of 50 out of 100, so half of the delta [-40, 0, 80, 0] is
    // added: x is 100 - 20 = 80 and the width 280 + 40 = 320.
    SceneObject* belly = Platform::FindPath(root, "Body/Belly");
    EXPECT_EQ(belly->rect, (Platform::Rect{80, 300, 320, 300}));  // half of the fat shape
    // Weight 0 brings back the rect of the file exactly, so a shape's shift does not pile up on
    // the rect it changed before.
    root.Find("Body")->GetComponent<Platform::SkinnedMesh>()->SetBlendShapeWeight("fat", 0);
    EXPECT_EQ(belly->rect, (Platform::Rect{100, 300, 280, 300}));

    // An empty path means the starting object itself. A path with a part that is not there gives
    // null, and only the OrLog form reports it, with the root's own name in front.
    EXPECT_EQ(Platform::FindPath(root, ""), &root);
    EXPECT_EQ(Platform::FindPath(root, "Top/Nope"), nullptr);
    CapturedLog logged;
    EXPECT_EQ(Platform::FindPathOrLog(root, "Top/Nope"), nullptr);
    EXPECT_TRUE(logged.Contains(Platform::LogLevel::Error, "Play/Top/Nope not found"));
}

struct BadRow {
    const char* name;
    const char* json;
    const char* error;  // the whole error text after "ui/test.json: "
};

// gtest finds this through the namespace of BadRow, so the two must stay together. Without it a
// failing row would be shown as raw bytes.
void PrintTo(const BadRow& row, std::ostream* os) {
    *os << row.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the scene fixture already has.
class UiLayoutErrors : public UiLayoutLoad, public ::testing::WithParamInterface<BadRow> {};

TEST_P(UiLayoutErrors, NameTheFileAndTheKeyAndBuildNothing) {
    CapturedLog logged;
    // Counted before the load, since a tree given up halfway would show as an extra root.
    // Comparing with the count keeps the check true whatever the fixture puts into the scene.
    const std::size_t rootsBefore = scene.GetRoots().size();
    const auto result = Load(GetParam().json);
    ASSERT_FALSE(result.ok());
    // The whole text is compared, so a change of wording in the loader breaks rows here as well.
    EXPECT_EQ(result.error().Text(), std::string("ui/test.json: ") + GetParam().error);
    EXPECT_EQ(result.error().where, "ui/test.json");
    EXPECT_EQ(scene.GetRoots().size(), rootsBefore);
    EXPECT_TRUE(logged.Contains(Platform::LogLevel::Error, "ui/test.json"));
}

// A path joins keys with dots and counts list entries from 0; "(root)" is the document itself. In
// DeepUnknownKey, "C" is the second child, hence children[1].text.txt. With siblings of one name
// the later one is blamed, so the second "B" gives children[2]. NotJson holds 13 bytes and ends
// too early, so the error is at byte 14, one past the end. 1e999 is correct JSON syntax, but a
// double ends near 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Rows, UiLayoutErrors,
    ::testing::Values(
        BadRow{"NotJson", R"({"name": "A",)", "(root): not valid JSON at byte 14"},
        BadRow{"RootNotObject", R"([1, 2])", "(root): expected an object"},
        BadRow{"NoName", R"({"rect": [0, 0, 1, 1]})", "name: missing"},
        BadRow{"SlashInName", R"({"name": "A/B"})", "name: a name must not be empty or hold \"/\""},
        BadRow{"UnknownKey", R"({"name": "A", "colour": "#FFFFFF"})", "colour: unknown key"},
        BadRow{"DeepUnknownKey",
               R"({"name": "A", "children": [{"name": "B"}, {"name": "C", "text": {"txt": "x"}}]})",
               "children[1].text.txt: unknown key"},
        BadRow{"RectWrongType", R"({"name": "A", "rect": [0, 0, "wide", 1]})",
               "rect[2]: expected a number"},
        BadRow{"RectTooShort", R"({"name": "A", "rect": [0, 0]})", "rect: expected [x, y, w, h]"},
        BadRow{"NegativeSize", R"({"name": "A", "rect": [0, 0, -5, 1]})",
               "rect: width and height must not be negative"},
        BadRow{"BadColour",
               R"({"name": "A", "children": [{"name": "B", "image": {"color": "#12345"}}]})",
               "children[0].image.color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        BadRow{"FillOutOfRange", R"({"name": "A", "image": {"fill": 1.5}})",
               "image.fill: expected a number from 0 to 1"},
        BadRow{"BadShape", R"({"name": "A", "image": {"shape": "star"}})",
               "image.shape: expected one of rect, rounded, ellipse"},
        BadRow{"ButtonNotText", R"({"name": "A", "button": 3})", "button: expected a text"},
        BadRow{"InteractableAlone", R"({"name": "A", "interactable": true})",
               "interactable: only for an object with \"button\""},
        BadRow{"TweenWithoutTo", R"({"name": "A", "tweens": [{"id": "out", "kind": "fade"}]})",
               "tweens[0].to: missing"},
        BadRow{
            "TweenBadEase",
            R"({"name": "A", "tweens": [{"id": "out", "kind": "move", "to": [1, 2], "ease": "wobbly"}]})",
            "tweens[0].ease: expected an easing name such as \"outQuad\""},
        BadRow{"ScrollContentMissing",
               R"({"name": "A", "scroll": {"content": "Inner"}, "children": [{"name": "B"}]})",
               "scroll.content: no child \"Inner\""},
        BadRow{
            "MeshTargetMissing",
            R"({"name": "A", "mesh": {"shapes": [{"name": "fat", "targets": [{"path": "X", "delta": [0,0,1,1]}]}]}})",
            "mesh.shapes[0].targets[0].path: no descendant \"X\""},
        BadRow{"SiblingsOfOneName",
               R"({"name": "A", "children": [{"name": "B"}, {"name": "C"}, {"name": "B"}]})",
               "children[2].name: a sibling is already called \"B\""},
        BadRow{"AnimatorBoolNotBool", R"({"name": "A", "animator": {"bools": {"open": 1}}})",
               "animator.bools.open: expected true or false"},
        // The library refuses these while reading, past the syntax.
        BadRow{"NumberPastADouble", R"({"name": "A", "rect": [0, 1e999, 1, 1]})",
               "rect[1]: number overflow parsing '1e999'"},
        BadRow{"NegativeNumberPastADouble",
               R"({"name": "A", "children": [{"name": "B"}, {"name": "C", "alpha": -1e999}]})",
               "children[1].alpha: number overflow parsing '-1e999'"}),
    RowName{});

// Documents too large to write out: made here, each refused whole. (Many
// siblings: bench/HostileInputBench.cpp.)
struct HugeRow {
    const char* name;
    // A function and not a finished text, so the large document is made only when its test runs,
    // not when the rows are registered. Lambdas fit here only while they capture nothing.
    std::string (*make)();
    const char* error;  // a part of the error text
};

void PrintTo(const HugeRow& row, std::ostream* os) {
    *os << row.name;
}

// Gives depth objects inside one another with a leaf in the innermost: Nested(1) is {"name": "N",
// "children": [{"name": "Leaf"}]}, and Nested(0) the leaf alone. Each step adds two levels, an
// object and a list. The text stays valid JSON, so only its depth can be the reason for refusing
// it.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    text += R"({"name": "Leaf"})";
    // As many closings as there were openings, each ending the list first and then the object
    // around it.
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

class UiLayoutHuge : public UiLayoutLoad, public ::testing::WithParamInterface<HugeRow> {};

TEST_P(UiLayoutHuge, IsRefusedWhole) {
    CapturedLog logged;
    const std::size_t rootsBefore = scene.GetRoots().size();
    const auto result = Load(GetParam().make());
    ASSERT_FALSE(result.ok());
    // Looks for a part of the text only, and shows at most 300 characters of it, so a failure
    // cannot flood the output.
    EXPECT_NE(result.error().Text().find(GetParam().error), std::string::npos)
        << result.error().Text().substr(0, 300);
    // rfind from position 0 can match only at the very start, so this asks whether the text begins
    // with the file name.
    EXPECT_EQ(result.error().Text().rfind("ui/test.json: ", 0), 0u);
    EXPECT_EQ(scene.GetRoots().size(), rootsBefore);
}

// Two ways to go too deep: 100000 objects through "children", far past the 138 levels named in the
// error, and 100000 lists opened inside one value. For the second, the expected path is that of
// the third list: rect, then rect[0], then rect[0][0].
INSTANTIATE_TEST_SUITE_P(
    Rows, UiLayoutHuge,
    ::testing::Values(HugeRow{"NestedDeeperThanObjectsGo", [] { return Nested(100000); },
                              "lists and objects nested deeper than 138 levels"},
                      HugeRow{"ListsNestedInAValue",
                              [] {
                                  return R"({"name": "A", "rect": )" + std::string(100000, '[') +
                                         "]}";
                              },
                              "rect[0][0]"}),
    RowName{});

// LoadUiLayout takes a path instead of a text, so here the path itself stands in front of the
// error, just as it was given.
TEST_F(UiLayoutLoad, AMissingFileIsAnErrorNamingIt) {
    CapturedLog logged;
    const auto result = Platform::LoadUiLayout(scene, "/nonexistent/ui/play.json");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().Text(), "/nonexistent/ui/play.json: cannot read the file");
}

}  // namespace
