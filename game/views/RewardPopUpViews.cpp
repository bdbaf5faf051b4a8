// The offline and time-travel pop-ups.
#include "game/views/RewardPopUpViews.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/NumberForms.hpp"
#include "game/views/PopUpViews.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/PrettyPrintFromSeconds.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"
#include "ui_presets/Timer.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Notification;

// Fills every text, bar and picture before the panel is shown. Apart from the time away, the
// figures come from the level data, so they must be stored there before the call.
void OfflineSecondsViewer::ShowTime(std::int32_t seconds) {
    auto* app = App();
    auto* data = app->GetLevelData();
    SetTexts(timeInSeconds,
             Idle::PrettyPrintFromSeconds::GetPrettyString(seconds, Idle::TypeOfPrint::LongHand));
    const bool weight = data->isWeightAffectedOffline;
    SetActiveAll(nonWeightElements, !weight);
    SetActiveAll(weightElements, weight);
    // Just the button of the visible half is animated in; HideObject scales both to 0.
    RestartAnimation(weight ? noThanksWeight : noThanksNonWeight, kEntrance);
    SetTexts(staminaGainedTexts, data->staminaOffline.ToShortString("#.##"));
    SetTexts(weightGainedTexts, NumberForms::ZeroHashes(data->actualWeightGained) + "lbs");
    // The level data holds percentages and a fill runs from 0 to 1: 45 becomes 0.45.
    SetFills(originalHydrationValues, static_cast<float>(data->lastDehydration) * 0.01f);
    SetFills(increasedHydrationValues, static_cast<float>(data->currentDehydration) * 0.01f);
    if (const auto* level = app->GetIdleData()->GetCurrentLevel(); level != nullptr) {
        const bool male = level->playerType == Idle::IdleLevelPlayerType::Male;
        const bool female = level->playerType == Idle::IdleLevelPlayerType::Female;
        if (male || female) {
            // The pictures are switched in pairs, up to the shorter list. Bind does not fill these
            // lists, and while either is empty nothing is switched.
            const std::size_t n = std::min(maleImages.size(), femaleImages.size());
            for (std::size_t i = 0; i < n; ++i) {
                SetActive(maleImages[i], male);
                SetActive(femaleImages[i], female);
            }
        }
    }
    Dovrak::Engine::Core::Show(topImage.Get());
    Dovrak::Engine::Core::Show(bg.Get());
    RestartAnimation(showObject, kEntrance);
}

void OfflineSecondsViewer::HideObject() {
    Dovrak::Engine::Core::Hide(topImage.Get());
    Dovrak::Engine::Core::Hide(bg.Get());
    // The panel and buttons are scaled away, not deactivated; the next ShowTime brings them back
    // with the entrance animation.
    SetScale(showObject, 0);
    SetScale(noThanksWeight, 0);
    SetScale(noThanksNonWeight, 0);
}

void OfflineSecondsViewer::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    bg = b.Object(p);
    topImage = b.Object(p + "/Panel/Header");
    showObject = b.Object(p + "/Panel");
    timeInSeconds = b.Objects({p + "/Panel/TimeAway"});
    nonWeightElements = b.Objects({p + "/Panel/NoWeight"});
    weightElements = b.Objects({p + "/Panel/Weight"});
    noThanksNonWeight = b.Object(p + "/Panel/NoWeight/Collect");
    noThanksWeight = b.Object(p + "/Panel/Weight/Collect");
    staminaGainedTexts = b.Objects({p + "/Panel/Earned"});
    weightGainedTexts = b.Objects({p + "/Panel/Weight/Gained"});
    originalHydrationValues = b.Objects({p + "/Panel/Hydration/Before"});
    increasedHydrationValues = b.Objects({p + "/Panel/Hydration/After"});
}

void TimeTravelView::StartSpinning(std::int32_t seconds) {
    // secondsColor is the bare hex value, since the # is added here: the default gives
    // <color=#FFD23F>.
    SetText(timeTravelText, "Time travelling for <color=#" + secondsColor + ">" +
                                NumberForms::Duration(seconds) + "</color>");
    ShowAll(bgs);
    RestartAnimation(bg, kEntrance);
    // The layout has no show-complete event of its own: the spin starts with the panel.
    OnShowComplete();
}

void TimeTravelView::OnShowComplete() {
    // Needed for a second time travel: with the old time left in place, Spin would end it on its
    // first frame.
    currentTime = 0;
    multiplier = spinnerStart;
    // For display alone: the stay is ended by currentTime in Spin, whether or not there is a
    // timer.
    if (Dovrak::UIPresets::Timer* timer = countdown.Get()) {
        timer->StartTimer(App()->GetLevelData()->ttShowTime, true);
    }
    Platform::Ref<TimeTravelView> self(this);
    // spin_ is replaced only if an action was really added; otherwise it keeps what it held.
    if (auto added = App()->GetUpdater()->AddAction(
            [self] {
                if (TimeTravelView* view = self.Get(); view != nullptr) {
                    view->Spin();
                }
            },
            kSpinAction, Idle::UpdateType::Update)) {
        spin_ = std::move(added);
    }
}

void TimeTravelView::Spin() {
    auto* app = App();
    const float showTime = app->GetLevelData()->ttShowTime;
    currentTime += static_cast<float>(GetTime().unscaledDeltaTime);
    // An ease-in-out rise of the turning speed over the stay.
    const float t = showTime > 0 ? std::clamp(currentTime / showTime, 0.0f, 1.0f) : 1.0f;
    // A smooth step, slow at both ends. A quarter of the way in, t is 0.25 and eased is 0.0625 *
    // 2.5 = 0.156, so with the default 1 and 12 the multiplier is about 2.72.
    const float eased = t * t * (3 - 2 * t);
    multiplier = spinnerStart + eased * (spinnerRaise - spinnerStart);
    // The action is dropped before anything else, so TimeTravelComplete goes out once per spin. It
    // is sent last, when the panel is gone and the multiplier is back at 0.
    if (currentTime > showTime) {
        spin_.Reset();
        multiplier = 0;
        SetScale(bg, 0);
        HideAll(bgs);
        app->Notify(Notification::TimeTravelComplete);
    }
}

void TimeTravelView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    // The root is the only background bound. The countdown is not looked up here, so a panel that
    // has one needs it set separately.
    bgs = {b.Object(p)};
    bg = b.Object(p + "/Panel");
    spinnerObject = b.Object(p + "/Panel/Spinner");
    timeTravelText = b.Object(p + "/Panel/Title");
}

}  // namespace Brawnex::Scripts::ViewRelated
