/*
 * Runs the cycle of loading, showing and reloading interstitials and rewarded videos on an ad
 * network. Initialize collects the credentials, registers the callbacks and starts the SDK; the
 * SDK's answer leads through LoadAds to a first request of both kinds, and a failed or closed ad
 * schedules the next. Each delay goes through one timer slot per Operation, so scheduling again
 * replaces what was pending. When serviceOff_ is set, the show methods leave the network alone.
 */
#include "game/monetisation/AdMediationProvider.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::Ads {

using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

namespace {

constexpr float kRetrySeconds = 1;
// How long the compliance notice shows before the interstitial plays.
constexpr float kNoticeSeconds = 2;

}  // namespace

void AdMediationProvider::Initialize() {
    D::Log("Starting to initialize", this);
    // The settings' names only: a value, even a malformed one, is never written.
    std::string missing;
    // Gathers the names of absent settings instead of stopping at the first, so a single warning
    // lists them all, quoted and separated by commas.
    const auto take = [this, &missing](Platform::Credential credential, Platform::Secret& into) {
        const Platform::Secret* value =
            credentials != nullptr ? credentials->Get(credential) : nullptr;
        if (value == nullptr) {
            missing += (missing.empty() ? "\"" : ", \"") +
                       std::string(Platform::ShapeOf(credential).setting) + "\"";
            return;
        }
        into = *value;
    };
    take(Platform::Credential::AdSdkKey, sdkKey);
    take(Platform::Credential::InterstitialUnit, interstitialUnit);
    take(Platform::Credential::RewardedVideoUnit, rvUnit);
    if (!missing.empty()) {
        Platform::Log::Warning("ads: off, missing or malformed: " + missing);
        serviceOff_ = true;
        return;
    }
    if (adNetwork == nullptr) {
        Platform::Log::Warning("ads: off, no ad network in this build");
        serviceOff_ = true;
        return;
    }
    // The key and the callbacks are in place before the SDK starts, so its answer cannot arrive
    // without a handler.
    adNetwork->SetSdkKey(sdkKey);
    RegisterCallbacks();
    adNetwork->Initialise();
}

