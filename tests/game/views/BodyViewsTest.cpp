// The figure's fat shape against the weight, the sweat sheen, the gender's
// holders, and the body-score panels' faces, bands and indicators, on the
// play screen as built from its layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/BodyScoreViews.hpp"
#include "game/views/BodyViews.hpp"
#include "game/views/FigureHandlers.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/SkinnedMesh.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;
namespace V = Brawnex::Scripts::ViewRelated;
using Idle::IdleLevelClientType;
using Idle::IdleLevelPlayerType;

// Gives the tests the bound views through the UI holder and reads their results back from the
// scene. No client is picked by a press here; tests that need a certain one write it into
// Current() themselves.
class BodyViews : public PlayScreenFixture {
protected:
    Brawnex::Scripts::Data::UiElementsHolder& Ui() { return *scene.app->GetUiElements(); }
    // A missing object reads as inactive, so a test expecting false should first make sure that
    // the object exists.
    bool Active(const std::string& path) const {
        const auto* o = Object(path);
        return o != nullptr && o->IsActiveSelf();
    }
    // Returns -1 when the object or its image is missing. No expected alpha is negative, so a
    // wrong path cannot pass for a fully clear film.
    float Alpha(const std::string& path) const {
        const auto* o = Object(path);
        const auto* image = o == nullptr ? nullptr : o->GetComponent<Platform::Image>();
        return image == nullptr ? -1.0f : image->alpha;
    }
};

// A figure of its own: three shapes, the fat one second from the end, the
// last one cleared each time (indices count from the end of the list).
struct FatRow {
    const char* name;
    // The heavy end of the range, where the fat shape reaches 100.
    float maxWeight;
    // The slim end, where the fat shape reaches 0. In between, the value is 100 * (weight -
    // startMuscle) / (maxWeight - startMuscle).
    float startMuscle;
    // When this and maxWeight are equal after their fractions are dropped, the mesh is left alone.
    float weight;
    std::optional<float> fat;  // nothing: the shape keeps its earlier weight
};
class FatShape : public BodyViews, public ::testing::WithParamInterface<FatRow> {};

// Builds a figure apart from the layout's, so that the shape list, the curve and the limits are
// all known. Limits and body entry have to be in place before ShowPlayerBody, which is given only
// the client and the weight.
TEST_P(FatShape, FollowsTheWeightAlongAStraightCurve) {
    const FatRow& row = GetParam();
    Platform::SceneObject& figure = runtime->GetScene()->CreateObject("Figure");
    auto& mesh = figure.AddComponent<Platform::SkinnedMesh>();
    // The starting values tell the outcomes apart: no row expects a fat value of 33, so 33 means
    // untouched, and 70 on the last shape means that it was not cleared.
    mesh.shapes = {{"other", 0, {}}, {"fat", 33, {}}, {"cleared", 70, {}}};
    auto& view = figure.AddComponent<V::PlayerBodyView>();
    V::PlayerMeshInfo info;
    info.skinnedMeshes = &mesh;
    // Counted back from the three shapes, 2 gives index 1, the fat one. In the reset list, 1 gives
    // index 2, the cleared one, while 9 would give -6.
    info.propertyCountToIndexDifference = 2;
    info.propertyCountReset = {1, 9};  // 9 lies before the list: skipped
    // Only the male has an entry. The curve runs from 0,0 to 1,1, so the share of the weight range
    // passes through unchanged and the expected numbers are plain proportions.
    view.playerBodyInfos = {{IdleLevelClientType::Male, {{{0, 0}, {1, 1}}}, {info}}};
    Idle().maxWeight = row.maxWeight;
    Idle().weightToStartMuscleTraining = row.startMuscle;

    view.ShowPlayerBody(IdleLevelClientType::Male, row.weight);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("fat"), row.fat.value_or(33)) << row.name;
    // Clearing goes together with drawing: a row that leaves the fat shape alone must leave this
    // one at 70 as well.
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("cleared"), row.fat ? 0 : 70) << row.name;
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("other"), 0) << row.name;

    // A client without a body entry changes nothing.
    view.ShowPlayerBody(IdleLevelClientType::BlackFemale, row.startMuscle);
    // The weight passed for this client is the slim end, which would have set the fat shape to 0
    // had the male's entry been used. The halfway row, for one, must still read 50.
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("fat"), row.fat.value_or(33)) << row.name;
}

