// The music tracks: trying, selecting, claiming by video and closing the
// pop-up; what is refused (a type no track has, selecting a track not owned);
// the saved tracks merged into the authored ones by type; the authored tracks
// checked; and a new game that owns and plays the Default track.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/RewardEnums.hpp"
#include "game/data/TuningLoader.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::Music;
using Brawnex::Scripts::Data::MusicData;
using Brawnex::Scripts::Data::MusicStatus;
using Brawnex::Scripts::Data::MusicType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;

// The expected status lists below are written with these names, one status per track in the order
// Default, EDM, PowerDrive, Tropical.
constexpr MusicStatus kNot = MusicStatus::NotAcquired;
constexpr MusicStatus kTrying = MusicStatus::Trying;
constexpr MusicStatus kOwned = MusicStatus::Acquired;
constexpr MusicStatus kSelected = MusicStatus::Selected;

class MusicTracks : public GameFixture {
protected:
    // Hands out the live tracks of the booted app, so this needs Boot() first.
    MusicData& Tracks() { return *scene.app->GetMusicData(); }
    // Dereferences the lookup result directly, so pass only a type that one of the loaded tracks
    // has.
    Music& Track(MusicType t) { return *Tracks().GetCorrectMusic(t); }
    MusicStatus StatusOf(MusicType t) { return Track(t).status; }
    std::size_t Count(Notification n) const {
        return static_cast<std::size_t>(std::count(delivered.begin(), delivered.end(), n));
    }
    // An empty type still sends a param, but one with no integer in it. A raw integer is accepted
    // so that numbers outside the known music types can be sent too.
    void Send(Notification n, std::optional<std::int32_t> type) {
        NotificationParam param(0);
        if (type) {
            param.intData.Add(*type);
        }
        scene.app->Notify(n, &param);
    }
    // The cast selects the overload above. Passing t on unchanged would pick this same overload
    // and recurse without end.
    void Send(Notification n, MusicType t) { Send(n, static_cast<std::int32_t>(t)); }
    // The order matters: ClaimMusic records which track the video is for, and MusicAcquired, which
    // carries no type of its own, then grants the recorded one. Afterwards the track is both owned
    // and selected.
    void Grant(MusicType t) {
        Send(Notification::ClaimMusic, t);
        scene.app->Notify(Notification::MusicAcquired);  // what the video's completion sends
    }
    // Returns a copy, so it can serve as a snapshot to compare with later. Checking the whole list
    // also catches a change to a track the test does not name.
    std::vector<MusicStatus> Statuses() {
        std::vector<MusicStatus> all;
        for (const Music& m : Tracks().musicData) {
            all.push_back(m.status);
        }
        return all;
    }
    // Searches for a part of a message, so tests depend on a key phrase and not on the full
    // wording.
    bool Logged(const std::string& part) const {
        return std::any_of(debugLog.begin(), debugLog.end(),
                           [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
};

TEST_F(MusicTracks, ANewGameOwnsAndPlaysTheDefaultTrack) {
    Boot();
    EXPECT_TRUE(Track(MusicType::Default).isAcquired);
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kNot, kNot, kNot}));
    for (MusicType t : {MusicType::EDM, MusicType::PowerDrive, MusicType::Tropical}) {
        EXPECT_FALSE(Track(t).isAcquired);
    }
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::Default);
    EXPECT_FALSE(Level().isTryingMusic);
    // Played again once remote configuration has answered.
    const auto remote =
        std::find(delivered.begin(), delivered.end(), Notification::RemoteConfigSet);
    // Without the answer in the list there would be no point to search from, so the test stops
    // here.
    ASSERT_NE(remote, delivered.end());
    EXPECT_NE(std::find(remote, delivered.end(), Notification::PlayMusic), delivered.end());
    // Together with the search above, a total of one means that the single PlayMusic of the boot
    // comes after the remote configuration's answer and none comes before it.
    EXPECT_EQ(Count(Notification::PlayMusic), 1U);
}