void AdMediationProvider::RegisterCallbacks() {
    // The callbacks come through the main-thread queue, possibly after the
    // scene is gone: each finds the provider again and does nothing without it.
    const Platform::Ref<AdMediationProvider> self(this);
    // Adapts an action on the live provider to the callbacks whose text is not needed. The
    // initialised callback uses its text and the reward callback takes three arguments, so those
    // two look the provider up themselves.
    const auto on = [self](auto action) {
        return [self, action](const std::string&) {
            if (AdMediationProvider* provider = self.Get()) {
                action(*provider);
            }
        };
    };
    Platform::AdNetworkCallbacks callbacks;
    callbacks.initialised = [self](const std::string& configuration) {
        if (AdMediationProvider* provider = self.Get()) {
            provider->OnSdkInitialised(configuration);
        }
    };
    callbacks.interstitialLoaded = on([](AdMediationProvider& p) {
        D::Log("Interstitial loaded", &p);
        p.isInterstitialLoaded = true;
        // An earlier ShowFS that found nothing loaded left this request behind. The loaded flag
        // must already be set here, or ShowFS would take its not-loaded branch, raise the request
        // again and load once more.
        if (p.showInterstitialImmediately) {
            p.showInterstitialImmediately = false;
            p.ShowFS();
        }
    });
    callbacks.interstitialLoadFailed = on([](AdMediationProvider& p) {
        D::Log("Interstitial failed", &p);
        // Tries again after a second, without a limit. A waiting showInterstitialImmediately is
        // left set, so the show still happens once a later load succeeds.
        p.DelayRequestForInterstitial(kRetrySeconds);
    });
    callbacks.interstitialDisplayed = on([](AdMediationProvider& p) {
        D::Log("Opening interstitial", &p);
        p.MuteForAd();
    });
    callbacks.interstitialDisplayFailed = on([](AdMediationProvider& p) {
        D::Log("Interstitial failed to display", &p);
        p.DelayRequestForInterstitial(kRetrySeconds);
    });
    callbacks.interstitialClicked =
        on([](AdMediationProvider& p) { D::Log("Interstitial Clicked", &p); });
    callbacks.interstitialHidden = on([](AdMediationProvider& p) {
        D::Log("Closing interstitial", &p);
        p.App()->Notify(Notification::InterstitialClosed);
        p.App()->Notify(Notification::HideAdComplianceScreen);
        // The shown ad is used up: this also clears the loaded flag, so a ShowFS before the next
        // load waits for a fresh one.
        p.DelayRequestForInterstitial(kRetrySeconds);
        p.UnmuteAfterAd();
    });
    callbacks.rewardedLoaded = on([](AdMediationProvider& p) {
        D::Log("RV loaded", &p);
        p.isRewardVideoLoaded = true;
    });
    callbacks.rewardedLoadFailed = on([](AdMediationProvider& p) {
        D::Log("RV failed to load", &p);
        p.DelayRequestForRewardAd(kRetrySeconds);
    });
    callbacks.rewardedDisplayed = on([](AdMediationProvider& p) {
        D::Log("RV starting", &p);
        p.MuteForAd();
        p.App()->Notify(Notification::ShowingRewardAd);
    });
    callbacks.rewardedDisplayFailed = on([](AdMediationProvider& p) {
        D::Log("RV failed to display", &p);
        p.DelayRequestForRewardAd(kRetrySeconds);
    });
    // The network's label and amount are not used: each placement knows its reward.
    callbacks.rewardedRewardEarned = [self](const std::string&, const std::string&, std::int32_t) {
        if (AdMediationProvider* provider = self.Get()) {
            D::Log("RV rewarded", provider);
            // The reward is announced apart from the closing, so a video hidden without this
            // callback leads to RewardAdClosed but no AdRewarded.
            provider->App()->Notify(Notification::AdRewarded);
        }
    };
    callbacks.rewardedClicked = on([](AdMediationProvider& p) { D::Log("RV clicked", &p); });
    callbacks.rewardedHidden = on([](AdMediationProvider& p) {
        D::Log("RV closed", &p);
        p.UnmuteAfterAd();
        p.App()->Notify(Notification::RewardAdClosed);
        p.DelayRequestForRewardAd(kRetrySeconds);
    });
    adNetwork->SetCallbacks(std::move(callbacks));
}

void AdMediationProvider::OnSdkInitialised(const std::string& configuration) {
    D::Log("ad network initialised: " + configuration, this);
    D::Log("Init SDK", this);
    // One second passes before LoadAds and another before its requests, so the first loads start
    // about two seconds after the SDK's answer.
    LoadAdsWithDelay(kRetrySeconds);
}

void AdMediationProvider::LoadAdsWithDelay(float seconds) {
    Cancel(Operation::LoadAds);
    // The flag says that requesting may go ahead, not that an ad is in hand. While it is false,
    // both delay methods come back here instead of scheduling a request.
    areAdsLoaded = false;
    Schedule(Operation::LoadAds, seconds);
}

void AdMediationProvider::LoadAds() {
    // Must be set before the two calls below; otherwise each would schedule LoadAds again and no
    // request would ever go out.
    areAdsLoaded = true;
    DelayRequestForInterstitial(kRetrySeconds);
    DelayRequestForRewardAd(kRetrySeconds);
}

void AdMediationProvider::DelayRequestForInterstitial(float seconds) {
    Cancel(Operation::RequestInterstitial);
    // The call is not lost when requesting has not begun, since LoadAds asks for both kinds of ad.
    if (!areAdsLoaded) {
        LoadAdsWithDelay(kRetrySeconds);
        return;
    }
    isInterstitialLoaded = false;
    Schedule(Operation::RequestInterstitial, seconds);
}

void AdMediationProvider::RequestInterstitial() {
    D::Log("Requesting interstitial", this);
    isInterstitialLoaded = false;
    adNetwork->LoadInterstitial(interstitialUnit.Reveal());
}

void AdMediationProvider::DelayRequestForRewardAd(float seconds) {
    Cancel(Operation::RequestRV);
    if (!areAdsLoaded) {
        LoadAdsWithDelay(kRetrySeconds);
        return;
    }
    isRewardVideoLoaded = false;
    Schedule(Operation::RequestRV, seconds);
}

