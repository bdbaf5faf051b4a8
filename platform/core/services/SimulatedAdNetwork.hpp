// A local ad network that a player can really use: loads fill at the
// configured rate after the configured latency, shows fail or are closed
// early at their rates, and an ad on screen plays for its duration. Draws come
// from its own seeded source, so a headless run with a seed repeats and the
// game's own draws are the same with ads or without. Time is the runtime's
// real time; every callback is posted to the main-thread queue and runs at the
// next drain, as a network working on its own threads would deliver them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/services/AdNetwork.hpp"
#include "platform/core/services/SimulatedAdNetworkConfig.hpp"

namespace Platform {

// What ends the ad on screen, or the next one shown when none is.
enum class AdAnswer {
    Watch,  // played to the end: a rewarded one pays, then closes
    Skip,   // closed early: no reward
    Fail,   // the show fails to display
};

class SimulatedAdNetwork : public AdNetwork {
public:
    // `queue` and `time` are the runtime's and must outlive every call; tasks
    // left in the queue after the network is gone do nothing.
    SimulatedAdNetwork(MainThreadQueue& queue, const Time& time, SimulatedAdConfig config,
                       std::uint64_t seed);

    void SetSdkKey(const Secret& key) override { hasKey_ = !key.Empty(); }
    void SetCallbacks(AdNetworkCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void Initialise() override;
    void LoadInterstitial(const std::string& unit) override { Load(AdFormat::Interstitial, unit); }
    void ShowInterstitial(const std::string& unit) override { Show(AdFormat::Interstitial, unit); }
    void LoadRewarded(const std::string& unit) override { Load(AdFormat::Rewarded, unit); }
    bool IsRewardedReady(const std::string& unit) const override;
    void ShowRewarded(const std::string& unit) override { Show(AdFormat::Rewarded, unit); }

    // Ends the ad on screen now as told; with none on screen, decides the
    // next one shown instead of the draws (the last answer given wins).
    void Answer(AdAnswer answer);

    struct OnScreenAd {
        AdFormat format;
        double shownAt;   // the runtime's real time when it was displayed
        double duration;  // real seconds to its end
    };
    const std::optional<OnScreenAd>& OnScreen() const { return onScreen_; }
    // Seconds until the ad on screen ends by itself (0 with none, or when it
    // waits for an answer past its end).
    double SecondsLeft() const;

    // A load asked for while one is under way joins it; one asked for while
    // an ad is ready is answered at once with it.
    struct Counts {
        std::array<int, 2> loads{};     // load requests, by format
        std::array<int, 2> fills{};     // loads answered with an ad
        std::array<int, 2> shows{};     // ads displayed
        std::array<int, 2> finished{};  // ads played to their end
    };
    const Counts& GetCounts() const { return counts_; }
    const SimulatedAdConfig& Config() const { return config_; }
    void SetConfig(const SimulatedAdConfig& config) { config_ = config; }

private:
    struct Slot {
        std::optional<std::string> loadedUnit;  // the ad ready to show
        bool loading = false;                   // a load is under way
    };
    struct Event {
        double due;
        std::uint64_t order;
        std::function<void()> fire;
    };

    void Load(AdFormat format, const std::string& unit);
    void Show(AdFormat format, const std::string& unit);
    void Finish(bool watched);
    void Schedule(double afterSeconds, std::function<void()> fire);
    void PostPump();
    void Pump();
    bool Draw(double rate);
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }

    MainThreadQueue& queue_;
    const Time& time_;
    SimulatedAdConfig config_;
    Random random_;
    AdNetworkCallbacks callbacks_;
    bool hasKey_ = false;
    bool initialised_ = false;
    std::array<Slot, 2> slots_{};
    std::optional<OnScreenAd> onScreen_;
    std::string onScreenUnit_;
    std::uint64_t showTicket_ = 0;  // the show whose scheduled end counts
    std::optional<AdAnswer> nextAnswer_;
    std::vector<Event> events_;
    std::uint64_t nextOrder_ = 0;
    bool pumpPosted_ = false;
    Counts counts_;
    // Tasks in the queue hold it weakly: once the network is gone they do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Platform