TEST_F(MusicTracks, TryingASecondTrackPutsTheFirstBackAndPlaysTheSecond) {
    Boot();
    delivered.clear();
    Send(Notification::TryMusic, MusicType::EDM);
    EXPECT_EQ(StatusOf(MusicType::EDM), kTrying);
    EXPECT_EQ(Level().trialMusic, MusicType::EDM);
    Send(Notification::TryMusic, MusicType::Tropical);
    // EDM returns to not acquired when Tropical takes over the trial, so only one track is being
    // tried. Default stays selected throughout, because a trial does not replace the selection.
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kNot, kNot, kTrying}));
    EXPECT_EQ(Level().trialMusic, MusicType::Tropical);
    EXPECT_TRUE(Level().isTryingMusic);
    EXPECT_EQ(Count(Notification::PlayMusicTrial), 2U);
    EXPECT_EQ(Count(Notification::UpdateMusicView), 2U);
    // A trial is played through PlayMusicTrial; PlayMusic stays reserved for the selected track.
    EXPECT_EQ(Count(Notification::PlayMusic), 0U);
    // The trial plays first, the views redraw after.
    EXPECT_EQ(delivered.back(), Notification::UpdateMusicView);
}

TEST_F(MusicTracks, ClosingThePopUpDuringATrialGoesBackToTheSelectedTrack) {
    Boot();
    Send(Notification::TryMusic, MusicType::PowerDrive);
    // Drops the messages of boot and trial, so the PlayMusic counted below is the one that closing
    // sends.
    delivered.clear();
    scene.app->Notify(Notification::CloseMusicPopUp);
    // Default never lost its selected status, so closing only has to put PowerDrive back, clear
    // the trial fields and start the selected track again.
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kNot, kNot, kNot}));
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::Default);
    EXPECT_EQ(Level().trialMusic, MusicType::None);
    EXPECT_FALSE(Level().isTryingMusic);
    EXPECT_EQ(Count(Notification::PlayMusic), 1U);

    // Without a trial, closing changes and plays nothing.
    delivered.clear();
    scene.app->Notify(Notification::CloseMusicPopUp);
    EXPECT_EQ(Count(Notification::PlayMusic), 0U);
    EXPECT_EQ(Count(Notification::UpdateMusicView), 0U);
}

TEST_F(MusicTracks, ClaimAsksForTheVideoAndTheVideoOwnsAndSelects) {
    Boot();
    Send(Notification::TryMusic, MusicType::EDM);
    delivered.clear();
    Send(Notification::ClaimMusic, MusicType::EDM);
    EXPECT_EQ(Level().rvType, Brawnex::Scripts::Data::RVType::ClaimMusic);
    EXPECT_EQ(Level().rvPlacementType, Brawnex::Scripts::Data::RewardPlacementType::ClaimMusic);
    // The claimed type is kept in the level data, because the message that reports the finished
    // video brings no type with it.
    EXPECT_EQ(Level().acquireMusicAfterVideo, MusicType::EDM);
    EXPECT_EQ(Count(Notification::ShowRewardVideo), 1U);
    EXPECT_FALSE(Track(MusicType::EDM).isAcquired) << "owned only after the video";

    scene.app->Notify(Notification::MusicAcquired);
    EXPECT_TRUE(Track(MusicType::EDM).isAcquired);
    // Selecting EDM moves Default from selected to merely owned, so exactly one track is selected.
    // EDM goes from trying to selected in one step, which also ends the trial.
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kOwned, kSelected, kNot, kNot}));
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::EDM);
    EXPECT_FALSE(Level().isTryingMusic);
    EXPECT_EQ(Count(Notification::PlayMusic), 1U);

    // Switching among owned tracks.
    Send(Notification::SelectMusic, MusicType::Default);
    // Deselecting an owned track leaves it owned: EDM goes back to acquired, not to not acquired.
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kOwned, kNot, kNot}));
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::Default);
}

TEST_F(MusicTracks, SelectingATrackNotOwnedIsIgnoredWithALog) {
    Boot();
    // Tropical is put on trial first to show that a trial does not count as owning. The refused
    // selection leaves that trial running, so the status stays trying.
    Send(Notification::TryMusic, MusicType::Tropical);
    delivered.clear();
    debugLog.clear();
    Send(Notification::SelectMusic, MusicType::Tropical);
    EXPECT_FALSE(Track(MusicType::Tropical).isAcquired);
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kNot, kNot, kTrying}));
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::Default);
    EXPECT_EQ(Count(Notification::PlayMusic), 0U);
    EXPECT_TRUE(Logged("does not own"));
}

