/*
 * Loads the store into the play screen and fills its offers, balance and rows from the level data.
 * BuildStore attaches three controllers to the loaded layout, binds them and then adds them to the
 * app's controllers. Opening takes two steps: ShowStore fills the texts and starts a timer with
 * the list hidden, and OnUpdate reveals the list through OnStoreShow once the time is up.
 * Independently of that, ShowHideNonConsumables picks the visible rows from what is owned and the
 * current level's mode, then restacks them.
 */
#include "game/views/StoreView.hpp"

#include <cstdio>
#include <string_view>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/views/StoreNotesView.hpp"
#include "game/views/ViewOps.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::IdleGameEngine::IdleCurrency;

namespace {

// Both controllers build their row paths from this, so it has to match the object names in the
// layout.
constexpr std::string_view kList = "Store/Panel/Scroll/Content";

// The offers whose names and prices the tuning gives, and the diamonds of a pack.
struct Offer {
    std::string_view row;
    // Pointers to members keep values out of the table: FillOffers reads them from the level data
    // at each opening, so a changed price shows the next time the store opens.
    Data::InAppPurchaseData LevelCommonData::*data;
    IdleCurrency LevelCommonData::*diamonds;  // null: the row says what it does
};
// Hydration and HydrationEnergy sell the same product, and ShowAsPerStatus shows at most one of
// the two. The tapper rows carry their group's name because their objects sit one level deeper in
// the list.
constexpr Offer kOffers[] = {
    {"Pack1", &LevelCommonData::d1, &LevelCommonData::diamond1},
    {"Pack2", &LevelCommonData::d2, &LevelCommonData::diamond2},
    {"Pack3", &LevelCommonData::d3, &LevelCommonData::diamond3},
    {"Pack4", &LevelCommonData::d4, &LevelCommonData::diamond4},
    {"Pack5", &LevelCommonData::d5, &LevelCommonData::diamond5},
    {"Pack6", &LevelCommonData::d6, &LevelCommonData::diamond6},
    {"Deal", &LevelCommonData::dPack, &LevelCommonData::diamondPack},
    {"RemoveAds", &LevelCommonData::removeAds, nullptr},
    {"Hydration", &LevelCommonData::pHydration, nullptr},
    {"HydrationEnergy", &LevelCommonData::pHydration, nullptr},
    {"NoWeightGain", &LevelCommonData::pWeightGain, nullptr},
    {"TappersCardio/PtStamina", &LevelCommonData::ptStamina, nullptr},
    {"TappersCardio/PtSpeed", &LevelCommonData::ptSpeed, nullptr},
    {"TappersMuscle/PtEnergy", &LevelCommonData::ptEnergy, nullptr},
    {"TappersMuscle/PtPower", &LevelCommonData::ptPower, nullptr},
};

std::string Path(std::string_view row, std::string_view child) {
    return std::string(kList) + "/" + std::string(row) + "/" + std::string(child);
}

// USD puts its sign in front and other currencies put their code behind: 4.99 becomes "$4.99" or
// "4.99 EUR". snprintf cuts the text at 47 characters, so a long currency code cannot overrun the
// buffer.
std::string PriceText(const Data::InAppPurchaseData& product) {
    char text[48];
    if (product.iapCurrency == "USD") {
        std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(product.iapValue));
    } else {
        std::snprintf(text, sizeof text, "%.2f %s", static_cast<double>(product.iapValue),
                      product.iapCurrency.c_str());
    }
    return text;
}

// Places the active children of `parent` one below the other from its top,
// with `gap` between them, and makes `parent` as tall as they are.
void Stack(Platform::SceneObject* parent, float gap) {
    if (parent == nullptr) {
        return;
    }
    // With a gap of 20, active children of heights 100, 50 and 80 land at 0, 120 and 190. y ends
    // at 290, and the parent gets 270 because the gap after the last child is taken off.
    float y = 0;
    for (const auto& child : parent->GetChildren()) {
        // An inactive child keeps its old place and takes up neither height nor gap.
        if (!child->IsActiveSelf()) {
            continue;
        }
        child->rect.y = y;
        y += child->rect.height + gap;
    }
    // With no active child y is still 0, and the height stays 0 instead of becoming minus one gap.
    parent->rect.height = y > 0 ? y - gap : 0;
}

}  // namespace

Dovrak::Engine::Core::HandlerTable StoreView::Handlers() const {
    using C = StoreView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::StoreOpen, Handle<&C::OnOpen>},
        {Notification::StoreClose, Handle<&C::OnClose>},
        {Notification::DiamondsChanged, Handle<&C::OnDiamondsChanged>},
        {Notification::Update, Handle<&C::OnUpdate>},
    });
    return kRows;
}

