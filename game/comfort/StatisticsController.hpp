// Counts the player's statistics from the game's notifications and state,
// keeps them in their side file and opens the statistics pop-up from the
// settings; fills the welcome-back pop-up's summary of the absence.
//
// Each thing is counted once. Amounts (stamina, energy, weight, muscle, days
// claimed) are counted as the live state moves between two looks at it, and
// the look is taken afresh, counting nothing, whenever the state is replaced
// rather than played: at load, at the start of a game, at a client switch,
// so a relaunch reads the save back without adding it again. Active time is
// the real time of frames played in front, unpaused; an absence is counted
// from the seconds the game credits, once per stamp it was measured from, so
// a clock set back (no credit) adds nothing and the same absence measured
// twice (a relaunch before the save caught up) adds nothing the second time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/comfort/ReturnSummary.hpp"
#include "game/comfort/Statistics.hpp"

namespace Brawnex::Scripts::Comfort {

inline constexpr std::string_view kStatisticsCloseButton = "ComfortStatisticsClose";

class StatisticsController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    const Statistics& Counts() const { return counts_; }
    // Writes the side file now (only when the counts changed); false when it
    // could not be written or must not be.
    bool SaveNow();
    const StatisticsFile* File() const { return file_.get(); }

    void OpenScreen();
    void CloseScreen();
    bool IsScreenOpen() const { return screenOpen_; }

    // The welcome-back pop-up's summary of the last absence credited.
    const std::vector<std::string>& LastSummary() const { return summary_; }

protected:
    void Awake() override;
    void Init() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;

    // What the counts compare with at the next look.
    struct Look {
        std::int32_t level = -1;
        Dovrak::IdleGameEngine::IdleCurrency stamina;
        Dovrak::IdleGameEngine::IdleCurrency energy;
        float weight = 0;
        float muscle = 0;
        std::int32_t daysClaimed = 0;
    };

    void OnStateReplaced(Dovrak::Engine::Core::Notification notification, Param);
    void OnUpdate(Param);
    void OnSecondTick(Param);
    void OnOfflineSecondsSet(Param);
    void OnShowOfflineTimer(Param);
    void OnVideoWatched(Param) { ++counts_.videosWatched; }
    void OnPurchase(Param) { ++counts_.purchases; }
    void OnObjectiveCompleted(Param) { ++counts_.objectivesDone; }
    void OnSaveGame(Param) { SaveNow(); }
    void OnCloseAllPopUp(Param);

    std::optional<Look> TakeLook() const;
    // Counts what moved since the last look, then looks again.
    void Count();
    void LookAfresh();
    AbsenceState StateNow() const;
    void RegisterButtons();
    void RefreshScreen();

    Statistics counts_;
    std::unique_ptr<StatisticsFile> file_;
    std::optional<Look> look_;
    bool playing_ = false;     // a game has started in this run
    bool background_ = false;  // the app is in the background
    std::int32_t secondsSinceSave_ = 0;
    bool screenOpen_ = false;
    // The state when the player left (the loaded save, or the trip to the background).
    std::optional<AbsenceState> left_;
    // The stamp the absence being credited was measured from.
    std::optional<std::string> absenceFrom_;
    std::vector<std::string> summary_;
};

}  // namespace Brawnex::Scripts::Comfort
