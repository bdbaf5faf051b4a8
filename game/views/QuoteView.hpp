// The motivational quotes on the main screen once the tutorial is over: each
// label draws a quote, the bubbles grow in after a pause, stay a while, and
// the cycle starts again with new quotes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/view/Easing.hpp"

namespace Brawnex::Scripts::ViewRelated {

class QuoteView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs quoteImage;
    ObjRefs quoteText;
    float timeToAnimate = 0.4f;
    Platform::Ease animationEase = Platform::Ease::OutBack;
    float waitBetweenQuotes = 1;
    float quoteTimer = 0;
    std::int32_t lastQuoteIndex = -1;
    // The id of the per-frame action of a quote's stay.
    static constexpr const char* kStayAction = "quoteTimer";
    // The id of a bubble's growth.
    static constexpr const char* kGrowId = "quoteGrow";

    void StartQuotes();
    // A quote other than the last one drawn (the only one when there is one;
    // empty when there are none).
    std::string GetRandomQuote();

private:
    void Cycle();
    void OnGrown();
    void Stay();

    Platform::Subscription stay_;
};

}  // namespace Brawnex::Scripts::ViewRelated