// 250.2 and 250.7 both become 250 and count as equal, so nothing is drawn. Halfway is (325 - 150)
// / (500 - 150) = 0.5, hence 50, and a quarter lost is (400 - 100) / (500 - 100) = 0.75, hence 75.
// Weights of 90 and 600 lie outside the range and are held at 0 and 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, FatShape,
    ::testing::Values(FatRow{"both cut to 250", 250.2f, 150, 250.7f, std::nullopt},
                      FatRow{"at the start", 500, 150, 500.9f, std::nullopt},
                      FatRow{"where muscle training starts", 500, 150, 150, 0.0f},
                      FatRow{"halfway", 500, 150, 325, 50.0f},
                      FatRow{"a quarter lost", 500, 100, 400, 75.0f},
                      FatRow{"past the slim end", 500, 150, 90, 0.0f},
                      FatRow{"heavier than the start", 500, 150, 600, 100.0f}));

// Checks the layout's own figure with the authored limits, so it asks only for a steady fall and
// not for exact values.
TEST_F(BodyViews, TheLayoutFigureSlimsBetweenTheStartAndMuscleTraining) {
    auto* mesh = Object("Gym/Client")->GetComponent<Platform::SkinnedMesh>();
    ASSERT_NE(mesh, nullptr);
    auto* body = Ui().playerBodyView.Get();
    ASSERT_NE(body, nullptr);
    const float start = Idle().maxWeight;
    const float slim = Idle().weightToStartMuscleTraining;
    ASSERT_GT(start, slim);
    // Lies above the largest shape weight of 100, so the first comparison can pass.
    float last = 101;
    // Begins one below the start because at the start weight itself the shape is not written. The
    // four weights fall in order only while the two limits are more than 2 lbs apart.
    for (float w : {start - 1, (start + slim) / 2, slim + 1, slim}) {
        body->ShowPlayerBody(Current().playerClientType, w);
        const float fat = mesh->GetBlendShapeWeight("fat");
        EXPECT_LT(fat, last) << w << " lbs";
        last = fat;
    }
    EXPECT_FLOAT_EQ(last, 0);
}

// The sheen glistens with the current client's perspiration, whoever the client is.
class Sheen : public BodyViews, public ::testing::WithParamInterface<IdleLevelClientType> {};

// The perspiration value is used directly as the films' alpha, so 0.4 shows as 0.4 on torso, belly
// and head. The second half calls ResetPerspiration itself and expects the torso film to be clear
// again.
TEST_P(Sheen, FollowsThePerspirationAndDriesOnSetUi) {
    Current().playerClientType = GetParam();
    Current().playerPerspiration = 0.4f;
    scene.app->Notify(Notification::SetPerspiration);
    for (const char* film : {"Gym/Client/Body/Torso/Sheen", "Gym/Client/Body/Belly/Sheen",
                             "Gym/Client/Body/Head/Sheen"}) {
        EXPECT_FLOAT_EQ(Alpha(film), 0.4f) << film;
    }
    Ui().perspirationHandler->ResetPerspiration();
    EXPECT_FLOAT_EQ(Alpha("Gym/Client/Body/Torso/Sheen"), 0);
}

// The same three film paths serve all four clients, so every row must reach them, whichever
// client's list is used.
INSTANTIATE_TEST_SUITE_P(Clients, Sheen,
                         ::testing::Values(IdleLevelClientType::Male, IdleLevelClientType::Female,
                                           IdleLevelClientType::BlackMale,
                                           IdleLevelClientType::BlackFemale));

TEST_F(BodyViews, EachClientsSheenIsItsOwn) {
    auto& sweat = *Ui().perspirationHandler.Get();
    Platform::SceneObject& film = runtime->GetScene()->CreateObject("Film");
    film.AddComponent<Platform::Image>().alpha = 0;
    // Replaces the female's list with this single film and leaves the male's as the layout made
    // it, so the two can be told apart.
    sweat.femalePerspirationMats = {&film};
    Current().playerClientType = IdleLevelClientType::Male;
    Current().playerPerspiration = 0.7f;
    // Called directly instead of through a notification. The handler looks up the current client
    // on each call, so switching the client between the two calls is enough to change which list
    // is written.
    sweat.HandlePerspiration();
    EXPECT_FLOAT_EQ(film.GetComponent<Platform::Image>()->alpha, 0) << "not the male's film";
    Current().playerClientType = IdleLevelClientType::Female;
    sweat.HandlePerspiration();
    EXPECT_FLOAT_EQ(film.GetComponent<Platform::Image>()->alpha, 0.7f);
}

struct GenderRow {
    IdleLevelPlayerType player;
    bool male, female;  // shown afterwards; both start shown
};
class GenderHolders : public BodyViews, public ::testing::WithParamInterface<GenderRow> {};

