/*
 * Polls the level data every frame and shows the save notice when its counter differs from the
 * last one seen. Comparing the counter rather than the text lets the same message appear again.
 */
#include "game/views/SaveNoticeView.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

void SaveNoticeView::Bind(const ViewBinder& binder) {
    panel = binder.Object("Notice");
    text = binder.Object("Notice/Text");
}

void SaveNoticeView::Update() {
    const auto* app = App();
    const auto* level = app != nullptr ? app->GetLevelData() : nullptr;
    if (level == nullptr) {
        return;
    }
    if (level->saveNoticeCount != shownCount_) {
        // A newer notice replaces the one showing; each is shown once.
        shownCount_ = level->saveNoticeCount;
        shownFor_ = 0;
        SetText(text, level->saveNotice);
        SetActive(panel, true);
        // The frame that shows a notice adds nothing to its time, so a long loading frame cannot
        // use up part of the stay.
        return;
    }
    if (IsActive(panel)) {
        shownFor_ += GetTime().unscaledDeltaTime;
        if (shownFor_ >= kShowSeconds) {
            SetActive(panel, false);
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
