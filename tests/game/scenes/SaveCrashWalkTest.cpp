// A crash, a full disk or a power loss at every single step of a save and of
// a recovery: the next boot loads the old state or the new one, whole, and
// never a new game; and the game saves and loads normally from there on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "game/GameFixture.hpp"
#include "platform/core/FaultInjectingFileSystem.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Dovrak::IdleGameEngine::IdleCurrency;
using Platform::FaultInjectingFileSystem;
using Platform::FaultKind;

// Two fields changed together, so a mixture of two saves would show.
struct State {
    double diamonds;
    int objectives;
    bool operator==(const State&) const = default;
};

constexpr State kOld{111, 11};
constexpr State kNew{222, 22};
constexpr State kLater{333, 33};

const char* KindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Fail:
            return "fail";
        case FaultKind::ShortWrite:
            return "short write";
        case FaultKind::Kill:
            return "kill";
        case FaultKind::PowerLoss:
            return "power loss";
    }
    return "?";
}

class SaveCrashWalk : public GameFixture, public ::testing::WithParamInterface<FaultKind> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        quiet_ =
            std::make_unique<Platform::ScopedLogSink>([](Platform::LogLevel, std::string_view) {});
    }
    void TearDown() override {
        quiet_.reset();
        GameFixture::TearDown();
    }

    void FreshDisk() {
        disk = std::make_shared<FaultInjectingFileSystem>();
        files = disk;
    }
    void Set(State s) {
        Level().SetDiamonds(IdleCurrency(s.diamonds));
        Level().SetObjectivesCompleted(s.objectives);
    }
    State Loaded() {
        const IdleCurrency d = Level().Diamonds();
        return State{static_cast<double>(std::llround(d.Value * std::pow(10.0, d.Exp))),
                     Level().ObjectivesCompleted()};
    }
    void Save() {
        runtime->SetApplicationPaused(true);
        runtime->SetApplicationPaused(false);
    }
    // A game whose save and backup both hold `s`.
    void PlayUntilSaved(State s) {
        Boot();
        Set(s);
        Save();
        Set(s);
        Save();
    }
    // From any state the fault left: the next boot, a save and another boot work.
    void ExpectSavesWorkAgain() {
        Set(kLater);
        Save();
        runtime.reset();
        Boot();
        EXPECT_EQ(Loaded(), kLater);
        EXPECT_FALSE(Level().wasSaveLost);
    }

    std::shared_ptr<FaultInjectingFileSystem> disk;

private:
    std::unique_ptr<Platform::ScopedLogSink> quiet_;
};

TEST_P(SaveCrashWalk, EveryStepOfASaveLeavesTheOldOrTheNewState) {
    // A save without faults, to count its steps.
    FreshDisk();
    PlayUntilSaved(kOld);
    disk->Restart();
    Set(kNew);
    Save();
    const int steps = disk->Steps();
    ASSERT_GE(steps, 14);  // two replaces of seven steps each

    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(std::string(KindName(GetParam())) + " at step " + std::to_string(k) + " of " +
                     std::to_string(steps));
        FreshDisk();
        PlayUntilSaved(kOld);
        disk->Restart();
        Set(kNew);
        disk->Arm({GetParam(), k});
        Save();
        // A save that told the game it was written must survive what follows.
        const bool reportedWritten = !Level().isDataChanged;
        runtime.reset();
        disk->Restart();

        Boot();
        const State loaded = Loaded();
        EXPECT_TRUE(loaded == kOld || loaded == kNew)
            << "loaded " << loaded.diamonds << "/" << loaded.objectives;
        if (reportedWritten) {
            EXPECT_EQ(loaded, kNew) << "a save reported written was lost";
        }
        EXPECT_FALSE(Level().wasSaveLost) << Level().saveLossReason;
        ExpectSavesWorkAgain();
    }
}

TEST_P(SaveCrashWalk, EveryStepOfARecoveryLeavesTheBackupLoadable) {
    const auto prepare = [this] {
        FreshDisk();
        PlayUntilSaved(kOld);
        runtime.reset();
        disk->Restart();
        disk->Put(SavePath(), "{\"diamonds\":{\"Val");  // torn
    };
    prepare();
    Boot();
    ASSERT_EQ(Loaded(), kOld);
    ASSERT_TRUE(Level().wasSaveRestoredFromBackup);
    const int steps = disk->Steps();
    ASSERT_GE(steps, 9);  // set aside and sync, then a replace

    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(std::string(KindName(GetParam())) + " at step " + std::to_string(k) + " of " +
                     std::to_string(steps));
        prepare();
        disk->Arm({GetParam(), k});
        Boot();
        EXPECT_EQ(Loaded(), kOld);  // the faulty boot itself still plays the backup
        runtime.reset();
        disk->Restart();

        Boot();
        EXPECT_EQ(Loaded(), kOld);
        ExpectSavesWorkAgain();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveCrashWalk,
                         ::testing::Values(FaultKind::Fail, FaultKind::ShortWrite, FaultKind::Kill,
                                           FaultKind::PowerLoss),
                         [](const auto& row) {
                             std::string name = KindName(row.param);
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
