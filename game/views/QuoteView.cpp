// The quote cycle: draw, pause, grow, stay, again.
#include "game/views/QuoteView.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Utilities::D;

void QuoteView::StartQuotes() {
    Cycle();
}

std::string QuoteView::GetRandomQuote() {
    const auto& quotes = App()->GetLevelData()->quoteData.quotes;
    const auto count = static_cast<std::int32_t>(quotes.size());
    if (count == 0) {
        return {};
    }
    std::int32_t index = 0;
    // With one quote there is no other to draw: it shows again.
    if (count > 1) {
        auto& random = GetRuntime().GetRandom();
        // A repeat of the last draw is drawn again. The loop can end because it runs with two
        // quotes or more, and since lastQuoteIndex starts at -1 the very first draw is accepted at
        // once.
        do {
            index = random.Range(0, count);
        } while (index == lastQuoteIndex);
    }
    // Shared by all labels and kept between cycles, but one draw deep: with three labels the draws
    // 2, 0, 2 are possible.
    lastQuoteIndex = index;
    return quotes[static_cast<std::size_t>(index)].quote;
}

void QuoteView::Cycle() {
    quoteTimer = 0;
    // Nothing is queued on this path, so the cycle ends here until StartQuotes is called again.
    if (App()->GetLevelData()->quoteData.quotes.empty()) {
        D::LogWarning("no quotes to show: the quote bubbles stay hidden", this);
        HideAll(quoteText);
        for (const ObjRef& image : quoteImage) {
            SetScale(image, 0, 1, 1);
        }
        return;
    }
    for (const ObjRef& label : quoteText) {
        SetActive(label, false);
        SetText(label, GetRandomQuote());
    }
    const Platform::Ref<QuoteView> self(this);
    for (const ObjRef& image : quoteImage) {
        Platform::SceneObject* o = image.Get();
        if (o == nullptr) {
            continue;
        }
        SetScale(image, 0, 1, 1);
        auto& tweens = o->GetScene().GetTweens();
        // A growth still pending from an earlier start is dropped first, so its end does not reach
        // OnGrown along with the new one's.
        tweens.Kill(*o, kGrowId);
        Platform::TweenSpec spec;
        spec.property = Platform::TweenProperty::Scale;
        spec.from = {0, 1, 1};
        spec.to = {1, 1, 1};
        spec.duration = timeToAnimate;
        // A negative pause counts as none: -1 gives a delay of 0.
        spec.delay = std::max(0.0f, waitBetweenQuotes);
        spec.ease = animationEase;
        spec.clock = Platform::TweenClock::Game;
        spec.onComplete = [self] {
            if (QuoteView* view = self.Get()) {
                view->OnGrown();
            }
        };
        tweens.Add(*o, kGrowId, spec);
    }
}

void QuoteView::OnGrown() {
    ShowAll(quoteText);
    auto* updater = App()->GetUpdater();
    // Every bubble's growth ends here; the stay is counted once.
    if (updater == nullptr || updater->DoesIdExist(kStayAction)) {
        return;
    }
    const Platform::Ref<QuoteView> self(this);
    stay_ = updater->AddAction(
        [self] {
            if (QuoteView* view = self.Get()) {
                view->Stay();
            }
        },
        kStayAction, Dovrak::IdleGameEngine::UpdateType::Update);
}

void QuoteView::Stay() {
    // The stay runs on real time, while the growth before it runs on the game clock.
    quoteTimer += static_cast<float>(GetTime().unscaledDeltaTime);
    if (quoteTimer > App()->GetLevelData()->quoteStayTime) {
        // The id has to be free before the next cycle's OnGrown asks for it, or that stay would
        // never be counted.
        stay_.Reset();
        Cycle();
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