struct UnknownType {
    const char* name;
    Notification notification;
    std::optional<std::int32_t> type;  // none: the param carries no integer
};

class UnknownTypeIgnored : public MusicTracks, public ::testing::WithParamInterface<UnknownType> {};

TEST_P(UnknownTypeIgnored, ChangesAndSendsNothing) {
    Boot();
    // Taken before the message, so the comparison holds whatever state boot produced.
    const std::vector<MusicStatus> before = Statuses();
    delivered.clear();
    debugLog.clear();
    Send(GetParam().notification, GetParam().type);
    EXPECT_EQ(Statuses(), before);
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::Default);
    EXPECT_EQ(Level().trialMusic, MusicType::None);
    EXPECT_EQ(Level().acquireMusicAfterVideo, MusicType::None);
    EXPECT_FALSE(Level().isTryingMusic);
    for (Notification n : {Notification::PlayMusic, Notification::PlayMusicTrial,
                           Notification::UpdateMusicView, Notification::ShowRewardVideo}) {
        EXPECT_EQ(Count(n), 0U) << static_cast<int>(n);
    }
    // Besides changing nothing, a refused message must leave a trace in the log.
    EXPECT_TRUE(Logged("ignored"));
}

// The integers 0, 5 and -1 are types no track has, and the rows without a value send a param with
// no integer. They go out as raw numbers, so the handler has to do the checking itself. A refused
// claim must also leave acquireMusicAfterVideo at None, or a later MusicAcquired would act on it.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnknownTypeIgnored,
    ::testing::Values(UnknownType{"TryNone", Notification::TryMusic, 0},
                      UnknownType{"TryFive", Notification::TryMusic, 5},
                      UnknownType{"TryNegative", Notification::TryMusic, -1},
                      UnknownType{"TryNoInteger", Notification::TryMusic, std::nullopt},
                      UnknownType{"SelectNone", Notification::SelectMusic, 0},
                      UnknownType{"SelectFive", Notification::SelectMusic, 5},
                      UnknownType{"SelectNoInteger", Notification::SelectMusic, std::nullopt},
                      UnknownType{"ClaimFive", Notification::ClaimMusic, 5},
                      UnknownType{"ClaimNoInteger", Notification::ClaimMusic, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MusicTracks, AVideoForATypeNoTrackHasGrantsNothing) {
    Boot();
    // Written straight into the level data, because ClaimMusic refuses an unknown type before
    // recording it, as the ClaimFive row shows.
    Level().acquireMusicAfterVideo = static_cast<MusicType>(7);
    delivered.clear();
    scene.app->Notify(Notification::MusicAcquired);
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kSelected, kNot, kNot, kNot}));
    EXPECT_EQ(Count(Notification::PlayMusic), 0U);
}

TEST_F(MusicTracks, TheSelectedTrackSurvivesARelaunchAndPlaysAgain) {
    Boot();
    Grant(MusicType::PowerDrive);
    // Pausing writes the save; the Boot() that follows plays the part of the next launch.
    runtime->SetApplicationPaused(true);

    Boot();
    EXPECT_TRUE(Track(MusicType::PowerDrive).isAcquired);
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kOwned, kNot, kSelected, kNot}));
    EXPECT_EQ(Level().lastSelectedMusic, MusicType::PowerDrive);
    // The first run already sent PlayMusic at boot and again in Grant, so a count of one relies on
    // Boot() starting the delivered list afresh.
    EXPECT_EQ(Count(Notification::PlayMusic), 1U);
}

TEST_F(MusicTracks, ATrialUnderWayWhenSavedIsUndoneOnTheNextRun) {
    Boot();
    Grant(MusicType::EDM);
    // The save is written with Tropical in the trying state while EDM is selected. On load
    // Tropical must drop back to not acquired, and EDM must remain the selected track.
    Send(Notification::TryMusic, MusicType::Tropical);
    runtime->SetApplicationPaused(true);

    Boot();
    EXPECT_EQ(Statuses(), (std::vector<MusicStatus>{kOwned, kSelected, kNot, kNot}));
    EXPECT_FALSE(Level().isTryingMusic);
}

