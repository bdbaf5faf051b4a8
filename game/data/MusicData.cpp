/*
 * Decides whether an authored track list can start a new game, returning the first fault found as
 * an error, or an empty result when there is none. The first track is settled before the loop,
 * which then judges each track by itself and against the earlier ones while counting selections.
 */
#include "game/data/MusicData.hpp"

namespace Brawnex::Scripts::Data {

Platform::Result<void> CheckMusicTracks(const MusicData& music, const std::string& file) {
    const std::vector<Music>& tracks = music.musicData;
    const auto fail = [&](std::size_t i, const std::string& key, const std::string& why) {
        return Platform::Error{file, "musicData[" + std::to_string(i) + "]." + key + ": " + why};
    };
    // The empty test comes first because front() on an empty vector is undefined.
    if (tracks.empty() || tracks.front().musicType != MusicType::Default) {
        return Platform::Error{file,
                               "musicData[0].musicType: the first track must be the Default one"};
    }
    std::size_t selected = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Music& track = tracks[i];
        if (!IsKnownMusicType(track.musicType)) {
            return fail(i, "musicType", "not a track type (1 to 4)");
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (tracks[k].musicType == track.musicType) {
                return fail(i, "musicType", "two tracks of the same type");
            }
        }
        // Trying is a named status that the range test lets through, so it has to be refused by
        // itself.
        if (!IsKnownMusicStatus(track.status) || track.status == MusicStatus::Trying) {
            return fail(i, "status",
                        "a new game's track is NotAcquired (0), Acquired (2) or Selected (3)");
        }
        const bool owned =
            track.status == MusicStatus::Acquired || track.status == MusicStatus::Selected;
        if (owned != track.isAcquired) {
            return fail(i, "isAcquired",
                        owned ? "an Acquired or Selected track must be owned"
                              : "an owned track is Acquired or Selected");
        }
        if (track.status == MusicStatus::Selected) {
            ++selected;
            if (track.musicType != MusicType::Default) {
                return fail(i, "status", "a new game selects the Default track, not this one");
            }
        }
    }
    // Types are unique by now and a selected track must be Default, so the count is 0 or 1. Index
    // 0 is the Default track, by the check at the top.
    if (selected == 0) {
        return fail(0, "status", "a new game selects the Default track (status 3)");
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data
