/*
 * Opens and closes the purchase and restore pop-ups in answer to notifications. One table pairs
 * each pop-up's show and hide notifications with its object name, and a position in that table is
 * the index shared by the handlers, the notes array and Set. Bind looks the objects up and makes
 * buttons without a type send the hide notification, so a press closes a note by the same route as
 * any other sender of it.
 */
#include "game/views/StoreNotesView.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "engine/editable/ButtonType.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/ViewOps.hpp"
#include "platform/core/Button.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::TypedHandlerRow;
using N = Dovrak::Engine::Core::Notification;

namespace {
// This is constexpr, which kNotes is not, because Handlers reads the entries at compile time. A
// new entry needs the array size raised here, in both places that spell out kNotes, and in notes.
constexpr std::array<StoreNotesView::Note, 11> kTable{{
    {N::PurchaseFailedShow, N::PurchaseFailedHide, "PurchaseFailed"},
    {N::RestorePurchaseSuccessful, N::RestorePurchaseSuccessHide, "RestoreSuccess"},
    {N::RestorePurchaseFailed, N::RestoredPurchaseFailedHide, "RestoreFailed"},
    {N::AdsRemovedShow, N::AdsRemovedHide, "AdsRemoved"},
    {N::PerpetualHydrationShow, N::PerpetualHydrationHide, "PerpetualHydration"},
    {N::DealPurchasedShow, N::DealPurchasedHide, "DealPurchased"},
    {N::NoWeightGainedShow, N::NoWeightGainedHide, "NoWeightGained"},
    {N::PerpetualStaminaShow, N::PerpetualStaminaHide, "PerpetualStamina"},
    {N::PerpetualSpeedShow, N::PerpetualSpeedHide, "PerpetualSpeed"},
    {N::PerpetualEnergyShow, N::PerpetualEnergyHide, "PerpetualEnergy"},
    {N::PerpetualPowerShow, N::PerpetualPowerHide, "PerpetualPower"},
}};
}  // namespace

const std::array<StoreNotesView::Note, 11> StoreNotesView::kNotes = kTable;

Dovrak::Engine::Core::HandlerTable StoreNotesView::Handlers() const {
    using C = StoreNotesView;
    // Each index yields two rows, so 11 entries give 22. Index 3, for example, ties AdsRemovedShow
    // to Set(3, true) and AdsRemovedHide to Set(3, false).
    static constexpr auto kRows =
        Dovrak::Engine::Core::ExpandRows<C, kTable.size()>([]<std::size_t I>() {
            return std::array<TypedHandlerRow<C>, 2>{{
                {kTable[I].show, Handle<&C::template OnNote<I, true>>},
                {kTable[I].hide, Handle<&C::template OnNote<I, false>>},
            }};
        });
    static constexpr auto kJoined = Dovrak::Engine::Core::JoinHandlerRows(kRows);
    return kJoined.Table();
}

void StoreNotesView::Bind(const ViewBinder& b) {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const std::string path = std::string("StoreNotes/") + kTable[i].name;
        notes[i] = b.Object(path);
        // A note without a button type of its own closes through its view.
        for (const char* button : {"/Panel/Ok", "/Dim"}) {
            Platform::SceneObject* object = b.Object(path + button).Get();
            if (object == nullptr) {
                continue;
            }
            auto* press = object->GetComponent<Platform::Button>();
            auto* script = object->GetComponent<Dovrak::Engine::Editable::ButtonScript>();
            if (press != nullptr && script != nullptr &&
                script->type == Dovrak::Engine::Editable::ButtonType::None) {
                // Captured by value, since the listener runs long after the loop's index is gone.
                const N hide = kTable[i].hide;
                press
                    ->AddListener([hide] {
                        if (auto* app = Dovrak::Engine::Core::GameElement::App()) {
                            app->Notify(hide);
                        }
                    })
                    .Release();  // lives and dies with its button
            }
        }
    }
}

void StoreNotesView::Set(std::size_t index, bool open) {
    const ObjRef& note = notes[index];
    SetActive(note, open);
    // Only opening restarts the panel's entrance. The null check covers a note whose object cannot
    // be found.
    if (Platform::SceneObject* o = note.Get(); o != nullptr && open) {
        RestartAnimation(ObjRef(o->Find("Panel")), kEntrance);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
