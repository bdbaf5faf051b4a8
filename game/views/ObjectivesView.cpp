// Objective rows from the level's objectives and the mission catalogue.
#include "game/views/ObjectivesView.hpp"

#include <cstddef>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/views/ButtonListen.hpp"
#include "game/views/ObjectCopy.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

using Data::ObjectiveRewardType;
using Data::ObjectiveStatus;
using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;

// What a look copy leaves out and a row needs: its buttons (the claim press)
// and its named tweens (the claim pulse, the hand), object by object.
void CopyBehaviour(const Platform::SceneObject& from, Platform::SceneObject& to) {
    // Only the interactable flag is carried over. The new button has none of the template's
    // listeners, so Bind has to add the row's own.
    if (const auto* button = from.GetComponent<Platform::Button>()) {
        to.AddComponent<Platform::Button>().interactable = button->interactable;
    }
    Platform::TweenScheduler& tweens = to.GetScene().GetTweens();
    for (const Platform::Tween* tween : tweens.FindAll(from)) {
        // The copy gets the tween's id and spec. The id matters because StartClaimPulse asks for
        // the animation by the name "out".
        if (!tween->Id().empty() && !tween->IsKilled()) {
            tweens.Add(to, tween->Id(), tween->Spec());
        }
    }
    const auto& a = from.GetChildren();
    const auto& b = to.GetChildren();
    // Children are matched by position, not by name. This holds only while the copy still has the
    // child order CopyObject gave it, so run it before adding or removing anything below the row.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        CopyBehaviour(*a[i], *b[i]);
    }
}

std::string Join(std::string_view path, std::string_view child) {
    return std::string(path) + "/" + std::string(child);
}

}  // namespace

void ObjectiveClickable::Listen() {
    ListenToButton(*this, listener_, "the objective's claim");
}

void ObjectiveClickable::OnClick() {
    // SetUp makes this link, so a press that comes after Bind but before SetUp does nothing, even
    // though the button is already listened to.
    ObjectiveViewHolder* row = viewHandler.Get();
    if (row == nullptr) {
        return;
    }
    if (clickAction) {
        clickAction();
    }
    row->ClaimClicked();
}

// Call Bind first: the texts, icons and clickable written here are the ones it found.
void ObjectiveViewHolder::SetUp(std::int32_t position, std::int32_t id, std::string_view header,
                                std::int32_t rewardAmount, ObjectiveRewardType reward,
                                ObjectiveStatus objectiveStatus, bool isRVReward, bool showHand) {
    SetText(headerText, header);
    index = id;
    objectiveIndex = position;
    // Must be stored before the SetStatus call below, which reads it to decide whether a complete
    // objective shows the hand.
    shouldShowHand = showHand;
    SetTexts(rewardText, std::to_string(rewardAmount));
    rewardType = reward;
    switch (reward) {
        case ObjectiveRewardType::Popularity:
            ShowAll(popularityObjects);
            HideAll(diamondObjects);
            break;
        case ObjectiveRewardType::Diamonds:
            HideAll(popularityObjects);
            ShowAll(diamondObjects);
            break;
        // Any other reward leaves both icons as the template has them.
        default:
            break;
    }
    SetStatus(objectiveStatus);
    // The video mark lies below the claim section, so this only decides whether the claim carries
    // it; SetStatus switches the section itself.
    SetActiveAll(videoIcons, isRVReward);
    if (ObjectiveClickable* claim = clickable.Get()) {
        claim->viewHandler = this;
    }
}

// Can be called again with an unchanged status, as UpdateObjectives does: the isClaimAnimating and
// isHandShowing flags let the pulse and the hand start only once. Both flags begin false, so on a
// new incomplete row HideHand returns without touching the hand, and the template itself must keep
// it hidden.
void ObjectiveViewHolder::SetStatus(ObjectiveStatus objectiveStatus) {
    status = objectiveStatus;
    switch (objectiveStatus) {
        case ObjectiveStatus::Incomplete:
            StopClaimPulse();
            HideAll(claimedObjects);
            HideAll(claimObjects);
            ShowAll(incompleteObjects);
            HideHand();
            break;
        case ObjectiveStatus::Complete:
            StartClaimPulse();
            HideAll(claimedObjects);
            ShowAll(claimObjects);
            HideAll(incompleteObjects);
            if (shouldShowHand && !isHandShowing) {
                isHandShowing = true;
                SetScale(hand, 1);
                SetActive(hand, true);
            }
            break;
        case ObjectiveStatus::Claimed:
            StopClaimPulse();
            ShowAll(claimedObjects);
            HideAll(claimObjects);
            HideAll(incompleteObjects);
            HideHand();
            break;
        default:
            break;
    }
}

void ObjectiveViewHolder::StartClaimPulse() {
    if (isClaimAnimating) {
        return;
    }
    isClaimAnimating = true;
    // Puts the section at full size first, so the pulse does not start from a leftover scale.
    SetScale(claimSection, 1);
    RestartAnimation(claimSection, "out");
}

void ObjectiveViewHolder::StopClaimPulse() {
    if (!isClaimAnimating) {
        return;
    }
    isClaimAnimating = false;
    PauseAnimations(claimSection);
    // A pause can catch the pulse partway, so the scale is put back by hand.
    SetScale(claimSection, 1);
}

void ObjectiveViewHolder::HideHand() {
    if (!isHandShowing) {
        return;
    }
    isHandShowing = false;
    PauseAnimations(hand);
    SetScale(hand, 1);
    SetActive(hand, false);
}

