// The analytics events that differ only in a name, a service set or one fixed
// text, one row each; the analytics controller's handlers for them are
// expanded from these tables when compiled.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Notification.hpp"

namespace Brawnex::Scripts::ControllerRelated::AnalyticsCatalogue {

using Dovrak::Engine::Core::Notification;

// Which services an event goes to; sent in the order S, C, A.
enum ServiceSet : std::uint8_t {
    kSocial = 1,
    kCloud = 2,
    kAttribution = 4,
    kSocialCloud = kSocial | kCloud,
    kAll = kSocial | kCloud | kAttribution,
};

// An event without a payload: its name, its services, and whether it carries `character`.
struct PlainEvent {
    Notification notification;
    std::string_view name;
    ServiceSet services;
    bool withCharacter;
};

inline constexpr std::array kPlainEvents{
    PlainEvent{Notification::TutorialCompletedAnalytics, "tutorial_completed", kSocialCloud, false},
    PlainEvent{Notification::DehydratedAnalytics, "dehydrated", kSocialCloud, true},
    PlainEvent{Notification::FemaleAccessedAnalytics, "female_accessed", kSocialCloud, false},
    PlainEvent{Notification::BlackMaleAccessedAnalytics, "black_male_accessed", kSocialCloud,
               false},
    PlainEvent{Notification::BlackFemaleAccessedAnalytics, "black_female_accessed", kSocialCloud,
               false},
    PlainEvent{Notification::RV20Analytics, "20th_rewarded", kAttribution, false},
    PlainEvent{Notification::RV30Analytics, "30th_rewarded", kAttribution, false},
    PlainEvent{Notification::IsFirstAppLaunch, "first_app_launch", kSocialCloud, false},
    PlainEvent{Notification::ShowTriviaQuestion, "trivia_quiz_clicked", kSocialCloud, false},
    PlainEvent{Notification::RewardTriviaRejected, "trivia_no_thanks_clicked", kSocialCloud, false},
};

// A notification and the one text that tells its event apart.
struct NamedVariant {
    Notification notification;
    std::string_view text;
};

// int: `AccessoriesType` → the event's name; `character`, `accessory`.
inline constexpr std::array kAccessoryEvents{
    NamedVariant{Notification::AccessoriesUnlocked, "accessory_unlocked"},
    NamedVariant{Notification::AccessoriesEquip, "accessory_equipped"},
    NamedVariant{Notification::AccessoriesUnequip, "accessory_unequipped"},
};

// int: day, text: reward id → "daily_reward" with this `reward_type`.
inline constexpr std::array kDailyRewardClaims{
    NamedVariant{Notification::ClaimDailyRewardAnalytics, "normal_claim"},
    NamedVariant{Notification::ClaimDailyRewardDiamondAnalytics, "diamond_claim"},
    NamedVariant{Notification::ClaimDailyRewardVideoAnalytics, "video_claim"},
};

// text: the A/B group → the event's name with `panel`.
inline constexpr std::array kPanelEvents{
    NamedVariant{Notification::ABPanelFirstJoin, "join_panel_first"},
    NamedVariant{Notification::ABPanelJoin, "join_panel"},
};

// text: the question → "trivia_answered", then the event of this name with `question`.
inline constexpr std::array kTriviaAnswers{
    NamedVariant{Notification::TriviaAnsweredCorrect, "trivia_answered_correct"},
    NamedVariant{Notification::TriviaAnsweredWrong, "trivia_answered_wrong"},
};

// The purchase's outcome → "in_app_purchase" with this `validated`.
inline constexpr std::array kPurchaseOutcomes{
    NamedVariant{Notification::IAPAnalyticsYes, "Yes"},
    NamedVariant{Notification::IAPAnalyticsNo, "No"},
};

}  // namespace Brawnex::Scripts::ControllerRelated::AnalyticsCatalogue