// Both holder lists are replaced by one fresh object each. The player's gender decides, not the
// client's type, and with None neither holder is hidden.
TEST_P(GenderHolders, ShowOnlyThePlayersGender) {
    Platform::SceneObject& male = runtime->GetScene()->CreateObject("MaleHolder");
    Platform::SceneObject& female = runtime->GetScene()->CreateObject("FemaleHolder");
    auto& handler = *Ui().genderHandler.Get();
    handler.maleExerciseHolders = {&male};
    handler.femaleExerciseHolders = {&female};
    Current().playerType = GetParam().player;
    handler.SetExerciseHolder();
    EXPECT_EQ(male.IsActiveSelf(), GetParam().male);
    EXPECT_EQ(female.IsActiveSelf(), GetParam().female);
}

INSTANTIATE_TEST_SUITE_P(Rows, GenderHolders,
                         ::testing::Values(GenderRow{IdleLevelPlayerType::Male, true, false},
                                           GenderRow{IdleLevelPlayerType::Female, false, true},
                                           GenderRow{IdleLevelPlayerType::None, true, true}));

// The face by the heading, on both panels.
struct FaceRow {
    // Decides the heading alone; the icon depends on this and the client together.
    IdleLevelPlayerType player;
    IdleLevelClientType client;
    const char* heading;  // nullptr: none
    const char* icon;
};
class Faces : public BodyViews, public ::testing::WithParamInterface<FaceRow> {};

// One notification has to redraw both panels, so the same expectations are checked under each of
// the two paths.
TEST_P(Faces, ShowTheCurrentClient) {
    const FaceRow& row = GetParam();
    Current().playerType = row.player;
    Current().playerClientType = row.client;
    scene.app->Notify(Notification::PopulateBodyScoreView);
    for (const char* panel :
         {"MuscleScreen/PopUps/BodyScore/Panel/", "MuscleScreen/PopUps/BodyScoreCardio/Panel/"}) {
        const std::string p = panel;
        for (const char* icon : {"MaleIcon", "FemaleIcon", "BlackMaleIcon", "BlackFemaleIcon"}) {
            // Active reports false for a missing object, so without this check a renamed icon
            // would pass as correctly hidden.
            ASSERT_NE(Object(p + icon), nullptr) << p + icon;
            // The null test comes first because building a std::string from a null pointer is
            // undefined.
            EXPECT_EQ(Active(p + icon), row.icon != nullptr && std::string(icon) == row.icon)
                << p + icon;
        }
        for (const char* heading : {"MaleHeading", "FemaleHeading"}) {
            EXPECT_EQ(Active(p + heading),
                      row.heading != nullptr && std::string(heading) == row.heading)
                << p + heading;
        }
    }
}

// An icon appears only when player and client are of the same gender. A male player with a female
// client keeps his heading but gets no face, and a player of None gets neither, even with a male
// client.
INSTANTIATE_TEST_SUITE_P(
    Rows, Faces,
    ::testing::Values(
        FaceRow{IdleLevelPlayerType::Male, IdleLevelClientType::BlackMale, "MaleHeading",
                "BlackMaleIcon"},
        FaceRow{IdleLevelPlayerType::Male, IdleLevelClientType::Male, "MaleHeading", "MaleIcon"},
        FaceRow{IdleLevelPlayerType::Female, IdleLevelClientType::BlackFemale, "FemaleHeading",
                "BlackFemaleIcon"},
        FaceRow{IdleLevelPlayerType::Female, IdleLevelClientType::Female, "FemaleHeading",
                "FemaleIcon"},
        // A male player with a female client: his heading, no face.
        FaceRow{IdleLevelPlayerType::Male, IdleLevelClientType::Female, "MaleHeading", nullptr},
        FaceRow{IdleLevelPlayerType::None, IdleLevelClientType::Male, nullptr, nullptr}));

// Body fat on and between the bounds of its bands: a value on a bound lies in
// neither neighbour; with no band holding it the first band's text is used.
struct BandRow {
    float value;
    const char* text;
};
class BodyFatBands : public BodyViews, public ::testing::WithParamInterface<BandRow> {};

// Each interval is written upper bound first, so {20, 10} holds values above 10 and below 20. A
// value of 15 therefore takes the second text, Fit, since texts and intervals are matched by
// position.
TEST_P(BodyFatBands, PickTheBandHoldingTheValueStrictly) {
    auto& bf = scene.app->GetBodyScoreData()->maleBodyFat;
    bf.textInterval = {{10, 0}, {20, 10}, {30, 20}};
    bf.text = {"Lean", "Fit", "High"};
    bf.currentValue = GetParam().value;
    scene.app->Notify(Notification::PopulateBodyScoreView);
    EXPECT_EQ(Text("MuscleScreen/PopUps/BodyScoreCardio/Panel/BodyFat/Evaluation"), GetParam().text)
        << GetParam().value;
}

