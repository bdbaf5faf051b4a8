// Which lists a param carries, and that reading one the sender did not ask for fails loudly.
#include <gtest/gtest.h>

#include "engine/core/NotificationParam.hpp"

namespace {

using namespace Dovrak::Engine::Core;

// The order matters: the tests pick lists by position, with 0 for intData, 3 for stringData and 10
// for vector3Data. A new list belongs at the end, and the count of 13 below must grow with it.
std::vector<bool> Present(const NotificationParam& p) {
    return {
        p.intData.IsPresent(),          p.floatData.IsPresent(),       p.doubleData.IsPresent(),
        p.stringData.IsPresent(),       p.sceneObjectData.IsPresent(), p.boolData.IsPresent(),
        p.engineObjectData.IsPresent(), p.objectData.IsPresent(),      p.vector2IntData.IsPresent(),
        p.vector2Data.IsPresent(),      p.vector3Data.IsPresent(),     p.vector3IntData.IsPresent(),
        p.idleCurrencyData.IsPresent()};
}

TEST(NotificationParam, ModeChoosesTheLists) {
    const std::vector<bool> all(13, true);
    EXPECT_EQ(Present(NotificationParam()), all);
    EXPECT_EQ(Present(NotificationParam(kAllModes)), all);

    std::vector<bool> onlyInts(13, false);
    // Integers are present even for mode 0, so each narrower expectation starts from this one.
    onlyInts[0] = true;
    EXPECT_EQ(Present(NotificationParam(0)), onlyInts);

    std::vector<bool> textAndVectors = onlyInts;
    textAndVectors[3] = textAndVectors[10] = true;
    // 516 and the two named modes combined must select the same lists.
    EXPECT_EQ(Present(NotificationParam(516)), textAndVectors);
    EXPECT_EQ(Present(NotificationParam(Mode::stringData | Mode::vector3Data)), textAndVectors);
    EXPECT_FALSE(NotificationParam().shouldQueue);
}

TEST(NotificationParam, AbsentListOrMissingIndexThrows) {
    NotificationParam p(Mode::floatData);
    // Works although only floats were asked for.
    p.intData.Add(7);
    p.floatData.Add(1.5f);
    EXPECT_EQ(p.intData[0], 7);
    EXPECT_EQ(p.floatData[0], 1.5f);

    EXPECT_THROW((void)p.stringData[0], NotificationParamError);
    EXPECT_THROW(p.stringData.Add("x"), NotificationParamError);
    EXPECT_THROW((void)p.boolData.size(), NotificationParamError);
    // The list exists but holds one element, so index 1 is past its end. The three checks above
    // fail for another reason: their lists are absent.
    EXPECT_THROW((void)p.intData[1], NotificationParamError);
    try {
        (void)p.idleCurrencyData[0];
        // Reached only if the read did not throw.
        FAIL();
    } catch (const NotificationParamError& e) {
        EXPECT_NE(std::string(e.what()).find("idleCurrencyData"), std::string::npos);
    }
}

}  // namespace