void StoreView::Bind(const ViewBinder& b) {
    // Kept because FillOffers looks its rows up by path at each opening.
    binder_ = b;
    bgs = {b.Object("Store")};
    store = b.Object("Store/Panel");
    contentHolder = b.Object(kList);
    if (Platform::SceneObject* scroll = b.Object("Store/Panel/Scroll").Get()) {
        scrollRect = scroll->GetComponent<Platform::ScrollView>();
    }
    freeDiamondsValue = b.Object(Path("FreeDiamonds", "Value"));
    storeAnimation = b.Object("Store/Panel/Hint");
    storeAnimationOriginalPosition = b.Object("Store/Panel/HintPlace");
    balance = b.Object("Store/Panel/Balance/Value");
    if (Platform::ScrollView* scroll = scrollRect.Get()) {
        // The listener holds a reference, not a bare pointer, and checks it on each scroll, so a
        // scroll reported after the view is gone does nothing.
        Platform::Ref<StoreView> self(this);
        scrolled_ = scroll->AddListener([self](Platform::Vector2 position) {
            if (StoreView* view = self.Get()) {
                view->OnScrolled(position.y);
            }
        });
    }
}

void StoreView::FillOffers() {
    const LevelCommonData& data = *App()->GetLevelData();
    for (const Offer& offer : kOffers) {
        const Data::InAppPurchaseData& product = data.*offer.data;
        SetText(binder_.Object(Path(offer.row, "PriceTag/Price")), PriceText(product));
        // Rows without diamonds get only their price here; their other texts stay as they are.
        if (offer.diamonds != nullptr) {
            SetText(binder_.Object(Path(offer.row, "Name")), product.iapName);
            IdleCurrency amount = data.*offer.diamonds;
            SetText(binder_.Object(Path(offer.row, "Amount")), amount.ToShortString("#.##"));
        }
    }
}

void StoreView::ShowStore() {
    Dovrak::Engine::Core::Hide(contentHolder.Get());
    ShowAll(bgs);
    RestartAnimation(store, "out");
    IdleCurrency free = App()->GetLevelData()->diamondFree;
    SetText(freeDiamondsValue, "+" + free.ToShortString("#.##"));
    FillOffers();
    // The handler ignores its parameter, so null will do; this fills the balance now instead of at
    // the next change.
    OnDiamondsChanged(nullptr);
    // Starts the timer that OnUpdate advances. Opening the store again while it runs starts the
    // wait over.
    opening_ = 0;
}

void StoreView::HideStore() {
    HideAll(bgs);
    SetScale(store, 0);
    // Cancels an opening still under way. Without this, a store closed within its first 0.3
    // seconds would still get OnStoreShow, which shows the list.
    opening_ = -1;
}

void StoreView::OnStoreShow() {
    auto* data = App()->GetLevelData();
    if (data->timeMachinePopup) {
        data->timeMachinePopup = false;
    } else if (Platform::SceneObject* content = contentHolder.Get()) {
        // The content's own position and the scroll view's offset are reset together, so the two
        // agree on where the top is.
        content->localPosition = {};
        if (Platform::ScrollView* scroll = scrollRect.Get()) {
            scroll->SetOffset({0, 0});
        }
    }
    Dovrak::Engine::Core::Show(contentHolder.Get());
}

void StoreView::OnDiamondsChanged(Param) {
    IdleCurrency diamonds = App()->GetLevelData()->Diamonds();
    SetText(balance, diamonds.ToShortString("#.##"));
}

void StoreView::OnUpdate(Param) {
    if (opening_ < 0) {
        return;
    }
    // Unscaled time lets the opening finish even when game time is slowed or stopped. With frames
    // of 0.125 seconds the sum runs 0.125, 0.25, 0.375, so the third update passes 0.3 and shows
    // the list.
    opening_ += GetTime().unscaledDeltaTime;
    if (opening_ >= kOpeningSeconds) {
        // Back to idle before the call, so OnStoreShow runs once per opening and later updates
        // return early.
        opening_ = -1;
        OnStoreShow();
    }
}

void StoreView::OnScrolled(float vertical) {
    Platform::SceneObject* hint = storeAnimation.Get();
    const Platform::SceneObject* place = storeAnimationOriginalPosition.Get();
    if (hint == nullptr || place == nullptr) {
        return;
    }
    // Put back in its place first, so that a restarted animation does not begin from wherever the
    // last one left the hint.
    hint->localPosition = place->localPosition;
    if (vertical <= 0) {
        PauseAnimations(storeAnimation);
        Dovrak::Engine::Core::Hide(hint);
    } else {
        Dovrak::Engine::Core::Show(hint);
        RestartAnimation(storeAnimation, "out");
    }
}

