// The repetition meter of the muscle game: the fill and the marker follow
// the repetition under way (the marker clamped to the bar, a fill that is not
// a number read as empty), and a finished repetition sends its fliers, which
// are gone once they have faded.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/PlayScreenFixture.hpp"
#include "game/views/FlyEffectGraphic.hpp"
#include "game/views/MuscleTapRepView.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ViewRelated::FlyEffectGraphic;
using Brawnex::Scripts::ViewRelated::FlyObject;
using Brawnex::Scripts::ViewRelated::MuscleTapRepView;

class RepMeter : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Platform::SceneObject& root = *Object("");
        Platform::SceneObject& meter = root.CreateChild("TestMeter");
        meter.rect = {100, 1000, 400, 40};
        Platform::SceneObject& fill = meter.CreateChild("Fill");
        fill.rect = {0, 0, 400, 40};
        fill.AddComponent<Platform::Image>();
        Platform::SceneObject& begin = meter.CreateChild("Begin");
        begin.rect = {0, 20, 0, 0};
        Platform::SceneObject& end = meter.CreateChild("End");
        end.rect = {400, 20, 0, 0};
        Platform::SceneObject& marker = meter.CreateChild("Marker");
        marker.rect = {0, 0, 20, 60};
        Platform::SceneObject& above = meter.CreateChild("Above");
        above.rect = {400, -200, 0, 0};
        Platform::SceneObject& fliers = meter.CreateChild("Fliers");
        Platform::SceneObject& rep = fliers.CreateChild("Rep");
        rep.rect = {0, 0, 100, 40};
        rep.AddComponent<Platform::Image>();
        rep.SetActive(false);

        view = &meter.AddComponent<MuscleTapRepView>();
        view->blueFill = &fill;
        view->indicatorBegin = &begin;
        view->indicatorEnd = &end;
        view->indicator = &marker;
        flier = &meter.AddComponent<FlyEffectGraphic>();
        flier->holderTransform = &fliers;
        FlyObject plusOne;
        plusOne.flyObject = &rep;
        plusOne.startPosition = &end;
        plusOne.endPosition = &above;
        flier->objects.push_back(plusOne);
        view->fliersOnRepComplete.emplace_back(flier);
        Frames(1);
    }
    float MarkerX() const { return Platform::CanvasCentreOf(*view->indicator.Get()).x; }
    MuscleTapRepView* view = nullptr;
    FlyEffectGraphic* flier = nullptr;
};

struct FillCase {
    float amount;
    float fill;     // what the fill image shows
    float markerX;  // canvas x of the marker's centre
};
class RepMeterFill : public RepMeter, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RepMeterFill, TheMarkerRidesTheFillWithinTheBar) {
    Level().currentFillAmount = GetParam().amount;
    view->SetView();
    EXPECT_FLOAT_EQ(view->blueFill->GetComponent<Platform::Image>()->GetFillAmount(),
                    GetParam().fill);
    EXPECT_NEAR(MarkerX(), GetParam().markerX, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RepMeterFill,
    ::testing::Values(FillCase{0, 0, 100}, FillCase{0.25f, 0.25f, 200}, FillCase{1, 1, 500},
                      FillCase{-0.5f, 0, 100}, FillCase{1.5f, 1, 500},
                      FillCase{std::numeric_limits<float>::quiet_NaN(), 0, 100}));

TEST_F(RepMeter, AFinishedRepetitionSendsAFlierThatFadesAndGoes) {
    Platform::SceneObject* holder = flier->holderTransform.Get();
    const std::size_t before = holder->GetChildren().size();
    view->OnRepFinished();
    ASSERT_EQ(holder->GetChildren().size(), before + 1);
    Platform::SceneObject* copy = holder->GetChildren().back().get();
    EXPECT_TRUE(copy->IsActiveSelf());
    Seconds(0.3);
    // On its way up from the bar's end; the template stays where it was.
    EXPECT_LT(Platform::CanvasCentreOf(*copy).y, 1020);
    EXPECT_FALSE(flier->objects[0].flyObject->IsActiveSelf());
    // Real time: a paused game does not keep it on the screen.
    runtime->SetTimeScale(0);
    Seconds(1);
    runtime->SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(holder->GetChildren().size(), before);
}

}  // namespace