// The merge of saved tracks into the authored ones.
struct MergeCase {
    const char* name;
    // May be in any order, repeat a type, or hold types and statuses that the merge has to reject.
    std::vector<Music> saved;
    // Listed in authored order, since the merge keeps the order of the authored tracks.
    std::vector<Music> expected;
};

// PowerDrive is left out on purpose of the merge rows: a valid music type without a track here can
// then stand for a saved track that has no place to go.
std::vector<Music> Authored() {
    return {{"Gym Classic", MusicType::Default, kSelected, true},
            {"Pulse", MusicType::EDM, kNot, false},
            {"Island Run", MusicType::Tropical, kNot, false}};
}

// The merge works on a MusicData alone, so no booted game is needed.
class SavedTracksMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SavedTracksMerge, ByType) {
    MusicData music;
    music.musicData = Authored();
    music.ApplySaved(GetParam().saved);
    // Must stop the test on a mismatch, because the loop indexes the expected list by the position
    // in the merged one.
    ASSERT_EQ(music.musicData.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < music.musicData.size(); ++i) {
        const Music& got = music.musicData[i];
        const Music& want = GetParam().expected[i];
        EXPECT_EQ(got.name, want.name) << i;
        EXPECT_EQ(got.musicType, want.musicType) << i;
        EXPECT_EQ(got.status, want.status) << i;
        EXPECT_EQ(got.isAcquired, want.isAcquired) << i;
    }
}

// In SavedInAnotherOrder the result keeps authored order, and Pulse, absent from the save, keeps
// its authored state. In TwoSavedEntriesOfOneType the first entry says owned and the second not
// acquired; the result equals the authored list because the later one wins. In
// SavedTypeNoLongerATrack the saved selection of PowerDrive is dropped, so Gym Classic stays
// selected. In SavedStatusNoTrackCanBeIn the entry is rejected whole: its isAcquired of true is
// not taken over either.
INSTANTIATE_TEST_SUITE_P(
    Rows, SavedTracksMerge,
    ::testing::Values(
        MergeCase{"NothingSaved", {}, Authored()},
        MergeCase{"SavedInAnotherOrder",
                  {{"Island Run", MusicType::Tropical, kSelected, true},
                   {"Gym Classic", MusicType::Default, kOwned, true}},
                  {{"Gym Classic", MusicType::Default, kOwned, true},
                   {"Pulse", MusicType::EDM, kNot, false},
                   {"Island Run", MusicType::Tropical, kSelected, true}}},
        // A track added since the save keeps its authored state.
        MergeCase{"TrackMissingFromTheSave",
                  {{"Gym Classic", MusicType::Default, kOwned, true},
                   {"Pulse", MusicType::EDM, kSelected, true}},
                  {{"Gym Classic", MusicType::Default, kOwned, true},
                   {"Pulse", MusicType::EDM, kSelected, true},
                   {"Island Run", MusicType::Tropical, kNot, false}}},
        // Two saved entries of one type: the later one stays, the other tracks are untouched.
        MergeCase{"TwoSavedEntriesOfOneType",
                  {{"Pulse", MusicType::EDM, kOwned, true}, {"Pulse", MusicType::EDM, kNot, false}},
                  Authored()},
        MergeCase{"SavedTypeNoLongerATrack",
                  {{"Power Drive", MusicType::PowerDrive, kSelected, true},
                   {"Old", static_cast<MusicType>(9), kOwned, true}},
                  Authored()},
        MergeCase{"SavedStatusNoTrackCanBeIn",
                  {{"Pulse", MusicType::EDM, static_cast<MusicStatus>(7), true}},
                  Authored()}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MusicTracks, ASavedTypeNoLongerATrackIsDroppedOnLoadWithALog) {
    Boot();
    Grant(MusicType::Tropical);
    // An older save that held a track the game has since dropped.
    Brawnex::Scripts::Data::SaveGame record = Level().GetCurrentData();
    // Only the copied record gets the extra entry; the live tracks are untouched until LoadData
    // merges it.
    record.musicData.push_back({"Retired", static_cast<MusicType>(9), kOwned, true});
    debugLog.clear();
    Level().LoadData(record);
    // Five saved entries go in and four tracks remain. The next check shows that dropping one
    // entry does not cost the valid ones their state: Tropical is still selected.
    EXPECT_EQ(Tracks().musicData.size(), 4U);
    EXPECT_EQ(StatusOf(MusicType::Tropical), kSelected);
    EXPECT_TRUE(Logged("no longer a track"));
}

// The authored tracks as the game ships them pass; each broken copy is refused.
struct AuthoredCase {
    const char* name;
    // Edits the loaded tracks in place, and each row introduces one fault.
    std::function<void(std::vector<Music>&)> breakIt;
    // Text the error must contain, so that a refusal for some other reason does not pass.
    const char* key;
};

class AuthoredTracks : public ::testing::TestWithParam<AuthoredCase> {};

// Has a suite name of its own, because GoogleTest does not allow a plain TEST to share a suite
// with tests that use the AuthoredTracks fixture.
TEST(AuthoredTracksShipped, PassAndMakeANewGameOwnAndSelectDefault) {
    MusicData music;
    const auto loaded = Brawnex::Scripts::Data::LoadMusicTuning(BRAWNEX_TEST_ASSETS, music);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
    // Guards the two checks below, which dereference the result.
    ASSERT_NE(music.GetCorrectMusic(MusicType::Default), nullptr);
    EXPECT_TRUE(music.GetCorrectMusic(MusicType::Default)->isAcquired);
    EXPECT_EQ(music.GetCorrectMusic(MusicType::Default)->status, kSelected);
}

TEST_P(AuthoredTracks, BrokenCopyIsRefusedNamingTheKey) {
    MusicData music;
    // Starting from tracks that load without error means that any refusal below comes from the
    // row's change.
    ASSERT_TRUE(Brawnex::Scripts::Data::LoadMusicTuning(BRAWNEX_TEST_ASSETS, music).ok());
    GetParam().breakIt(music.musicData);
    const auto checked = Brawnex::Scripts::Data::CheckMusicTracks(music, "music.json");
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.error().Text().find(GetParam().key), std::string::npos)
        << checked.error().Text();
}

