// Keeps the status of the music tracks: tries one while the music pop-up is
// open, selects an owned one, asks for the rewarded video that grants one, and
// plays the selected track again once the game has its remote values.
#pragma once

#include "engine/core/Controller.hpp"
#include "game/data/Music.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class MusicController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnRemoteConfigSet(Param);
    void OnTryMusic(Param param);
    void OnSelectMusic(Param param);
    void OnClaimMusic(Param param);
    void OnMusicAcquired(Param);
    void OnCloseMusicPopUp(Param);

    // The track named by intData[0]; nothing, with a log naming `what`, when
    // the param names no type or a type no track has.
    Data::Music* TrackOf(Param param, const char* what);

    // The tried track plays; a track tried before it goes back to NotAcquired.
    void Try(Data::Music& track);
    // The one Selected track; every other is Acquired or NotAcquired by ownership.
    void Select(Data::MusicType musicType);
    // Back to the track selected before the trial, if one is under way.
    void EndTrial();
};

}  // namespace Brawnex::Scripts::ControllerRelated