// Changes nothing on the row itself; its look follows when SetStatus is next called. The receiver
// must read the numbers in the order they are added: the third objective with mission id 12 sends
// 2, then 12. The parameter is a local, so its address is good only during Notify.
void ObjectiveViewHolder::ClaimClicked() {
    D::Log("Objective Claim Clicked", this);
    NotificationParam param(Mode::intData);
    param.intData.Add(objectiveIndex);
    param.intData.Add(index);
    App()->Notify(Notification::ObjectiveClaimClicked, &param);
}

void ObjectiveViewHolder::Bind(const ViewBinder& row) {
    headerText = row.Object("Header");
    rewardText = row.Objects({"Reward/Amount"});
    popularityObjects = row.Objects({"Reward/Popularity"});
    diamondObjects = row.Objects({"Reward/Diamonds"});
    incompleteObjects = row.Objects({"Incomplete"});
    claimSection = row.Object("Claim");
    // The same object plays two parts: SetStatus shows and hides it through this list, while the
    // pulse scales it through claimSection.
    claimObjects = {claimSection};
    claimedObjects = row.Objects({"Claimed"});
    videoIcons = row.Objects({"Claim/Video"});
    hand = row.Object("Hand");
    if (Platform::SceneObject* button = row.Object("Claim").Get()) {
        clickable = &button->AddComponent<ObjectiveClickable>();
        // A row is made while its pop-up may be hidden: it takes presses as soon as it is shown.
        clickable->Listen();
    }
}

// Rebuilds the rows from nothing. Every child of the holder is destroyed, so the holder may
// contain rows only; the template lives under "Templates", outside the list.
void ObjectivesView::RefreshObjectives() {
    auto* app = App();
    Platform::SceneObject* parent = holder.Get();
    if (parent != nullptr) {
        for (const auto& child : parent->GetChildren()) {
            // An object already marked for destruction can still be among the children, for
            // instance when two refreshes follow closely, and is not destroyed twice.
            if (!child->IsPendingDestroy()) {
                parent->GetScene().Destroy(*child);
            }
        }
    }
    // Cleared before the early returns below, so UpdateObjectives finds no rows when the level has
    // no objectives.
    objectivesViews.clear();
    const Dovrak::IdleGameEngine::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr || level->objectives.empty()) {
        SetActive(objectivesComingSoonPopUp, true);
        HideAll(objectiveSpecificElements);
        return;
    }
    SetActive(objectivesComingSoonPopUp, false);
    ShowAll(objectiveSpecificElements);
    const Platform::SceneObject* source = rowTemplate.Get();
    if (parent == nullptr || source == nullptr) {
        D::LogError("the objectives list has no holder or no row template", this);
        return;
    }
    const auto* catalogue = app->GetObjectiveData();
    for (std::size_t i = 0; i < level->objectives.size(); ++i) {
        const auto& objective = level->objectives[i];
        // An objective without a mission still gets a row, with the objective's own index as id,
        // an empty header and no hand. Skipping it would shift the later rows, and
        // UpdateObjectives matches rows to objectives by position.
        const Data::ObjectiveMission* mission =
            catalogue != nullptr ? catalogue->GetCorrectObjective(objective.index) : nullptr;
        Platform::SceneObject& row = CopyObject(*source, *parent);
        // Has to come before Bind, whose Listen call needs the claim's button to be on the copy
        // already.
        CopyBehaviour(*source, row);
        row.name = "Objective" + std::to_string(i);
        row.rect.x = 0;
        // The copy starts with the template's rect, so its place is overwritten. With a template
        // 100 high and a spacing of 24, the rows sit at 0, 124 and 248.
        row.rect.y = static_cast<float>(i) * (source->rect.height + rowSpacing);
        // The copy took over the template's hidden flag.
        row.SetActive(true);
        auto& view = row.AddComponent<ObjectiveViewHolder>();
        view.Bind(ViewBinder(&row));
        if (mission == nullptr) {
            D::LogError("objective " + std::to_string(objective.index) +
                            " is not in the catalogue; its row has no mission",
                        this);
        }
        view.SetUp(static_cast<std::int32_t>(i), mission != nullptr ? mission->id : objective.index,
                   mission != nullptr ? std::string_view(mission->missionName) : "",
                   objective.rewardAmount, objective.rewardType, objective.status,
                   objective.isRVReward,
                   mission != nullptr && mission->missionType == Data::MissionType::Tutorial);
        objectivesViews.emplace_back(&view);
    }
}

// Refreshes statuses only; names, rewards and the number of rows stay as RefreshObjectives made
// them. After a change of level or of its list, call that instead, or old rows would show the
// statuses of other objectives.
void ObjectivesView::UpdateObjectives() {
    const Dovrak::IdleGameEngine::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    // Stops at the shorter list: with 3 rows and 5 objectives, the last 2 wait for a refresh.
    for (std::size_t i = 0; i < objectivesViews.size() && i < level->objectives.size(); ++i) {
        // A row destroyed in the meantime gives null and is passed over.
        if (ObjectiveViewHolder* row = objectivesViews[i].Get()) {
            row->SetStatus(level->objectives[i].status);
        }
    }
}

void ObjectivesView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string panel = Join(path, "Panel");
    holder = b.Object(Join(panel, "List"));
    rowTemplate = b.Object(Join(panel, "Templates/Row"));
    objectivesComingSoonPopUp = b.Object(Join(panel, "ComingSoon"));
    // The list is the rows' holder too, so the coming-soon state hides it together with the clock.
    objectiveSpecificElements = b.Objects({Join(panel, "List"), Join(panel, "Clock")});
    rowSpacing = 24;
}

}  // namespace Brawnex::Scripts::ViewRelated
