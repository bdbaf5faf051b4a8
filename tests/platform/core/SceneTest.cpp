// Scene lifecycle (wake-up on activation, start before the first update, the
// world locked while a phase runs, active flags, deferred destruction, lookup
// by type, application pause) and the object tree (paths, sibling order, world
// transform).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "TestComponents.hpp"

namespace {

using namespace TestSupport;
using Platform::Ref;
using Platform::SceneObject;
using Platform::Vector3;

using SceneLifecycle = SceneFixture;

TEST_F(SceneLifecycle, AwakeWaitsForActivationThenRunsInCreationOrder) {
    SceneObject& first = scene.CreateObject("first");
    SceneObject& child = first.CreateChild("child");
    // Creation order differs from tree order on purpose.
    Add(first, "A");
    // "B" sits on the child between two additions to its parent. Walking the tree would give A, C,
    // B, so the expected A, B, C can come only from creation order.
    Add(child, "B");
    Add(first, "C");
    EXPECT_TRUE(log.empty());

    scene.Activate();
    // The second call must change nothing; the log below holds each Awake once.
    scene.Activate();
    EXPECT_EQ(log, (CallLog{"A.Awake", "B.Awake", "C.Awake"}));

    log.clear();
    Frame();
    // Each phase runs through all components before the next begins, so every Start comes ahead of
    // the first Update.
    EXPECT_EQ(log, (CallLog{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                            "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
    log.clear();
    Frame();
    // Start belongs to the first frame only.
    EXPECT_EQ(log, (CallLog{"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate",
                            "C.LateUpdate"}));
}

TEST_F(SceneLifecycle, FirstFrameActivatesTheScene) {
    Add(scene.CreateObject("o"), "A");
    Frame();
    EXPECT_TRUE(scene.IsActivated());
    EXPECT_EQ(log, (CallLog{"A.Awake", "A.Start", "A.Update", "A.LateUpdate"}));
}

// The phase in which "A" adds a new component, and so the hook the test sets.
enum class Phase { Start, Update, LateUpdate };

struct AddedRow {
    const char* name;
    Phase phase;
    // The log of the frame in which the component is added. The frame after it reads the same for
    // all rows, so it is checked in the test itself.
    CallLog firstFrame;
};

void PrintTo(const AddedRow& row, std::ostream* os) {
    *os << row.name;
}

class AddedDuringAFrame : public SceneFixture, public ::testing::WithParamInterface<AddedRow> {};

TEST_P(AddedDuringAFrame, WakesAtOnceAndStartsOnTheNextFrame) {
    SceneObject& object = scene.CreateObject("o");
    Probe& a = Add(object, "A");
    // B's hooks run after A has grown the list of components mid-phase.
    Add(object, "B");
    // The flag lives inside the lambda, which is why the lambda is mutable. Update and LateUpdate
    // hooks run in every frame, and without the flag the second frame would add another "Late".
    Probe::Action addOnce = [this, &object, added = false](Probe&) mutable {
        if (!added) {
            added = true;
            Add(object, "Late");
        }
    };
    switch (GetParam().phase) {
        case Phase::Start:
            a.onStart = addOnce;
            break;
        case Phase::Update:
            a.onUpdate = addOnce;
            break;
        case Phase::LateUpdate:
            a.onLateUpdate = addOnce;
            break;
    }
    // Activated ahead of the frame so the Awake entries of "A" and "B" can be cleared, leaving
    // "Late.Awake" as the only one to appear.
    scene.Activate();
    log.clear();

    Frame();
    EXPECT_EQ(log, GetParam().firstFrame);
    log.clear();
    Frame();
    // "Late" starts before anyone updates in this frame and then takes its place at the end of
    // both phases, as the newest component.
    EXPECT_EQ(log, (CallLog{"Late.Start", "A.Update", "B.Update", "Late.Update", "A.LateUpdate",
                            "B.LateUpdate", "Late.LateUpdate"}));
}

// "Late.Awake" stands directly behind the hook that added it, before "B" gets its turn. Even when
// added during Start, while that phase is still running, "Late" gets no Start, Update or
// LateUpdate until the next frame.
INSTANTIATE_TEST_SUITE_P(Phases, AddedDuringAFrame,
                         ::testing::Values(AddedRow{"InStart",
                                                    Phase::Start,
                                                    {"A.Start", "Late.Awake", "B.Start", "A.Update",
                                                     "B.Update", "A.LateUpdate", "B.LateUpdate"}},
                                           AddedRow{"InUpdate",
                                                    Phase::Update,
                                                    {"A.Start", "B.Start", "A.Update", "Late.Awake",
                                                     "B.Update", "A.LateUpdate", "B.LateUpdate"}},
                                           AddedRow{
                                               "InLateUpdate",
                                               Phase::LateUpdate,
                                               {"A.Start", "B.Start", "A.Update", "B.Update",
                                                "A.LateUpdate", "Late.Awake", "B.LateUpdate"}}),
                         RowName{});

TEST_F(SceneLifecycle, DisabledComponentStartsWhenEnabledAndStartsOnlyOnce) {
    SceneObject& object = scene.CreateObject("o");
    Probe& a = Add(object, "A");
    // Only the component is switched off; its object stays active. It is therefore still woken,
    // but Start and the updates are held back for as many frames as it stays disabled.
    a.enabled = false;
    Frame();
    Frame();
    EXPECT_EQ(log, (CallLog{"A.Awake"}));

    a.enabled = true;
    log.clear();
    Frame();
    EXPECT_EQ(log, (CallLog{"A.Start", "A.Update", "A.LateUpdate"}));

    // Switching off and on again neither wakes nor starts it a second time.
    object.SetActive(false);
    Frame();
    object.SetActive(true);
    // Now the component's own flag goes off for a frame after the object's, so both ways of
    // switching off are covered.
    a.enabled = false;
    Frame();
    a.enabled = true;
    log.clear();
    Frame();
    // No Awake and no Start: both were used up earlier, and the component simply resumes its
    // updates.
    EXPECT_EQ(log, (CallLog{"A.Update", "A.LateUpdate"}));
}

TEST_F(SceneLifecycle, InactiveObjectsSleepUntilActivated) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    SceneObject& hidden = child.CreateChild("hidden");
    Add(parent, "P");
    Add(child, "C");
    Add(hidden, "H");
    // Switched off before the first frame, so activating the scene finds nothing to wake under
    // this parent.
    parent.SetActive(false);
    // Has its own flag off as well, so switching the parent on later will not be enough for it.
    hidden.SetActive(false);
    Frame();
    // A child switched on under an inactive parent is still inactive.
    child.SetActive(false);
    // The child's own flag is on again, but an object counts as active only if its ancestors are
    // too.
    child.SetActive(true);
    Frame();
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    // Waking happens inside SetActive, with no frame in between. "H" is missing because its own
    // object is still off.
    EXPECT_EQ(log, (CallLog{"P.Awake", "C.Awake"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (CallLog{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate",
                            "C.LateUpdate"}));

    parent.SetActive(false);
    log.clear();
    Frame();
    // Born under an inactive parent: asleep too.
    Add(parent.CreateChild("late"), "L");
    EXPECT_TRUE(log.empty());

    // Wakes only "L"; "P" and "C" were woken before and are not woken twice. "H" follows when its
    // own object is switched on.
    parent.SetActive(true);
    hidden.SetActive(true);
    EXPECT_EQ(log, (CallLog{"L.Awake", "H.Awake"}));
    log.clear();
    Frame();
    // "L" starts before "H" because it was woken first, yet it updates after "H" because it was
    // created later: starts follow the order of waking here, updates the order of creation.
    EXPECT_EQ(log, (CallLog{"L.Start", "H.Start", "P.Update", "C.Update", "H.Update", "L.Update",
                            "P.LateUpdate", "C.LateUpdate", "H.LateUpdate", "L.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameAndRunsOnDestroyOnce) {
    SceneObject& object = scene.CreateObject("o");
    Probe& a = Add(object, "A");
    Probe& b = Add(object, "B");
    bool asked = false;
    a.onUpdate = [&](Probe&) {
        // Asks in the first frame only. In later frames "B" no longer exists, and the reference to
        // it must not be used.
        if (!asked) {
            asked = true;
            scene.Destroy(b);
            // The repeated request must not lead to a second OnDestroy.
            scene.Destroy(b);
            // The mark is set at once, while the component itself still exists until the end of
            // the frame.
            EXPECT_TRUE(b.IsPendingDestroy());
        }
    };
    Frame();
    ASSERT_FALSE(log.empty());
    // Coming last, after the LateUpdate of "A", it shows that destruction waits for all phases to
    // finish.
    EXPECT_EQ(log.back(), "B.OnDestroy");
    EXPECT_EQ(CountOf(log, "A.LateUpdate"), 1u);
    EXPECT_EQ(object.GetComponents().size(), 1u);

    log.clear();
    Frame();
    Frame();
    EXPECT_EQ(log, (CallLog{"A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
}

// Destruction requests made in one frame, in the order given: an upper-case
// name is a component, anything else an object path.
struct DestroyRow {
    const char* name;
    std::vector<std::string> requests;
    // Labels of the objects and components expected to be gone. Anything not listed must survive,
    // so a row also catches destroying too much.
    std::vector<std::string> dead;
};

void PrintTo(const DestroyRow& row, std::ostream* os) {
    *os << row.name;
}

class DestroyRequests : public SceneFixture, public ::testing::WithParamInterface<DestroyRow> {};

TEST_P(DestroyRequests, TakeTheSubtreeAndCallEachOnDestroyOnce) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    SceneObject& grand = child.CreateChild("grand");
    SceneObject& other = scene.CreateObject("other");
    // Plain pointers, used only to make the requests; after the frames some of them dangle.
    std::vector<std::pair<std::string, Probe*>> probes{{"P", &Add(parent, "P")},
                                                       {"C", &Add(child, "C")},
                                                       {"G", &Add(grand, "G")},
                                                       {"O", &Add(other, "O")}};
    // A Ref can be asked whether its target still lives, which a plain pointer cannot tell.
    std::vector<std::pair<std::string, Ref<Platform::Object>>> refs{
        {"parent", &parent}, {"child", &child}, {"grand", &grand}, {"other", &other}};
    for (const auto& [label, probe] : probes) {
        refs.emplace_back(label, probe);
    }
    // Wakes all the components first, because one that never woke gets no OnDestroy and the counts
    // below would be wrong.
    Frame();

    for (const std::string& request : GetParam().requests) {
        if (std::isupper(static_cast<unsigned char>(request[0]))) {
            for (const auto& [label, probe] : probes) {
                if (label == request) {
                    scene.Destroy(*probe);
                }
            }
        } else {
            // Find must still return an object that is waiting to be destroyed: "ParentThenChild"
            // looks up "parent/child" after its parent has been marked, and the result is
            // dereferenced.
            scene.Destroy(*scene.Find(request));
        }
    }
    Frame();
    // The second frame would reveal an OnDestroy that is repeated later.
    Frame();

    const auto& dead = GetParam().dead;
    for (const auto& [label, ref] : refs) {
        const bool expectDead = std::find(dead.begin(), dead.end(), label) != dead.end();
        EXPECT_EQ(ref.IsAlive(), !expectDead) << label;
        // One-letter labels are the components; only they write to the log, while objects are
        // checked through their Ref alone.
        if (label.size() == 1) {
            EXPECT_EQ(CountOf(log, label + ".OnDestroy"), expectDead ? 1u : 0u) << label;
        }
    }
}

const std::vector<std::string> kWholeParent{"parent", "child", "grand", "P", "C", "G"};
const std::vector<std::string> kChildDown{"child", "grand", "C", "G"};

// Asking for a part and its whole, in either order, must end like asking for the whole.
// "OneComponent" is the opposite limit: destroying "P" leaves its object and everything below it
// alive.
INSTANTIATE_TEST_SUITE_P(
    Orders, DestroyRequests,
    ::testing::Values(DestroyRow{"Parent", {"parent"}, kWholeParent},
                      DestroyRow{"ChildThenParent", {"parent/child", "parent"}, kWholeParent},
                      DestroyRow{"ParentThenChild", {"parent", "parent/child"}, kWholeParent},
                      DestroyRow{"ComponentThenItsObject", {"C", "parent/child"}, kChildDown},
                      DestroyRow{"ObjectThenItsComponent", {"parent/child", "C"}, kChildDown},
                      DestroyRow{"GrandchildComponentThenRoot", {"G", "parent"}, kWholeParent},
                      DestroyRow{"OneComponent", {"P"}, {"P"}}),
    RowName{});

TEST_F(SceneLifecycle, OnDestroyMayDestroyMoreInTheSameFlush) {
    SceneObject& x = scene.CreateObject("x");
    SceneObject& y = scene.CreateObject("y");
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    // First link of a chain: the end of "X" asks for y, the end of "Y" for child, and the end of
    // "C" for parent. Each request is made while the previous one is being carried out.
    Add(x, "X").onDestroy = [&](Probe&) { scene.Destroy(y); };
    Add(y, "Y").onDestroy = [&](Probe&) { scene.Destroy(child); };
    // A child that takes its own, not yet doomed, parent with it.
    Add(child, "C").onDestroy = [&](Probe&) { scene.Destroy(parent); };
    Add(parent, "P");
    const Ref<SceneObject> refs[] = {&x, &y, &parent, &child};
    // Wakes the components, without which their OnDestroy hooks would not run.
    Frame();

    scene.Destroy(x);
    Frame();
    // Guards the iterator arithmetic below, which needs at least four entries.
    ASSERT_GE(log.size(), 4u);
    const CallLog tail(log.end() - 4, log.end());
    // One request and one frame finish the whole chain. Destroying parent covers child again, but
    // "C" must not be called a second time; a repeat would push "X" out of these last four
    // entries.
    EXPECT_EQ(tail, (CallLog{"X.OnDestroy", "Y.OnDestroy", "C.OnDestroy", "P.OnDestroy"}));
    for (const auto& ref : refs) {
        EXPECT_FALSE(ref);
    }
    EXPECT_TRUE(scene.GetRoots().empty());
}

TEST_F(SceneLifecycle, FindByTypeSkipsComponentsWaitingToBeDestroyed) {
    SceneObject& a = scene.CreateObject("a");
    SceneObject& b = scene.CreateObject("b");
    Probe& plain = Add(a, "plain");
    // OtherProbe is a kind of Probe, so a search for Probe can return one, as the checks after a
    // is destroyed rely on.
    auto& first = a.AddComponent<OtherProbe>(log, "first");
    auto& second = a.AddComponent<OtherProbe>(log, "second");
    auto& onB = b.AddComponent<OtherProbe>(log, "onB");
    Frame();
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), &plain);
    EXPECT_EQ(scene.FindObjectOfType<OtherProbe>(), &first);
    EXPECT_EQ(a.GetComponent<OtherProbe>(), &first);

    scene.Destroy(first);
    // The search skips "first" as soon as destruction is requested, before any frame has removed
    // it.
    EXPECT_EQ(scene.FindObjectOfType<OtherProbe>(), &second);
    EXPECT_EQ(scene.FindObjectsOfType<OtherProbe>(), (std::vector<OtherProbe*>{&second, &onB}));
    scene.Destroy(a);
    // Destroying the object marks its components too, so "plain" and "second" are passed over and
    // the only match left is on b.
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), &onB);
    Frame();
    // The answer is the same once the frame has really removed them.
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&onB}));
}

// Disabled until SceneObject::GetComponent skips components waiting to be
// destroyed, as Scene::FindObjectOfType does; today it still returns them.
TEST_F(SceneLifecycle, GetComponentSkipsComponentsWaitingToBeDestroyed) {
    SceneObject& a = scene.CreateObject("a");
    Probe& plain = Add(a, "plain");
    auto& first = a.AddComponent<OtherProbe>(log, "first");
    auto& second = a.AddComponent<OtherProbe>(log, "second");
    Frame();
    scene.Destroy(first);
    EXPECT_EQ(a.GetComponent<OtherProbe>(), &second);
    EXPECT_EQ(plain.GetComponent<OtherProbe>(), &second);
    scene.Destroy(a);
    EXPECT_EQ(a.GetComponent<Probe>(), nullptr);
}

// Works in Update only, so the scene stops offering it the other phases.
class UpdateOnly : public Platform::Component {
public:
    // Keeps the address of the log, so the log has to outlive the component.
    UpdateOnly(CallLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

protected:
    void Update() override { log_->push_back(label_ + ".Update"); }

private:
    CallLog* log_;
    std::string label_;
};

TEST_F(SceneLifecycle, PhasesKeepCreationOrderAsComponentsGoIdleComeAndGo) {
    Probe& a = Add(scene.CreateObject("a"), "A");
    scene.CreateObject("u").AddComponent<UpdateOnly>(log, "U");
    Probe& b = Add(scene.CreateObject("b"), "B");
    Frame();
    log.clear();
    Frame();
    // "U" keeps its place between "A" and "B" in Update and is absent from LateUpdate, without
    // disturbing the order of the others.
    EXPECT_EQ(log, (CallLog{"A.Update", "U.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));

    // B destroys A and adds C in its update: A still had its update, C waits.
    b.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        scene.Destroy(a);
        Add(scene.CreateObject("c"), "C");
    };
    log.clear();
    Frame();
    // Once marked, "A" gets no LateUpdate, and its OnDestroy closes the frame. "C" is woken in the
    // middle of the update but takes no part in the phases yet.
    EXPECT_EQ(log, (CallLog{"A.Update", "U.Update", "B.Update", "C.Awake", "B.LateUpdate",
                            "A.OnDestroy"}));
    log.clear();
    Frame();
    // "C" starts before the updates and then runs last in each phase, while "U" and "B" keep their
    // order with "A" gone.
    EXPECT_EQ(log, (CallLog{"C.Start", "U.Update", "B.Update", "C.Update", "B.LateUpdate",
                            "C.LateUpdate"}));
}

TEST_F(SceneLifecycle, ApplicationPauseReachesWokenComponentsOncePerChange) {
    Add(scene.CreateObject("awake"), "A");
    SceneObject& asleep = scene.CreateObject("asleep");
    Add(asleep, "S");
    // Switched off before the first frame, so "S" is never woken and must hear of neither pause
    // nor resume.
    asleep.SetActive(false);
    Frame();
    log.clear();

    runtime.SetApplicationPaused(true);
    // Asking for the state already in force sends nothing, so the log shows one pause and one
    // resume for four calls.
    runtime.SetApplicationPaused(true);
    EXPECT_TRUE(runtime.IsApplicationPaused());
    runtime.SetApplicationPaused(false);
    runtime.SetApplicationPaused(false);
    EXPECT_FALSE(runtime.IsApplicationPaused());
    EXPECT_EQ(log, (CallLog{"A.Pause", "A.Resume"}));
}

TEST_F(SceneLifecycle, ReplacingTheSceneDestroysEachWokenComponentNewestFirst) {
    SceneObject& object = scene.CreateObject("o");
    Probe& a = Add(object, "A");
    Add(object, "B");
    Probe& gone = Add(object, "Gone");
    SceneObject& asleep = scene.CreateObject("asleep");
    Add(asleep, "S");
    asleep.SetActive(false);
    Frame();
    // Destroyed and removed before the scene is replaced, so its OnDestroy has already run and
    // must not come again.
    scene.Destroy(gone);
    Frame();
    const Ref<Probe> refA = &a;
    log.clear();

    // The old scene's components end within this call; no frame is needed.
    runtime.NewScene("next");
    // The reverse of creation order. "S" is missing because it was never woken.
    EXPECT_EQ(log, (CallLog{"B.OnDestroy", "A.OnDestroy"}));
    EXPECT_FALSE(refA);
}

using SceneTree = SceneFixture;

TEST_F(SceneTree, FindFollowsPaths) {
    SceneObject& ui = scene.CreateObject("ui");
    SceneObject& panel = ui.CreateChild("panel");
    SceneObject& button = panel.CreateChild("button");
    panel.CreateChild("button");  // a later namesake is not the one found
    // A second root of the same name, but without children. The first one must be found, or
    // "ui/panel" would lead nowhere.
    scene.CreateObject("ui");
    // A path begins at a root, which is why "panel" alone finds nothing, and a step that has no
    // match gives null rather than the last object reached.
    const std::vector<std::pair<std::string, SceneObject*>> rows{
        {"ui", &ui},
        {"ui/panel", &panel},
        {"ui/panel/button", &button},
        {"ui/missing", nullptr},
        {"missing", nullptr},
        {"panel", nullptr},
        {"ui/panel/button/deeper", nullptr}};
    for (const auto& [path, expected] : rows) {
        EXPECT_EQ(scene.Find(path), expected) << path;
    }
    // Called on an object, the path begins at its children; "button" lies one level deeper and is
    // not found by its name alone.
    EXPECT_EQ(ui.Find("panel/button"), &button);
    EXPECT_EQ(ui.Find("button"), nullptr);
}

TEST_F(SceneTree, SiblingIndexMovesAnObjectAndClampsTheIndex) {
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& a = parent.CreateChild("a");
    SceneObject& b = parent.CreateChild("b");
    SceneObject& c = parent.CreateChild("c");
    // Joins the children's one-letter names, so their order can be compared as a single string.
    const auto names = [&parent] {
        std::string s;
        for (const auto& child : parent.GetChildren()) {
            s += child->name;
        }
        return s;
    };
    // Takes c out of a, b, c and puts it in front, moving the others back by one.
    c.SetSiblingIndex(0);
    EXPECT_EQ(names(), "cab");
    // An index past the end means the last place: c, a, b becomes c, b, a, and a reports index 2.
    a.SetSiblingIndex(99);
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(a.GetSiblingIndex(), 2u);
    EXPECT_EQ(b.GetSiblingIndex(), 1u);

    SceneObject& other = scene.CreateObject("other");
    // Roots are siblings of one another as well, so parent moves back to index 1.
    other.SetSiblingIndex(0);
    EXPECT_EQ(scene.GetRoots().front().get(), &other);
    EXPECT_EQ(parent.GetSiblingIndex(), 1u);
}

TEST_F(SceneTree, WorldTransformComposesParentScaleAndPosition) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.localPosition = {10, 0, 0};
    parent.localScale = {2, 3, 1};
    SceneObject& child = parent.CreateChild("child");
    child.localPosition = {1, 1, 5};
    child.localScale = {0.5f, 2, 1};
    SceneObject& grand = child.CreateChild("grand");
    grand.localPosition = {2, 0, 0};

    // The local position is scaled by the parent and then shifted by it: 10 + 2 * 1 = 12, 0 + 3 *
    // 1 = 3 and 0 + 1 * 5 = 5.
    EXPECT_EQ(child.GetWorldPosition(), (Vector3{12, 3, 5}));
    // Scales multiply down the tree: 2 * 0.5 = 1 across and 3 * 2 = 6 upwards, with the
    // grandchild's own scale left at 1.
    EXPECT_EQ(grand.GetWorldScale(), (Vector3{1, 6, 1}));
    // The child's world scale across is 1, so the local 2 is added unchanged: 12 + 2 = 14.
    EXPECT_EQ(grand.GetWorldPosition(), (Vector3{14, 3, 5}));

    grand.SetWorldPosition({0, 9, 5});
    // Setting the world position works backwards, subtracting the parent's position and dividing
    // by its scale: (0 - 12) / 1 = -12, (9 - 3) / 6 = 1 and (5 - 5) / 1 = 0.
    EXPECT_EQ(grand.localPosition, (Vector3{-12, 1, 0}));
    EXPECT_EQ(grand.GetWorldPosition(), (Vector3{0, 9, 5}));
}

}  // namespace
