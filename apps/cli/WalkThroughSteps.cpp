// The walk-through's steps: every pop-up of both games, reached as a player
// reaches it. Steps open their pop-up by clicking the button that opens it;
// those no button opens name the event that does.
#include "apps/cli/WalkThrough.hpp"

namespace Brawnex::Cli {
namespace {

using P = WalkPopUp;

constexpr WalkStep kSteps[] = {
    // Fat-burning game, after the first session (21 s).
    {.name = "choose_client",
     .popUp = P::ChooseClient,
     .prefix = ScreenPrefix::None,
     .seconds = 0.8,
     .event = "the first launch",
     .close = "ChooseClient/Panel/ChooseMale"},
    {.name = "settings", .popUp = P::Settings, .open = "Settings", .close = "SettingsClose"},
    {.name = "store", .popUp = P::Store, .open = "Store", .close = "StoreClose"},
    {.name = "time_machine",
     .popUp = P::Store,
     .open = "StoreOpenTimeMachine",
     .close = "StoreClose"},
    {.name = "daily_rewards",
     .popUp = P::DailyRewards,
     .open = "ShowDailyRewardsPopUp",
     .close = "HideDailyRewardsPopUp"},
    {.name = "trainer",
     .popUp = P::TrainerPopUp,
     .open = "OpenTrainerPopUp",
     .close = "CloseTrainerPopUp"},
    {.name = "music", .popUp = P::MusicPopUp, .open = "MusicButton", .close = "CloseMusic"},
    {.name = "accessories",
     .popUp = P::Accessories,
     .open = "OpenAccessoriesPopUp",
     .close = "CloseAccessoriesPopUp"},
    {.name = "offline_return",
     .popUp = P::OfflinePopUp,
     .script = "22 background 10800\n",
     .seconds = 24,
     .event = "the return from three hours in the background",
     .close = "CloseOffline"},
    {.name = "floating_offer",
     .popUp = P::RRVPopUp,
     .seconds = 108,
     .open = "RRV/Floaters/*",
     .close = "RRVNoThanks"},
    {.name = "trivia_question",
     .popUp = P::TriviaView,
     .seconds = 322,
     .open = "OpenTriviaPanel",
     .close = "answer:wrong"},
    {.name = "trivia_won",
     .popUp = P::TriviaWonView,
     .seconds = 322,
     .open = "OpenTriviaPanel answer:right",
     .close = "RejectTriviaMultiplier"},
};

}  // namespace

std::span<const WalkStep> WalkSteps() {
    return kSteps;
}

}  // namespace Brawnex::Cli
