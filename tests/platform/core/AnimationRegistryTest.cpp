// Animations registered on objects under ids: restart, pause and play reach
// exactly the matching ones, and entries leave with their owner or target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestComponents.hpp"

namespace {

using namespace TestSupport;
using Platform::AnimationRegistry;
using Platform::SceneObject;

// Checks which registered animations the scene's registry reaches, and when entries leave it. A
// FakeAnimation stands in for a real one and writes its name and the call to the fixture's log, so
// tests can compare both the calls and the returned counts. Entries are registered under a target
// object and an id, with an optional owner component. The lifetime tests destroy one of these or
// its parent, then run a frame, because entries go only at the end of the frame.
class FakeAnimation : public Platform::Animation {
public:
    FakeAnimation(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Restart() override { Record("Restart"); }
    void Pause() override { Record("Pause"); }
    void Play() override { Record("Play"); }
    // Lets a test change the registry from within a Restart, while the registry is still going
    // through its matches.
    std::function<void()> onRestart;

private:
    void Record(const char* what) {
        log_.push_back(name_ + "." + what);
        // The call is logged before the hook runs, so the log keeps the order of calls whatever
        // the hook does. An empty std::function would throw when called, hence the first check;
        // the std::string makes the second compare text, not pointers.
        if (onRestart && std::string(what) == "Restart") {
            onRestart();
        }
    }
    CallLog& log_;
    std::string name_;
};

class Animations : public SceneFixture {
protected:
    // Bound to the registry of the inherited scene, which is ready by then because the base class
    // is constructed first.
    AnimationRegistry& registry = scene.GetAnimations();
};

struct OperationRow {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the rows capture nothing.
    std::size_t (*operation)(AnimationRegistry&, const SceneObject&, std::string_view);
};

// GoogleTest finds this through the argument's type and prints the row's name in its messages
// instead of raw bytes.
void PrintTo(const OperationRow& row, std::ostream* os) {
    *os << row.name;
}

class AnimationOperations : public Animations,
                            public ::testing::WithParamInterface<OperationRow> {};

TEST_P(AnimationOperations, ReachOnlyThatObjectUnderThatId) {
    SceneObject& button = scene.CreateObject("button");
    SceneObject& label = scene.CreateObject("label");
    Probe& owner = Add(scene.CreateObject("view"), "V");
    FakeAnimation a(log, "a"), b(log, "b"), c(log, "c"), d(log, "d");
    registry.Register(button, "pulse", a, &owner);
    registry.Register(button, "fade", b, &owner);
    registry.Register(label, "pulse", c, &owner);
    // Same object and id as a: the entry is added beside the first and does not replace it. An
    // entry may also have no owner.
    registry.Register(button, "pulse", d, nullptr);
    const auto operation = GetParam().operation;
    // The row's name doubles as the word FakeAnimation logs, so the two must be spelled alike.
    const std::string verb = GetParam().name;

    EXPECT_EQ(operation(registry, button, "pulse"), 2u);
    EXPECT_EQ(log, (CallLog{"a." + verb, "d." + verb}));
    log.clear();
    // label and "fade" are both in use, but not together; object and id must match in the same
    // entry.
    EXPECT_EQ(operation(registry, label, "fade"), 0u);
    // The id must match as a whole: the beginning of "pulse" is not enough.
    EXPECT_EQ(operation(registry, button, "puls"), 0u);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AnimationOperations,
    ::testing::Values(OperationRow{"Restart", [](AnimationRegistry& r, const SceneObject& o,
                                                 std::string_view id) { return r.Restart(o, id); }},
                      OperationRow{"Pause", [](AnimationRegistry& r, const SceneObject& o,
                                               std::string_view id) { return r.Pause(o, id); }},
                      OperationRow{"Play", [](AnimationRegistry& r, const SceneObject& o,
                                              std::string_view id) { return r.Play(o, id); }}),
    RowName{});

TEST_F(Animations, OneRemovedByAnEarlierOneIsNeitherCalledNorCounted) {
    SceneObject& button = scene.CreateObject("button");
    FakeAnimation first(log, "first"), second(log, "second");
    // Both animations match the Restart below, and first is reached first, so second is gone
    // before its turn. The result is then 1, not 2.
    first.onRestart = [&] { registry.Unregister(second); };
    registry.Register(button, "pulse", first, nullptr);
    registry.Register(button, "pulse", second, nullptr);

    EXPECT_EQ(registry.Restart(button, "pulse"), 1u);
    EXPECT_EQ(log, (CallLog{"first.Restart"}));
    EXPECT_EQ(registry.Count(), 1u);
}

// What gets destroyed: the first two take the entry away through its owner, the last two through
// its target.
enum class Doomed { Owner, OwnerObject, Target, TargetParent };

struct LifetimeRow {
    const char* name;
    Doomed doomed;
};

void PrintTo(const LifetimeRow& row, std::ostream* os) {
    *os << row.name;
}

class AnimationLifetime : public Animations, public ::testing::WithParamInterface<LifetimeRow> {};

TEST_P(AnimationLifetime, EntriesLeaveWithTheirOwnerOrTarget) {
    SceneObject& view = scene.CreateObject("view");
    Probe& owner = Add(view, "V");
    Probe& bystander = Add(scene.CreateObject("other"), "B");
    SceneObject& panel = scene.CreateObject("panel");
    // A child of panel, so that destroying panel takes the target with it.
    SceneObject& target = panel.CreateChild("target");
    SceneObject& kept = scene.CreateObject("kept");
    FakeAnimation doomed(log, "doomed"), survivor(log, "survivor");
    // The entry under test has both an owner and a target that can go away;
    // the survivor shares neither.
    registry.Register(target, "pulse", doomed, &owner);
    registry.Register(kept, "pulse", survivor, &bystander);
    Frame();

    switch (GetParam().doomed) {
        case Doomed::Owner:
            scene.Destroy(owner);
            break;
        case Doomed::OwnerObject:
            scene.Destroy(view);
            break;
        case Doomed::Target:
            scene.Destroy(target);
            break;
        case Doomed::TargetParent:
            scene.Destroy(panel);
            break;
    }
    EXPECT_EQ(registry.Count(), 2u);  // not before the end of the frame
    Frame();
    // Drops anything logged so far, so that only the Restart calls below are compared.
    log.clear();
    EXPECT_EQ(registry.Count(), 1u);
    // The target is looked up again because in two of the rows it is destroyed and the reference
    // above no longer valid. Where only the owner went, the object remains but its entry must not.
    if (Platform::SceneObject* stillThere = scene.Find("panel/target")) {
        EXPECT_EQ(registry.Restart(*stillThere, "pulse"), 0u);
    }
    EXPECT_EQ(registry.Restart(kept, "pulse"), 1u);
    EXPECT_EQ(log, (CallLog{"survivor.Restart"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, AnimationLifetime,
                         ::testing::Values(LifetimeRow{"OwnerComponent", Doomed::Owner},
                                           LifetimeRow{"OwnersObject", Doomed::OwnerObject},
                                           LifetimeRow{"Target", Doomed::Target},
                                           LifetimeRow{"TargetsParent", Doomed::TargetParent}),
                         RowName{});

}  // namespace
