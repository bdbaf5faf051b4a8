// The small pop-ups that tell what a purchase or a restore ended in (bought,
// failed, restored), one per notification pair; the UI controller counts
// them open, this shows and hides them.
#pragma once

#include <array>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

class StoreNotesView : public Dovrak::Engine::Core::Controller {
public:
    struct Note {
        Dovrak::Engine::Core::Notification show;
        Dovrak::Engine::Core::Notification hide;
        const char* name;  // under "StoreNotes"
    };
    static const std::array<Note, 11> kNotes;

    std::array<ObjRef, 11> notes;  // in the order of kNotes

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Bind(const ViewBinder& binder);

private:
    template <std::size_t I, bool Open>
    void OnNote(const Dovrak::Engine::Core::NotificationParam*) {
        Set(I, Open);
    }
    void Set(std::size_t index, bool open);
};

}  // namespace Brawnex::Scripts::ViewRelated
