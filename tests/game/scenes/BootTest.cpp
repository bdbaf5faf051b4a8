// The boot chain from the first frame to PlayGame, and the save around it.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Controller.hpp"
#include "engine/core/JsonRecord.hpp"
#include "game/GameFixture.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;

// Follows a boot through the notifications it delivers, then uses application pauses to write the
// save and further boots to read it back. Because other notifications pass in between, the
// delivered list is filtered before it is compared with the expected chain. A pause writes only
// when the data is marked changed, so the order of setter, pause and next boot decides what is on
// disk. The last tests damage the save, or block its path, and check the backup, the files set
// aside and the changed mark.
std::vector<Notification> Only(const std::vector<Notification>& all,
                               std::initializer_list<Notification> wanted) {
    std::vector<Notification> kept;
    // Walks the delivered list, not the wanted one, so delivery order and repeats survive: a step
    // sent twice makes the comparison fail.
    for (Notification n : all) {
        if (std::find(wanted.begin(), wanted.end(), n) != wanted.end()) {
            kept.push_back(n);
        }
    }
    return kept;
}

class BootChain : public GameFixture {};

TEST_F(BootChain, FirstLaunchRunsTheWholeChainAndWritesTheSaveBeforeGameLoaded) {
    Build();
    bool fileAtGameLoaded = false;
    // Set between Build and the first frame, so it sees the chain from its start. The file is
    // looked up inside the delivery of GameLoaded, because after the frames have run nobody could
    // tell when it was written.
    scene.notificationCenter->SetDeliveryObserver(
        [&](Notification n, const Dovrak::Engine::Core::NotificationParam*, int) {
            delivered.push_back(n);
            if (n == Notification::GameLoaded) {
                fileAtGameLoaded = Platform::Storage::Exists(SavePath());
            }
        });
    Frames(5);
    EXPECT_TRUE(fileAtGameLoaded);
    const std::vector<Notification> chain = {
        Notification::LoadGame,          Notification::GameLoaded,
        Notification::CheckVersion,      Notification::VersionUpdated,
        Notification::SetUpRemoteConfig, Notification::RemoteConfigSet,
        Notification::PlayGame};
    EXPECT_EQ(Only(delivered,
                   {Notification::LoadGame, Notification::GameLoaded, Notification::CheckVersion,
                    Notification::VersionUpdated, Notification::SetUpRemoteConfig,
                    Notification::RemoteConfigSet, Notification::PlayGame}),
              chain);

    // The file holds the defaults and the live lists.
    Brawnex::Scripts::Data::SaveGame saved;
    // Reads the file into a separate record, so the checks below concern what is on disk and not
    // the live state.
    Dovrak::Engine::Core::FromJsonText(*Platform::Storage::ReadAllText(SavePath()), saved);
    EXPECT_EQ(saved.idleLevels.size(), Idle().idleLevels.size());
    EXPECT_FALSE(saved.idleLevels.empty());
    EXPECT_EQ(saved.diamonds.Value, Level().diamondsDefault.Value);
    EXPECT_EQ(saved.prestige, 1.0f);
    EXPECT_EQ(Level().Version(), Level().version);  // migrated and stamped
}

// Writes down what it hears, in order.
class Listener : public Dovrak::Engine::Core::Controller {
public:
    std::vector<Notification> heard;
    void OnNotificationReceived(Notification n,
                                const Dovrak::Engine::Core::NotificationParam*) override {
        heard.push_back(n);
    }
};

// Returns the list's size when the notification was not heard, for example 4 for a list of four. A
// missing one therefore sorts after everything that was heard.
std::size_t IndexOf(const std::vector<Notification>& heard, Notification n) {
    return static_cast<std::size_t>(std::find(heard.begin(), heard.end(), n) - heard.begin());
}

TEST_F(BootChain, ControllersBeforeAndAfterTheMainControllerHearGameLoadedAtDifferentTimes) {
    // Depth-first delivery: the chain after GameLoaded runs inside the main
    // controller's handling of it, so a controller placed after the main
    // controller hears the whole rest of the chain before GameLoaded itself.
    Build();
    auto& list = *scene.app->controllers;
    auto& before = scene.app->controllerObject->CreateChild("Before").AddComponent<Listener>();
    auto& after = scene.app->controllerObject->CreateChild("After").AddComponent<Listener>();
    // The place in this list decides the order of delivery, so one listener goes to the front and
    // the other to the end. Both must be in place before the first frame starts the chain.
    list.insert(list.begin(), Platform::Ref<Dovrak::Engine::Core::Controller>(&before));
    list.emplace_back(&after);
    Frames(2);

    // Without this check a missing PlayGame would get the index size(), and the comparison with
    // CheckVersion would pass although the chain never finished.
    ASSERT_LT(IndexOf(before.heard, Notification::PlayGame), before.heard.size());
    EXPECT_LT(IndexOf(before.heard, Notification::GameLoaded),
              IndexOf(before.heard, Notification::CheckVersion));
    EXPECT_LT(IndexOf(before.heard, Notification::CheckVersion),
              IndexOf(before.heard, Notification::PlayGame));

    // The same guard for GameLoaded, which is the later side of the three comparisons below.
    ASSERT_LT(IndexOf(after.heard, Notification::GameLoaded), after.heard.size());
    EXPECT_LT(IndexOf(after.heard, Notification::CheckVersion),
              IndexOf(after.heard, Notification::GameLoaded));
    EXPECT_LT(IndexOf(after.heard, Notification::VersionUpdated),
              IndexOf(after.heard, Notification::GameLoaded));
    EXPECT_LT(IndexOf(after.heard, Notification::PlayGame),
              IndexOf(after.heard, Notification::GameLoaded));
}