void AdMediationProvider::RequestRV() {
    D::Log("Requesting rewarded video", this);
    isRewardVideoLoaded = false;
    adNetwork->LoadRewarded(rvUnit.Reveal());
}

void AdMediationProvider::ShowFS() {
    // With ads inactive the request ends without a notification. Rewarded videos do not pass this
    // test, as the player asks for them.
    if (App()->GetLevelData()->AdsInactive()) {
        return;
    }
    D::Log("Starting to show interstitial", this);
    if (serviceOff_) {
        return;
    }
    // The notice goes up now and the ad follows two seconds later. A second request within that
    // time restarts the wait, so the two lead to one show.
    if (isInterstitialLoaded) {
        Cancel(Operation::ShowAd);
        App()->Notify(Notification::ShowingInterstitialAd);
        App()->Notify(Notification::ShowAdComplianceScreen);
        Schedule(Operation::ShowAd, kNoticeSeconds);
    } else {
        // Remembers the request for the load callback, which calls ShowFS again. The player then
        // waits one second for the request, the load itself and two seconds of notice.
        showInterstitialImmediately = true;
        DelayRequestForInterstitial(kRetrySeconds);
    }
}

void AdMediationProvider::ShowAd() {
    D::Log("Showing actual interstitial", this);
    adNetwork->ShowInterstitial(interstitialUnit.Reveal());
}

void AdMediationProvider::ShowRV() {
    // Readiness is asked of the network at this moment and not read from isRewardVideoLoaded. A
    // ready video starts at once, without the notice an interstitial has.
    if (!serviceOff_ && adNetwork->IsRewardedReady(rvUnit.Reveal())) {
        adNetwork->ShowRewarded(rvUnit.Reveal());
        return;
    }
    if (!serviceOff_) {
        DelayRequestForRewardAd(kRetrySeconds);
    }
    // A player who asked for a video hears that none is there, rather than nothing.
    App()->Notify(Notification::NoAdsAvailable);
}

bool AdMediationProvider::IsScheduled(Operation operation) const {
    // Zero marks an empty slot, which is why Cancel and RunAfter both write it back.
    return timers_[static_cast<std::size_t>(operation)] != 0;
}

void AdMediationProvider::Schedule(Operation operation, float seconds) {
    // Without this, an older routine would keep running with its id overwritten, and nothing could
    // stop it any more.
    Cancel(operation);
    // Started routines run up to their first wait at once, so the id is set
    // before the wait can end.
    timers_[static_cast<std::size_t>(operation)] = StartRoutine(RunAfter(seconds, operation));
}

void AdMediationProvider::Cancel(Operation operation) {
    Platform::RoutineId& timer = timers_[static_cast<std::size_t>(operation)];
    if (timer != 0) {
        StopRoutine(timer);
        timer = 0;
    }
}

Platform::Routine AdMediationProvider::RunAfter(float seconds, Operation operation) {
    co_await Platform::WaitForSeconds{seconds};
    // Emptied before the action runs, so that IsScheduled is already false and a Cancel reached
    // from the action does not try to stop the routine it is running in.
    timers_[static_cast<std::size_t>(operation)] = 0;
    switch (operation) {
        case Operation::LoadAds:
            LoadAds();
            break;
        case Operation::RequestInterstitial:
            RequestInterstitial();
            break;
        case Operation::RequestRV:
            RequestRV();
            break;
        case Operation::ShowAd:
            ShowAd();
            break;
    }
}

void AdMediationProvider::MuteForAd() {
    Platform::AudioDevice& audio = GetRuntime().GetAudio();
    // Only the first mute saves the volume. If 0.8 was saved, a second call would otherwise store
    // 0 and the sound would stay off after the ad.
    if (!muted_) {
        volumeBeforeAd_ = audio.GetMasterVolume();
        muted_ = true;
    }
    audio.SetMasterVolume(0);
}

void AdMediationProvider::UnmuteAfterAd() {
    // Without a mute before it this does nothing, so a repeated close cannot overwrite a volume
    // changed since.
    if (muted_) {
        GetRuntime().GetAudio().SetMasterVolume(volumeBeforeAd_);
        muted_ = false;
    }
}

}  // namespace Brawnex::Scripts::Ads
