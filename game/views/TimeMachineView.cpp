// The time machine's tiers.
#include "game/views/TimeMachineView.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/NumberForms.hpp"
#include "platform/core/Button.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;

// The rows are static and built at compile time, so they outlive the call that hands them out.
Dovrak::Engine::Core::HandlerTable TimeMachineView::Handlers() const {
    using C = TimeMachineView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::StoreOpenTimeMachine, Handle<&C::OnOpen>},
        {Notification::StoreClose, Handle<&C::OnClose>},
    });
    return kRows;
}

// Texts are refilled from the level data at each opening, so spans and prices follow the level in
// play. Position i pairs tier i + 1 with its span and cost: tiers[0] gets tt1 and tt1Cost.
void TimeMachineView::Show() {
    const auto* data = App()->GetLevelData();
    const float spans[] = {data->tt1, data->tt2, data->tt3, data->tt4};
    const Dovrak::IdleGameEngine::IdleCurrency prices[] = {data->tt1Cost, data->tt2Cost,
                                                           data->tt3Cost, data->tt4Cost};
    // Bounded by both lists: before Bind has run, tiers is empty and no text is written.
    for (std::size_t i = 0; i < tiers.size() && i < 4; ++i) {
        // The cast drops the fraction: a span of 90.7 is formatted as 90.
        SetText(tiers[i].span, NumberForms::Duration(static_cast<std::int64_t>(spans[i])));
        Dovrak::IdleGameEngine::IdleCurrency price = prices[i];
        SetText(tiers[i].price, price.ToShortString("#.##"));
    }
    // The qualified name is needed: a plain Show would find this class's own method.
    Dovrak::Engine::Core::Show(popUp.Get());
}

void TimeMachineView::Hide() {
    Dovrak::Engine::Core::Hide(popUp.Get());
}

void TimeMachineView::Bind(const ViewBinder& b) {
    popUp = b.Object("PopUps/TimeMachine");
    tiers.clear();
    // Counts from 1 because the layout names its objects Tier1 to Tier4.
    for (int i = 1; i <= 4; ++i) {
        const std::string p = "PopUps/TimeMachine/Panel/Tier" + std::to_string(i);
        Tier tier{b.Object(p), b.Object(p + "/Span"), b.Object(p + "/Price")};
        // A chosen tier goes on to the offer (or the note that diamonds are
        // short): the machine itself closes after the tier's own press.
        if (Platform::SceneObject* o = tier.button.Get()) {
            if (auto* button = o->GetComponent<Platform::Button>()) {
                button
                    ->AddListener([] {
                        // The application is looked up at the press, so the listener captures
                        // nothing that could go stale.
                        if (auto* app = Dovrak::Engine::Core::GameElement::App()) {
                            app->Notify(Notification::StoreClose);
                        }
                    })
                    .Release();  // lives and dies with its button
            }
        }
        // Added even when its button was not found, so the positions still match the spans and
        // prices in Show.
        tiers.push_back(tier);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