Dovrak::Engine::Core::HandlerTable ShowHideNonConsumables::Handlers() const {
    using C = ShowHideNonConsumables;
    // Either notification recomputes every row from the level data, so neither has to say which
    // product changed.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::RemovePurchasedNonConsumables, Handle<&C::OnStatus>},
        {Notification::SetUi, Handle<&C::OnStatus>},
    });
    return kRows;
}

void ShowHideNonConsumables::Bind(const ViewBinder& b) {
    const auto row = [&b](std::string_view name) {
        return b.Object(std::string(kList) + "/" + std::string(name));
    };
    removeAds = row("RemoveAds");
    hydration = row("Hydration");
    hydrationEnergy = row("HydrationEnergy");
    noWeightGain = row("NoWeightGain");
    cardioTappers = row("TappersCardio");
    staminaTapper = row("TappersCardio/PtStamina");
    speedTapper = row("TappersCardio/PtSpeed");
    muscleTappers = row("TappersMuscle");
    energyTapper = row("TappersMuscle/PtEnergy");
    powerTapper = row("TappersMuscle/PtPower");
    content = b.Object(kList);
}

void ShowHideNonConsumables::ShowAsPerStatus() {
    const LevelCommonData& data = *App()->GetLevelData();
    const auto* level = App()->GetIdleData()->GetCurrentLevel();
    // With no current level, the cardio offers are the ones shown.
    const bool cardio =
        level == nullptr || level->mode == Dovrak::IdleGameEngine::IdleLevelType::FatBurning;
    SetActive(removeAds, !data.AdsInactive());
    const bool hydrated = data.IsDehydrationPerpetual();
    // One product, two rows: the mode decides which of them shows, and owning it hides both.
    SetActive(hydration, !hydrated && cardio);
    SetActive(hydrationEnergy, !hydrated && !cardio);
    SetActive(noWeightGain, cardio && !data.IsWeightLossPerpetual());
    // The tappers of this game: each offer while not owned, the group while one is left.
    const bool stamina = data.IsStaminaTapperPerpetual(), speed = data.IsSpeedTapperPerpetual();
    const bool energy = data.IsEnergyTapperPerpetual(), power = data.IsPowerTapperPerpetual();
    SetActive(staminaTapper, !stamina);
    SetActive(speedTapper, !speed);
    SetActive(energyTapper, !energy);
    SetActive(powerTapper, !power);
    // With stamina owned and speed not, the cardio group stays with one row. With both owned the
    // whole group goes, so the list leaves no gap for it.
    SetActive(cardioTappers, cardio && !(stamina && speed));
    SetActive(muscleTappers, !cardio && !(energy && power));
    constexpr float kGap = 20;
    // The order matters: stacking a group sets its height, which stacking the list then reads. All
    // of it follows the SetActive calls because only active children are placed and counted.
    Stack(cardioTappers.Get(), kGap);
    Stack(muscleTappers.Get(), kGap);
    Stack(content.Get(), kGap);
}

std::filesystem::path StoreLayout(const std::filesystem::path& assetsFolder) {
    return (assetsFolder.empty() ? Data::DefaultAssetsFolder() : assetsFolder) / "ui" /
           "store.json";
}

std::string BuildStore(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& playRoot,
                       const std::filesystem::path& assetsFolder,
                       const Platform::UiLayoutHooks& hooks) {
    Platform::SceneObject* popUps = playRoot.Find("PopUps");
    if (popUps == nullptr) {
        return "the play screen has no PopUps to put the store under";
    }
    const Platform::UiLayoutResult result =
        Platform::LoadUiLayout(playRoot.GetScene(), StoreLayout(assetsFolder), popUps, hooks);
    // Both failures return before any component is added, so app.controllers is left as it was.
    if (!result) {
        return result.error().Text();
    }
    // Above the other pop-ups but below the loading indicator, which waits on the store.
    Platform::SceneObject& root = *result.value();
    if (Platform::SceneObject* loading = popUps->Find("Loading")) {
        root.SetSiblingIndex(loading->GetSiblingIndex());
    }
    // Paths resolve from the loaded root, so Store and StoreNotes are both looked up beneath it.
    const ViewBinder b(&root);
    auto& storeView = root.AddComponent<StoreView>();
    storeView.Bind(b);
    auto& nonConsumables = root.AddComponent<ShowHideNonConsumables>();
    nonConsumables.Bind(b);
    auto& notes = root.AddComponent<StoreNotesView>();
    notes.Bind(b);
    // Registered only after all three are bound, so none of them is in the app's list while its
    // objects are still unset. The element type is spelled out because the three pointers have
    // different types.
    for (Dovrak::Engine::Core::Controller* view :
         std::initializer_list<Dovrak::Engine::Core::Controller*>{&storeView, &nonConsumables,
                                                                  &notes}) {
        app.controllers->emplace_back(view);
    }
    return {};
}

}  // namespace Brawnex::Scripts::ViewRelated
