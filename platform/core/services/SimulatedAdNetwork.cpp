#include "platform/core/services/SimulatedAdNetwork.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace Platform {

namespace {

// An ad closed early goes after a third of its length, as a viewer who gives up.
constexpr double kEarlyCloseShare = 1.0 / 3.0;

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(MainThreadQueue& queue, const Time& time,
                                       SimulatedAdConfig config, std::uint64_t seed)
    : queue_(queue), time_(time), config_(config), random_(seed ^ 0xad5eed5eedad5eedULL) {}

void SimulatedAdNetwork::Initialise() {
    if (!hasKey_) {
        Log::Warning("simulated ad network: initialised without an SDK key; ads stay off");
        return;
    }
    initialised_ = true;
    Schedule(0, [this] {
        if (callbacks_.initialised) {
            callbacks_.initialised("simulated ad network (local stand-in)");
        }
    });
}

bool SimulatedAdNetwork::IsRewardedReady(const std::string& unit) const {
    const Slot& slot = slots_[Index(AdFormat::Rewarded)];
    return initialised_ && slot.loadedUnit == unit;
}

bool SimulatedAdNetwork::Draw(double rate) {
    // Always one draw, whatever the rate, so the stream of draws does not
    // depend on the configuration's zeros and ones.
    return random_.NextDouble() < rate;
}

void SimulatedAdNetwork::Load(AdFormat format, const std::string& unit) {
    if (!initialised_) {
        return;
    }
    Slot& slot = slots_[Index(format)];
    ++counts_.loads[Index(format)];
    const bool interstitial = format == AdFormat::Interstitial;
    if (slot.loadedUnit == unit) {
        // Already there: the load is answered at once, as a network that keeps it would.
        Schedule(0, [this, interstitial, unit] {
            const auto& loaded =
                interstitial ? callbacks_.interstitialLoaded : callbacks_.rewardedLoaded;
            if (loaded) {
                loaded(unit);
            }
        });
        return;
    }
    if (slot.loading) {
        return;  // joins the load under way, which answers for both
    }
    slot.loading = true;
    slot.loadedUnit.reset();
    const bool fills = Draw(config_.Of(format).fillRate);
    Schedule(config_.Of(format).loadLatencySeconds, [this, format, interstitial, unit, fills] {
        Slot& answered = slots_[Index(format)];
        answered.loading = false;
        if (fills) {
            answered.loadedUnit = unit;
            ++counts_.fills[Index(format)];
            const auto& loaded =
                interstitial ? callbacks_.interstitialLoaded : callbacks_.rewardedLoaded;
            if (loaded) {
                loaded(unit);
            }
        } else {
            const auto& failed =
                interstitial ? callbacks_.interstitialLoadFailed : callbacks_.rewardedLoadFailed;
            if (failed) {
                failed(unit);
            }
        }
    });
}

void SimulatedAdNetwork::Show(AdFormat format, const std::string& unit) {
    const bool interstitial = format == AdFormat::Interstitial;
    const auto displayFailed = [this, interstitial, unit] {
        const auto& failed =
            interstitial ? callbacks_.interstitialDisplayFailed : callbacks_.rewardedDisplayFailed;
        if (failed) {
            failed(unit);
        }
    };
    Slot& slot = slots_[Index(format)];
    const SimulatedAdFormatConfig& settings = config_.Of(format);
    const bool drawnFailure = Draw(settings.displayFailureRate);
    const bool drawnEarlyClose = Draw(settings.earlyCloseRate);
    if (!initialised_ || slot.loadedUnit != unit || onScreen_) {
        Schedule(0, displayFailed);
        return;
    }
    slot.loadedUnit.reset();
    const std::optional<AdAnswer> answer = std::exchange(nextAnswer_, std::nullopt);
    if (answer == AdAnswer::Fail || (!answer && drawnFailure)) {
        Schedule(0, displayFailed);
        return;
    }
    ++counts_.shows[Index(format)];
    onScreen_ = OnScreenAd{format, time_.unscaledTime, settings.durationSeconds};
    onScreenUnit_ = unit;
    const std::uint64_t ticket = ++showTicket_;
    Schedule(0, [this, interstitial, unit] {
        const auto& displayed =
            interstitial ? callbacks_.interstitialDisplayed : callbacks_.rewardedDisplayed;
        if (displayed) {
            displayed(unit);
        }
    });
    const bool watched = answer ? answer == AdAnswer::Watch : !drawnEarlyClose;
    if (!answer && config_.answer == AdAnswerMode::Wait) {
        return;  // stays on screen until answered
    }
    const double after =
        watched ? settings.durationSeconds : settings.durationSeconds * kEarlyCloseShare;
    Schedule(after, [this, ticket, watched] {
        if (showTicket_ == ticket && onScreen_) {
            Finish(watched);
        }
    });
}

void SimulatedAdNetwork::Answer(AdAnswer answer) {
    if (!onScreen_) {
        nextAnswer_ = answer;
        return;
    }
    if (answer == AdAnswer::Fail) {
        // An ad already displayed cannot fail any more: it keeps for the next.
        nextAnswer_ = answer;
        return;
    }
    ++showTicket_;  // the end scheduled by the draws no longer counts
    // Through the queue like every other event, after the displayed one.
    const std::uint64_t ticket = showTicket_;
    Schedule(0, [this, ticket, answer] {
        if (showTicket_ == ticket && onScreen_) {
            Finish(answer == AdAnswer::Watch);
        }
    });
}

void SimulatedAdNetwork::Finish(bool watched) {
    const AdFormat format = onScreen_->format;
    const std::string unit = onScreenUnit_;
    onScreen_.reset();
    ++showTicket_;
    if (watched) {
        ++counts_.finished[Index(format)];
    }
    if (format == AdFormat::Rewarded) {
        // The reward comes before the close, as the game relies on.
        if (watched && callbacks_.rewardedRewardEarned) {
            callbacks_.rewardedRewardEarned(unit, "reward", 1);
        }
        if (callbacks_.rewardedHidden) {
            callbacks_.rewardedHidden(unit);
        }
    } else if (callbacks_.interstitialHidden) {
        callbacks_.interstitialHidden(unit);
    }
}

double SimulatedAdNetwork::SecondsLeft() const {
    if (!onScreen_) {
        return 0;
    }
    return std::max(0.0, onScreen_->shownAt + onScreen_->duration - time_.unscaledTime);
}

void SimulatedAdNetwork::Schedule(double afterSeconds, std::function<void()> fire) {
    events_.push_back({time_.unscaledTime + afterSeconds, nextOrder_++, std::move(fire)});
    PostPump();
}

void SimulatedAdNetwork::PostPump() {
    if (pumpPosted_) {
        return;
    }
    pumpPosted_ = true;
    queue_.Post([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) {
            Pump();
        }
    });
}

// Runs every event that is due, in the order they were scheduled, and asks
// for another drain while any is left: one look per frame while the network
// has work, none when it is idle.
void SimulatedAdNetwork::Pump() {
    pumpPosted_ = false;
    const double now = time_.unscaledTime;
    std::vector<Event> due;
    for (auto it = events_.begin(); it != events_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = events_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    const std::weak_ptr<int> alive = alive_;
    for (Event& event : due) {
        event.fire();
        if (alive.expired()) {
            return;  // a callback ended the network
        }
    }
    if (!events_.empty()) {
        PostPump();
    }
}

}  // namespace Platform