// 5, 15 and 25 lie inside a band. On the bounds 20 and 30 the answer is Lean, not the neighbouring
// Fit or High, which shows that the fallback is the first band and not the nearest. 45 lies above
// them all and falls back in the same way.
INSTANTIATE_TEST_SUITE_P(Rows, BodyFatBands,
                         ::testing::Values(BandRow{5, "Lean"}, BandRow{15, "Fit"},
                                           BandRow{25, "High"}, BandRow{10, "Lean"},
                                           BandRow{20, "Lean"}, BandRow{30, "Lean"},
                                           BandRow{45, "Lean"}));

// 10 is a bound of the first two bands but lies inside the third, 5 to 25. The search must
// therefore go through all the bands before it falls back to the first text.
TEST_F(BodyViews, ABoundHeldByAnotherBandTakesThatBand) {
    auto& bf = scene.app->GetBodyScoreData()->maleBodyFat;
    bf.textInterval = {{10, 0}, {20, 10}, {25, 5}};
    bf.text = {"Lean", "Fit", "Wide"};
    bf.currentValue = 10;
    scene.app->Notify(Notification::PopulateBodyScoreView);
    EXPECT_EQ(Text("MuscleScreen/PopUps/BodyScoreCardio/Panel/BodyFat/Evaluation"), "Wide");
}

// The water indicator runs along the first scale whatever band the gauge is in.
struct WaterRow {
    float hydration;
    // The gauge value over 100, held at 1: 25 gives 0.25 and 130 gives 1.
    float along;  // share of the first scale
    const char* text;
};
class WaterIndicator : public BodyViews, public ::testing::WithParamInterface<WaterRow> {};

// Position and text are worked out separately. At 100 the indicator stands at the end of the
// scale, yet no band holds the value strictly, so the text falls back to the first one, Thirsty.
TEST_P(WaterIndicator, MovesAlongTheFirstScale) {
    auto& water = scene.app->GetBodyScoreData()->maleWaterData;
    water.textInterval = {{50, 0}, {100, 50}};
    water.text = {"Thirsty", "Hydrated"};
    auto& view = *Ui().bodyScoreView.Get();
    // The layout brings exactly one scale, so the one added below becomes the second and lines up
    // with the second band.
    ASSERT_EQ(view.water.indicatorValues.size(), 1u);
    // A second scale far from the first: the indicator must never reach it.
    Platform::SceneObject& a = runtime->GetScene()->CreateObject("FarStart");
    Platform::SceneObject& b = runtime->GetScene()->CreateObject("FarEnd");
    // Were the scale picked by band, a gauge of 80 would put the indicator somewhere past 5000 and
    // fail the check below by a wide margin.
    a.rect.x = 5000;
    b.rect.x = 6000;
    view.water.indicatorValues.push_back({&a, &b});
    Current().hydrationValue = GetParam().hydration;
    scene.app->Notify(Notification::PopulateBodyScoreView);

    const std::string scale = "MuscleScreen/PopUps/BodyScoreCardio/Panel/Water/Scale/";
    const float start = Object(scale + "Start")->rect.x;
    const float end = Object(scale + "End")->rect.x;
    const auto* indicator = Object(scale + "Indicator");
    // The rect holds the authored place and localPosition the shift away from it, so only their
    // sum can be compared with the ends of the scale.
    const float x = indicator->rect.x + indicator->localPosition.x;
    EXPECT_NEAR(x, start + (end - start) * GetParam().along, 0.01f) << GetParam().hydration;
    EXPECT_EQ(Text("MuscleScreen/PopUps/BodyScoreCardio/Panel/Water/Evaluation"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, WaterIndicator,
                         ::testing::Values(WaterRow{25, 0.25f, "Thirsty"},
                                           WaterRow{80, 0.8f, "Hydrated"},
                                           WaterRow{100, 1, "Thirsty"},  // on the top bound
                                           WaterRow{130, 1, "Thirsty"}));

// The authored bands exclude their ends, so the top one reaches past 100: a
// full gauge reads as the good band, not the fallback of the first.
TEST_F(BodyViews, AFullGaugeReadsGoodOnTheAuthoredBands) {
    // 100 is tried before 75, so a Good left over from the easier value cannot hide a failure at
    // the full gauge.
    for (const float hydration : {100.0f, 75.0f}) {
        Current().hydrationValue = hydration;
        scene.app->Notify(Notification::PopulateBodyScoreView);
        EXPECT_EQ(Text("MuscleScreen/PopUps/BodyScoreCardio/Panel/Water/Evaluation"), "Good")
            << hydration;
    }
}

}  // namespace