TEST_F(BootChain, SecondLaunchLoadsWithoutMigrating) {
    Boot();
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(1234.0));
    // The pause is what writes the new amount. Without it the next boot would read the save from
    // the first launch.
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);

    Boot();
    EXPECT_EQ(Level().Diamonds().Value, Dovrak::IdleGameEngine::IdleCurrency(1234.0).Value);
    EXPECT_TRUE(Delivered(Notification::VersionUpdated));
    EXPECT_FALSE(Delivered(Notification::SetObjectives));  // no migration step ran
    EXPECT_FALSE(Level().wasSaveLost);
}

TEST_F(BootChain, PausingTwiceWithoutChangesWritesOnce) {
    Boot();
    // The first return stamps the start of the next absence: a change of its own.
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    // Saves the change made by the first return, so nothing is left to write when the file is
    // deleted below.
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    // With the file gone, its reappearance is the sign of a write.
    std::filesystem::remove(SavePath());
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));  // nothing changed: nothing written
    Level().SetIsMusicOn(false);
    runtime->SetApplicationPaused(true);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    // A successful write also clears the mark, which is what lets the next pause skip the file.
    EXPECT_FALSE(Level().isDataChanged);
}

class BrokenSave : public GameFixture {
protected:
    // Collects over every BootLogged call of a test, so a test that looks at the first entry
    // clears the list before booting.
    std::vector<std::string> errors;
    void BootLogged() {
        // The sink lives only as long as this call, so errors logged outside the boot are not
        // collected.
        Platform::ScopedLogSink sink([this](Platform::LogLevel level, std::string_view m) {
            if (level == Platform::LogLevel::Error) {
                errors.emplace_back(m);
            }
        });
        Boot();
    }
    std::size_t BrokenFiles(const std::string& prefix = "gameData.zvk.broken-") const {
        std::size_t n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            // Adds 1 when the name starts with the prefix. The default prefix does not count a
            // set-aside backup, whose name goes on with "bak." after "gameData.zvk.".
            n += entry.path().filename().string().find(prefix) == 0;
        }
        return n;
    }
};

TEST_F(BrokenSave, BootsWithTheBackupAndKeepsTheBrokenFile) {
    // In turn: JSON cut off in the middle, text that is not JSON, an empty file, a field of the
    // wrong type, and valid JSON that is a list instead of an object.
    for (const char* broken : {"{\"version\":\"1.20.5\",\"diam", "not json at all", "",
                               "{\"currentLevel\":\"zero\"}", "[]"}) {
        SCOPED_TRACE(broken);
        // Each round starts from an empty folder, or the count of broken files would grow past 1.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Boot();
        Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(777.0));
        runtime->SetApplicationPaused(true);  // the good save
        // Marks the data changed again, so the second pause really writes. Afterwards the save
        // holds 888 and the backup 777.
        Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(888.0));
        runtime->SetApplicationPaused(false);
        runtime->SetApplicationPaused(true);  // the 777 save becomes the backup
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the boot.
        std::ofstream(SavePath(), std::ios::trunc) << broken;

        errors.clear();
        BootLogged();
        EXPECT_TRUE(Level().wasSaveLost);
        // 777 can come only from the backup, since 888 was in the file just overwritten.
        EXPECT_EQ(Level().Diamonds().Value, Dovrak::IdleGameEngine::IdleCurrency(777.0).Value);
        EXPECT_EQ(BrokenFiles(), 1u);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find("loading the backup"), std::string::npos) << errors.front();
        EXPECT_TRUE(Delivered(Notification::PlayGame));
    }
}

TEST_F(BrokenSave, WithoutAGoodBackupStartsANewGameAndKeepsBothFiles) {
    // This parses as JSON but fails deeper down, at an amount inside a level, while the backup
    // does not parse at all.
    std::ofstream(SavePath()) << "{\"idleLevels\":[{\"unit\":{\"Value\":\"x\"}}]}";
    std::ofstream(dataDir / "gameData.zvk.bak") << "garbage";
    BootLogged();
    EXPECT_TRUE(Level().wasSaveLost);
    EXPECT_EQ(BrokenFiles(), 1u);
    EXPECT_TRUE(std::filesystem::exists(SavePath()));  // the new game is saved at once
    // The broken backup is kept too, under a name of its own, so no later save replaces it.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "gameData.zvk.bak"));
    EXPECT_EQ(BrokenFiles("gameData.zvk.bak.broken-"), 1u);
    EXPECT_EQ(Level().Diamonds().Value, Level().diamondsDefault.Value);
    EXPECT_TRUE(Delivered(Notification::PlayGame));

    // A second broken file gets a name of its own.
    std::ofstream(SavePath(), std::ios::trunc) << "{";
    BootLogged();
    // The file set aside by the first boot is still there, so the count goes from 1 to 2.
    EXPECT_EQ(BrokenFiles(), 2u);
}

TEST_F(BrokenSave, AFailedWriteLeavesTheDataMarkedChanged) {
    Boot();
    // Gives the pause something to write, as unchanged data would skip the write.
    Level().SetIsSfxOn(false);
    // A folder where the save should be makes every write fail.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directories(SavePath());
    // Swallows the log output that the failing write is expected to cause.
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    runtime->SetApplicationPaused(true);
    // The mark has to survive the failure, or the next pause would take the data as saved and the
    // change would be lost.
    EXPECT_TRUE(Level().isDataChanged);
}

}  // namespace
