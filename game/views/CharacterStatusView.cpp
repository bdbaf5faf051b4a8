// The current client's own look on the shared gym figure.
#include "game/views/CharacterStatusView.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Hiding is finished before any showing, because an object may be listed for several levels: in a
// single loop a later entry could hide what the current one had just shown.
void CharacterStatusView::StatusChanged() {
    for (const CharacterStatus& entry : characterStatus) {
        HideAll(entry.objects);
    }
    const std::int32_t current = App()->GetLevelData()->CurrentLevel();
    for (const CharacterStatus& entry : characterStatus) {
        // The search goes on after a match, so several entries may share a level; for the same
        // image the last paint wins.
        if (entry.levelIndex != current) {
            continue;
        }
        ShowAll(entry.objects);
        for (const Paint& paint : entry.paints) {
            Platform::SceneObject* o = paint.image.Get();
            if (auto* image = o == nullptr ? nullptr : o->GetComponent<Platform::Image>()) {
                image->color = paint.color;
            }
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