// An empty list is reported at index 0. For a repeated type the later track is named: track 3
// takes the type of track 1, and the key points to 3. Trying is a normal status during play but
// may not be authored. The two isAcquired rows break the agreement between flag and status from
// either side: flag true with not acquired, and flag false with acquired.
INSTANTIATE_TEST_SUITE_P(
    Rows, AuthoredTracks,
    ::testing::Values(
        AuthoredCase{"NoTracks", [](std::vector<Music>& m) { m.clear(); }, "musicData[0]"},
        AuthoredCase{"UnknownType",
                     [](std::vector<Music>& m) { m[2].musicType = static_cast<MusicType>(6); },
                     "musicData[2].musicType"},
        AuthoredCase{"NoneType", [](std::vector<Music>& m) { m[1].musicType = MusicType::None; },
                     "musicData[1].musicType"},
        AuthoredCase{"TypeTwice", [](std::vector<Music>& m) { m[3].musicType = m[1].musicType; },
                     "musicData[3].musicType"},
        AuthoredCase{"UnknownStatus",
                     [](std::vector<Music>& m) { m[1].status = static_cast<MusicStatus>(4); },
                     "musicData[1].status"},
        AuthoredCase{"Trying", [](std::vector<Music>& m) { m[1].status = kTrying; },
                     "musicData[1].status"},
        AuthoredCase{"OwnedButNotAcquired", [](std::vector<Music>& m) { m[1].isAcquired = true; },
                     "musicData[1].isAcquired"},
        AuthoredCase{"AcquiredButNotOwned", [](std::vector<Music>& m) { m[1].status = kOwned; },
                     "musicData[1].isAcquired"},
        AuthoredCase{"DefaultNotOwned",
                     [](std::vector<Music>& m) {
                         // Flag and status change together so that they still agree. Otherwise the
                         // error could name isAcquired instead of the status this row is about.
                         m[0].isAcquired = false;
                         m[0].status = kNot;
                     },
                     "musicData[0].status"},
        AuthoredCase{"AnotherSelected",
                     [](std::vector<Music>& m) {
                         // Default stays owned and track 2 becomes a consistent, owned track, so
                         // what remains wrong is that a track other than Default is selected.
                         m[0].status = kOwned;
                         m[2].status = kSelected;
                         m[2].isAcquired = true;
                     },
                     "musicData[2].status"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
