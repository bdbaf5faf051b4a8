// The objectives panel: one row per objective of the current level, made
// from a row template, each showing its mission, its reward (popularity or
// diamonds, for a video or not) and where it stands (in progress, ready to
// claim with a pulsing claim button and, for a tutorial mission, a pointing
// hand, or claimed); a level without objectives shows the coming-soon note.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/data/ObjectiveEnums.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ObjectiveViewHolder;

// On a row's claim button.
class ObjectiveClickable : public Dovrak::Engine::Core::GameElement {
public:
    std::function<void()> clickAction;  // scene data; may be empty
    Platform::Ref<ObjectiveViewHolder> viewHandler;

    // Ignored without a row; otherwise the scene's action, then the row's claim.
    void OnClick();
    // Listens to the button on the same object (once); a missing button is logged.
    void Listen();

protected:
    void Start() override { Listen(); }

private:
    Platform::Subscription listener_;
};

class ObjectiveViewHolder : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs claimObjects, claimedObjects, incompleteObjects;
    ObjRefs diamondObjects, popularityObjects;
    ObjRef headerText;
    ObjRefs rewardText;
    Platform::Ref<ObjectiveClickable> clickable;
    ObjRefs videoIcons;
    ObjRef hand;
    ObjRef claimSection;
    Data::ObjectiveRewardType rewardType = Data::ObjectiveRewardType::Popularity;
    Data::ObjectiveStatus status = Data::ObjectiveStatus::Incomplete;
    std::int32_t index = 0;           // the mission's id
    std::int32_t objectiveIndex = 0;  // its position in the level's list
    bool isHandShowing = false;
    bool isClaimAnimating = false;
    bool shouldShowHand = false;

    void SetUp(std::int32_t position, std::int32_t id, std::string_view header,
               std::int32_t rewardAmount, Data::ObjectiveRewardType reward,
               Data::ObjectiveStatus objectiveStatus, bool isRVReward, bool showHand);
    void SetStatus(Data::ObjectiveStatus objectiveStatus);
    // Logs the click and sends ObjectiveClaimClicked [objectiveIndex, index].
    void ClaimClicked();
    // The row's objects, named as the row template names them.
    void Bind(const ViewBinder& row);

private:
    void StartClaimPulse();
    void StopClaimPulse();
    void HideHand();
};

class ObjectivesView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef holder;       // the rows' parent
    ObjRef rowTemplate;  // hidden; each row is a copy of it
    ObjRef objectivesComingSoonPopUp;
    ObjRefs objectiveSpecificElements;
    std::vector<Platform::Ref<ObjectiveViewHolder>> objectivesViews;
    float rowSpacing = 0;  // between a row's bottom and the next one's top

    void RefreshObjectives();
    void UpdateObjectives();
    // The pop-up's list under "<path>/Panel".
    void Bind(const ViewBinder& binder, std::string_view path);
};

}  // namespace Brawnex::Scripts::ViewRelated
