// Non-owning references: empty until set, alive until the target is deleted at
// the end of its frame, never revived by a reused slot.
#include <gtest/gtest.h>

#include "TestComponents.hpp"

namespace {

using namespace TestSupport;
using Platform::Component;
using Platform::ObjectTable;
using Platform::Ref;
using Platform::SceneObject;

using RefTest = SceneFixture;

// Follows references through the life of their targets: unset, alive, marked for destruction,
// deleted, and followed by a new object in the same slot. Destroy leaves the target usable, and
// the next Frame call deletes it, so the tests check the references on both sides of that call.
// The last test counts live table entries to show that deletion hands slots back.
TEST(Ref, EmptyReferencesAreNullAndEqual) {
    const Ref<Probe> unset;
    const Ref<Probe> fromNull = nullptr;
    const Ref<Probe> fromNullPointer = static_cast<Probe*>(nullptr);
    EXPECT_FALSE(unset);
    EXPECT_EQ(unset.Get(), nullptr);
    EXPECT_EQ(unset, fromNull);
    EXPECT_EQ(fromNull, fromNullPointer);
}

TEST_F(RefTest, StaysAliveUntilTheEndOfTheFrameThenTurnsNull) {
    SceneObject& object = scene.CreateObject("o");
    Probe& probe = Add(object, "P");
    const Ref<SceneObject> objectRef = &object;
    const Ref<Probe> probeRef = &probe;
    // Converts a reference to the derived type into one to its base, which must die together with
    // the original.
    const Ref<Component> baseRef = probeRef;
    bool aliveInOnDestroy = false;
    // Read while the probe is being torn down: both references must still resolve inside
    // OnDestroy.
    probe.onDestroy = [&](Probe&) { aliveInOnDestroy = probeRef && objectRef; };
    Frame();

    scene.Destroy(object);
    EXPECT_EQ(probeRef.Get(), &probe);
    EXPECT_EQ(baseRef.Get(), &probe);
    EXPECT_EQ(objectRef->name, "o");
    Frame();
    EXPECT_TRUE(aliveInOnDestroy);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(baseRef);
    // Arrow access on a dead reference yields null, not the stale address.
    EXPECT_EQ(probeRef.operator->(), nullptr);
}

TEST_F(RefTest, AReusedSlotDoesNotReviveAnOldReference) {
    SceneObject& old = scene.CreateObject("old");
    // The slot's address is saved now because old may not be touched once the frame has deleted
    // it.
    const Platform::ObjectSlot* slot = old.Slot();
    const Ref<SceneObject> oldRef = &old;
    scene.Destroy(old);
    Frame();

    SceneObject& fresh = scene.CreateObject("fresh");
    ASSERT_EQ(fresh.Slot(), slot);  // the table hands the freed slot out again
    const Ref<SceneObject> freshRef = &fresh;
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(oldRef.Get(), nullptr);
    EXPECT_EQ(freshRef.Get(), &fresh);
    // Both references name the same slot, so a comparison by slot alone would wrongly call them
    // equal.
    EXPECT_NE(oldRef, freshRef);
}

TEST_F(RefTest, EqualityFollowsTheTargetAliveOrNot) {
    SceneObject& x = scene.CreateObject("x");
    SceneObject& y = scene.CreateObject("y");
    const Ref<SceneObject> x1 = &x;
    const Ref<SceneObject> x2 = &x;
    const Ref<SceneObject> y1 = &y;
    EXPECT_EQ(x1, x2);
    EXPECT_NE(x1, y1);
    EXPECT_NE(x1, Ref<SceneObject>{});

    scene.Destroy(x);
    Frame();
    // Both now resolve to null, yet they still compare by the target they were set to. That keeps
    // them equal to each other and different from a reference that was never set.
    EXPECT_EQ(x1, x2);
    EXPECT_NE(x1, Ref<SceneObject>{});
}

TEST_F(RefTest, EveryDeletedTargetGivesItsSlotBack) {
    // Counted relative to a baseline, since entries may already be live before the test adds its
    // own.
    const std::size_t before = ObjectTable::Current().LiveCount();
    SceneObject& parent = scene.CreateObject("parent");
    Add(parent, "P");
    Add(parent.CreateChild("child"), "C");
    Add(scene.CreateObject("kept"), "K");
    // Three objects and one probe on each make six entries.
    EXPECT_EQ(ObjectTable::Current().LiveCount(), before + 6);

    scene.Destroy(parent);
    Frame();
    // Parent, child and their two probes are gone, which leaves the kept object and its probe.
    EXPECT_EQ(ObjectTable::Current().LiveCount(), before + 2);
    runtime.NewScene("next");
    EXPECT_EQ(ObjectTable::Current().LiveCount(), before);
}

}  // namespace
