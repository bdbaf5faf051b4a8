/*
 * Moves the tracks of one shared list between the statuses Selected, Trying, Acquired and
 * NotAcquired. Most handlers first resolve the requested type to a track, then let Try, Select or
 * EndTrial rewrite the statuses and the level data before playback and view are notified. A trial
 * leaves lastSelectedMusic untouched, which is how closing the pop-up finds the way back. A claim
 * stores the wanted type in the level data, where MusicAcquired picks it up after the video.
 */
#include "game/controllers/MusicController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/RewardEnums.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Data::Music;
using Data::MusicStatus;
using Data::MusicType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

Dovrak::Engine::Core::HandlerTable MusicController::Handlers() const {
    using C = MusicController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::RemoteConfigSet, Handle<&C::OnRemoteConfigSet>},
        {N::TryMusic, Handle<&C::OnTryMusic>},
        {N::SelectMusic, Handle<&C::OnSelectMusic>},
        {N::ClaimMusic, Handle<&C::OnClaimMusic>},
        {N::MusicAcquired, Handle<&C::OnMusicAcquired>},
        {N::CloseMusicPopUp, Handle<&C::OnCloseMusicPopUp>},
    });
    return kRows;
}

// The pointer leads to the entry in the shared list, so a caller changes the track itself and can
// compare it by address.
Music* MusicController::TrackOf(Param param, const char* what) {
    if (param == nullptr || param->intData.empty()) {
        D::LogError(std::string(what) + " names no music type; ignored", this);
        return nullptr;
    }
    const std::int32_t value = param->intData[0];
    // The integer is cast without a range check; a value outside the known types is caught by the
    // lookup finding no track.
    Music* track = App()->GetMusicData()->GetCorrectMusic(static_cast<MusicType>(value));
    if (track == nullptr) {
        D::LogError(std::string(what) + " of music type " + std::to_string(value) +
                        ", which no track has; ignored",
                    this);
    }
    return track;
}

void MusicController::OnRemoteConfigSet(Param) {
    // A copy of the types: selecting rewrites the statuses being walked.
    std::vector<MusicType> selected;
    for (const Music& track : App()->GetMusicData()->musicData) {
        if (track.status == MusicStatus::Selected) {
            selected.push_back(track.musicType);
        }
    }
    // If several tracks were marked Selected, the last in list order wins, because each Select
    // takes the mark from the others. With none marked, nothing is played.
    for (MusicType musicType : selected) {
        Select(musicType);
    }
}

void MusicController::OnTryMusic(Param param) {
    if (Music* track = TrackOf(param, "TryMusic"); track != nullptr) {
        Try(*track);
    }
}

void MusicController::OnSelectMusic(Param param) {
    Music* track = TrackOf(param, "SelectMusic");
    if (track == nullptr) {
        return;
    }
    // Only the video grants a track; selecting one not owned would give it away.
    if (!track->isAcquired) {
        D::LogError("SelectMusic of music type " +
                        std::to_string(static_cast<int>(track->musicType)) +
                        ", which the player does not own; ignored",
                    this);
        return;
    }
    Select(track->musicType);
}

void MusicController::OnClaimMusic(Param param) {
    Music* track = TrackOf(param, "ClaimMusic");
    if (track == nullptr) {
        return;
    }
    auto* level = App()->GetLevelData();
    // All three fields must be in place before the video is requested. When it closes,
    // MusicAcquired is sent without a param, so the track's type can travel only through
    // acquireMusicAfterVideo.
    level->rvType = Data::RVType::ClaimMusic;
    level->rvPlacementType = Data::RewardPlacementType::ClaimMusic;
    level->acquireMusicAfterVideo = track->musicType;
    App()->Notify(Notification::ShowRewardVideo);
}

void MusicController::OnMusicAcquired(Param) {
    const MusicType granted = App()->GetLevelData()->acquireMusicAfterVideo;
    Music* track = App()->GetMusicData()->GetCorrectMusic(granted);
    if (track == nullptr) {
        D::LogError("MusicAcquired for music type " + std::to_string(static_cast<int>(granted)) +
                        ", which no track has; ignored",
                    this);
        return;
    }
    // Ownership comes before selection: Select derives the status of unselected tracks from
    // isAcquired, so without this the track would fall back to NotAcquired as soon as another was
    // chosen.
    track->isAcquired = true;
    Select(granted);
}

void MusicController::OnCloseMusicPopUp(Param) {
    EndTrial();
}

void MusicController::Try(Music& track) {
    auto* level = App()->GetLevelData();
    level->isTryingMusic = true;
    for (Music& other : App()->GetMusicData()->musicData) {
        // The Selected track keeps its mark during a trial. With A Selected and B Trying, trying C
        // gives A Selected, B NotAcquired and C Trying.
        if (&other != &track && other.status == MusicStatus::Trying) {
            other.status = MusicStatus::NotAcquired;
        }
    }
    track.status = MusicStatus::Trying;
    level->trialMusic = track.musicType;
    App()->Notify(Notification::PlayMusicTrial);
    App()->Notify(Notification::UpdateMusicView);
}

void MusicController::Select(MusicType musicType) {
    Data::MusicData* music = App()->GetMusicData();
    Music* chosen = music->GetCorrectMusic(musicType);
    if (chosen == nullptr) {
        D::LogError("no music track of type " + std::to_string(static_cast<int>(musicType)) +
                        " to select; ignored",
                    this);
        return;
    }
    // One pass sets every status afresh. With A and B owned and C not, selecting B gives A
    // Acquired, B Selected and C NotAcquired, whatever they were before.
    for (Music& track : music->musicData) {
        if (&track == chosen) {
            track.status = MusicStatus::Selected;
        } else {
            track.status = track.isAcquired ? MusicStatus::Acquired : MusicStatus::NotAcquired;
        }
    }
    auto* level = App()->GetLevelData();
    level->lastSelectedMusic = musicType;
    // The trial fields are cleared before the notifications, so receivers already see the trial as
    // over.
    level->trialMusic = MusicType::None;
    level->isTryingMusic = false;
    App()->Notify(Notification::PlayMusic);
    App()->Notify(Notification::UpdateMusicView);
}

void MusicController::EndTrial() {
    auto* level = App()->GetLevelData();
    if (!level->isTryingMusic) {
        return;
    }
    // trialMusic has to be read before Select, which resets it to None. NotAcquired is only
    // provisional here: Select works the status out again from ownership, so an owned track that
    // was tried ends as Acquired.
    if (Music* tried = App()->GetMusicData()->GetCorrectMusic(level->trialMusic);
        tried != nullptr) {
        tried->status = MusicStatus::NotAcquired;
    }
    Select(level->lastSelectedMusic);
}

}  // namespace Brawnex::Scripts::ControllerRelated
