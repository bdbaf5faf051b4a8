// The lookups of the tutorial data, the resolution of authored scene paths,
// and the loader of tuning/tutorial.json with the errors it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/JsonRecord.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "platform/core/Runtime.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Scripts::Data::TutorialData;
using Brawnex::Scripts::Data::TutorialElement;
using Brawnex::Scripts::Data::TutorialElementPaths;
using Brawnex::Scripts::Data::TutorialOccurenceType;
using Brawnex::Scripts::Data::TutorialType;
using Dovrak::Engine::Core::Notification;

// Tutorial data on a scene object of a headless runtime.
class TutorialDataTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the runtime exists before it
    // makes the scene, and the scene before it makes the object that carries the data.
    TutorialDataTest()
        : scene(runtime.NewScene("Tutorial")),
          data(scene.CreateObject("Data").AddComponent<TutorialData>()) {}

    // The reference points into the vector, so another `Add` may leave it dangling. Finish setting
    // up one element before adding the next.
    TutorialElement& Add(TutorialType type) {
        TutorialElement e;
        e.type = type;
        data.tutorialElements.push_back(e);
        return data.tutorialElements.back();
    }

    // Must stay declared before the two references below, which borrow objects made through it.
    Platform::Runtime runtime;
    Platform::Scene& scene;
    TutorialData& data;
};

TEST_F(TutorialDataTest, OccurrenceAndIndexFollowTheTwoLists) {
    // Hydration is put in both lists on purpose, at index 2 here and at index 1 among the events,
    // so the rows can tell which list an answer came from.
    data.sequentialTutorials = {TutorialType::CharacterChoose, TutorialType::HelpGetSlim,
                                TutorialType::Hydration};
    data.eventTutorials = {TutorialType::TimeTravel, TutorialType::Hydration};
    struct Row {
        TutorialType type;
        TutorialOccurenceType occurrence;
        // The position in the list, counted from 0, or -1 when the type is not in it. A type can
        // have a position in both lists at once.
        std::int32_t sequentialIndex;
        std::int32_t eventIndex;
    };
    const Row rows[] = {
        {TutorialType::CharacterChoose, TutorialOccurenceType::Sequential, 0, -1},
        {TutorialType::HelpGetSlim, TutorialOccurenceType::Sequential, 1, -1},
        // In both lists: the sequence wins.
        {TutorialType::Hydration, TutorialOccurenceType::Sequential, 2, 1},
        {TutorialType::TimeTravel, TutorialOccurenceType::Event, -1, 0},
        {TutorialType::TapSpeed, TutorialOccurenceType::None, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Brawnex::Scripts::Data::TutorialTypeName(row.type)));
        EXPECT_EQ(data.GetTutorialOccurenceType(row.type), row.occurrence);
        EXPECT_EQ(data.GetIndexOfTutorial(row.type, TutorialOccurenceType::Sequential),
                  row.sequentialIndex);
        EXPECT_EQ(data.GetIndexOfTutorial(row.type, TutorialOccurenceType::Event), row.eventIndex);
        // None names no list, so the index is -1 even for a type that both lists hold.
        EXPECT_EQ(data.GetIndexOfTutorial(row.type, TutorialOccurenceType::None), -1);
    }
}

TEST_F(TutorialDataTest, IsTutorialCompleteIsFalseForAMissingStep) {
    Add(TutorialType::TapStamina).isComplete = true;
    // Left as created, to show that a new element starts out incomplete.
    Add(TutorialType::TapSpeed);
    EXPECT_TRUE(data.IsTutorialComplete(TutorialType::TapStamina));
    EXPECT_FALSE(data.IsTutorialComplete(TutorialType::TapSpeed));
    // No element of this type was added. The lookup gives null, and the completion check must
    // answer false instead of reading through it.
    EXPECT_FALSE(data.IsTutorialComplete(TutorialType::UpgradeSpeed));
    EXPECT_EQ(data.GetCorrectElement(TutorialType::UpgradeSpeed), nullptr);
}

TEST_F(TutorialDataTest, HideLevelsHideEveryBatchOfTheirClickCountOnly) {
    Platform::SceneObject& first = scene.CreateObject("First");
    Platform::SceneObject& alsoFirst = scene.CreateObject("AlsoFirst");
    Platform::SceneObject& second = scene.CreateObject("Second");
    TutorialElement& e = Add(TutorialType::TapStamina);
    // Click count 1 appears in two batches with another count between them, so a search that stops
    // at the first match would leave AlsoFirst visible.
    e.objects = {{1, {&first}}, {2, {&second}}, {1, {&alsoFirst}}};

    EXPECT_TRUE(data.HasClickHideLevel(TutorialType::TapStamina, 1));
    EXPECT_TRUE(data.HasClickHideLevel(TutorialType::TapStamina, 2));
    EXPECT_FALSE(data.HasClickHideLevel(TutorialType::TapStamina, 3));
    // This type has no element at all, which must read as having nothing to hide.
    EXPECT_FALSE(data.HasClickHideLevel(TutorialType::TapSpeed, 1));

    data.HideElementOfTutorial(TutorialType::TapStamina, 1);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_FALSE(alsoFirst.IsActiveSelf());
    // The batch for click count 2 has to stay visible until its own count is asked for.
    EXPECT_TRUE(second.IsActiveSelf());
}

TEST_F(TutorialDataTest, ScenePathsResolveToTheirObjectsAndMissingOnesStayNull) {
    Platform::SceneObject& ui = scene.CreateObject("Ui");
    Platform::SceneObject& top = ui.CreateChild("TopSection");
    Platform::SceneObject& hand = top.CreateChild("Hand");
    Platform::SceneObject& pointer = ui.CreateChild("Pointer");
    TutorialElement& e = Add(TutorialType::HelpGetSlim);
    // Animations and object batches are matched to their paths by position, so the element needs a
    // slot ready for each entry of the path lists filled in below.
    e.animations.resize(1);
    e.animations[0].id = "pulse";
    e.objects.resize(1);

    TutorialElementPaths paths;
    paths.type = TutorialType::HelpGetSlim;
    paths.animations = {"Ui/TopSection/Hand"};
    // The outer list runs over the batches and the inner one over the paths of a batch. Here a
    // single batch has one path the scene holds and one it lacks.
    paths.objects = {{"Ui/Pointer", "Ui/NoSuchPointer"}};
    paths.objectsToBeHiddenBeforeComplete = {"Ui/TopSection"};
    paths.objectsToBeHiddenAfterComplete = {"Ui/Missing"};
    paths.showOnStartWaitWaiting = {"Ui"};
    // The paths are kept beside the elements and tied to them by `type`, so resolving can find the
    // element each set belongs to.
    data.elementPaths = {paths};
    const std::vector<std::string> missing = data.ResolveSceneObjects(scene);

    const TutorialElement& r = *data.GetCorrectElement(TutorialType::HelpGetSlim);
    EXPECT_EQ(r.animations[0].gObj.Get(), &hand);
    EXPECT_EQ(r.animations[0].id, "pulse");
    // A path the scene lacks is named once and left out of the lists, so the
    // steps do not report a null object each time they run.
    EXPECT_EQ(missing, (std::vector<std::string>{"HelpGetSlim: Ui/NoSuchPointer",
                                                 "HelpGetSlim: Ui/Missing"}));
    // Two paths went in and one remains, because the missing one is dropped rather than stored as
    // null. The size is asserted first so that the index on the next line is valid.
    ASSERT_EQ(r.objects[0].objectsToHide.size(), 1u);
    EXPECT_EQ(r.objects[0].objectsToHide[0].Get(), &pointer);
    ASSERT_EQ(r.objectsToBeHiddenBeforeComplete.size(), 1u);
    EXPECT_EQ(r.objectsToBeHiddenBeforeComplete[0].Get(), &top);
    // The only path of this list is missing from the scene, so the list ends up empty.
    EXPECT_TRUE(r.objectsToBeHiddenAfterComplete.empty());
    ASSERT_EQ(r.showOnStartWaitWaiting.size(), 1u);
    EXPECT_EQ(r.showOnStartWaitWaiting[0].Get(), &ui);
}

// ---- The loader ----

class TutorialTuningTest : public TutorialDataTest {
protected:
    // Makes the folder but no file, which the test of a missing file relies on.
    void SetUp() override {
        folder = TestSupport::MakeTestFolder("tutorial");
        std::filesystem::create_directories(folder / "tuning");
    }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    // The loader builds this same path from `folder`, and the error tests compare its text
    // exactly.
    std::filesystem::path File() const { return folder / "tuning" / "tutorial.json"; }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens it. Opening it again replaces the earlier text.
    void WriteText(const std::string& text) const { std::ofstream(File()) << text; }
    void Write(const Dovrak::Engine::Core::WriteJson& j) const { WriteText(j.dump()); }

    // A valid table: two sequential steps and one event step.
    static Dovrak::Engine::Core::WriteJson Valid() {
        // Every type in the two lists has an element, as the loader demands: 1 is CharacterChoose,
        // 2 is HelpGetSlim and 9 is TimeTravel. The error rows further down point into this table
        // by index, so moving or adding entries changes what they edit and the messages they
        // expect.
        return Dovrak::Engine::Core::WriteJson::parse(R"({
            "sequentialTutorials": [1, 2],
            "eventTutorials": [9],
            "pauseBeforeStaminaTapper": 1.0,
            "pauseBeforeSpeedTapper": 1.5,
            "pauseBeforeShowingQuote": 6.0,
            "tutorialElements": [
                {"type": 1, "countOfButtonsPress": 1,
                 "animations": [{"gObj": "Ui/Hand", "id": "pulse"}],
                 "objects": [{"clickCount": 1, "objectsToHide": ["Ui/Pointer"]}],
                 "objectsToBeHiddenAfterComplete": ["Ui/Overlay"]},
                {"type": 2, "countOfButtonsPress": 3, "onTutorialComplete": [1001],
                 "hasWaitTimeBeforeEnding": true, "waitTime": 1.5,
                 "showOnStartWaitWaiting": ["Ui/WellDone"]},
                {"type": 9, "countOfButtonsPress": 1, "eventNotification": 1005}
            ]})");
    }

    std::filesystem::path folder;
};

TEST_F(TutorialTuningTest, AValidTableFillsTheDataWithItsPaths) {
    Write(Valid());
    const auto loaded = Brawnex::Scripts::Data::LoadTutorialTuning(folder, data);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
    EXPECT_EQ(data.sequentialTutorials, (std::vector<TutorialType>{TutorialType::CharacterChoose,
                                                                   TutorialType::HelpGetSlim}));
    EXPECT_EQ(data.eventTutorials, std::vector<TutorialType>{TutorialType::TimeTravel});
    EXPECT_FLOAT_EQ(data.pauseBeforeSpeedTapper, 1.5f);
    EXPECT_FLOAT_EQ(data.pauseBeforeShowingQuote, 6.0f);
    ASSERT_EQ(data.tutorialElements.size(), 3u);
    const TutorialElement& slim = *data.GetCorrectElement(TutorialType::HelpGetSlim);
    EXPECT_EQ(slim.countOfButtonsPress, 3);
    EXPECT_TRUE(slim.hasWaitTimeBeforeEnding);
    // The table gives notifications by number: 1001 is read as LowerTopSection, and 1005 below as
    // TimeTravelByVideoTutorial.
    EXPECT_EQ(slim.onTutorialComplete, std::vector<Notification>{Notification::LowerTopSection});
    EXPECT_EQ(data.GetCorrectElement(TutorialType::TimeTravel)->eventNotification,
              Notification::TimeTravelByVideoTutorial);
    // One set of paths per element, in the order of the table, so set 0 belongs to type 1 and set
    // 1 to type 2.
    ASSERT_EQ(data.elementPaths.size(), 3u);
    EXPECT_EQ(data.elementPaths[0].animations, std::vector<std::string>{"Ui/Hand"});
    EXPECT_EQ(data.elementPaths[0].objects, std::vector<std::vector<std::string>>{{"Ui/Pointer"}});
    EXPECT_EQ(data.elementPaths[1].showOnStartWaitWaiting, std::vector<std::string>{"Ui/WellDone"});

    // Resolved against a scene that has only some of the objects.
    scene.CreateObject("Ui").CreateChild("Pointer");
    // The missing paths it returns are not needed here. `Ui/Hand` is among them, since only `Ui`
    // and its child `Pointer` were created.
    data.ResolveSceneObjects(scene);
    const TutorialElement& choose = *data.GetCorrectElement(TutorialType::CharacterChoose);
    EXPECT_NE(choose.objects[0].objectsToHide[0].Get(), nullptr);
    // Unlike the hide lists, an animation keeps its slot when its object is missing: the object
    // stays null and the id is still there.
    EXPECT_EQ(choose.animations[0].gObj.Get(), nullptr);
    EXPECT_EQ(choose.animations[0].id, "pulse");
}

TEST_F(TutorialTuningTest, TheAuthoredTableLoads) {
    // Reads the shipped assets rather than the test folder, so a faulty edit to the real table
    // fails here.
    const auto loaded = Brawnex::Scripts::Data::LoadTutorialTuning(
        Brawnex::Scripts::Data::DefaultAssetsFolder(), data);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
    EXPECT_EQ(data.sequentialTutorials.front(), TutorialType::CharacterChoose);
    EXPECT_EQ(data.sequentialTutorials.back(), TutorialType::UpgradeSpeed);
    // Every step of the enumeration has an element, so no step that another
    // part asks about stays incomplete for want of one.
    for (std::int32_t t = 1; t <= 21; ++t) {
        // The types run from 1 to 21. 0 is None, which is not a step, and the error rows below use
        // 22 as the first unknown type.
        EXPECT_NE(data.GetCorrectElement(static_cast<TutorialType>(t)), nullptr) << t;
    }
}

struct BadTable {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* pointer;  // JSON pointer of the value to replace
    const char* value;    // its new JSON text; empty: remove the key
    const char* error;    // the end of the expected error, after "file: "
};

// The base fixture already is a gtest test, so only the parameter interface is added to give
// access to the row.
class TutorialTuningErrors : public TutorialTuningTest,
                             public ::testing::WithParamInterface<BadTable> {};

TEST_P(TutorialTuningErrors, NameTheFileAndTheKeyAndLeaveTheDataAlone) {
    auto j = Valid();
    const Dovrak::Engine::Core::WriteJson::json_pointer at(GetParam().pointer);
    if (std::string(GetParam().value).empty()) {
        // Removal goes through the parent: for `/tutorialElements/2/type` the parent is element 2
        // and the last part is `type`. Erasing by name works on objects only, so a row with an
        // empty value must point to a key and not to a list entry.
        j[at.parent_pointer()].erase(at.back());
    } else {
        // Assigning through a pointer adds a key that is absent, which is how the
        // `onTutorialStart` row gets its list. The value is parsed as JSON, so text needs its own
        // quotes.
        j[at] = Dovrak::Engine::Core::WriteJson::parse(GetParam().value);
    }
    Write(j);
    // A mark that is not in the table. If the loader wrote into the data before it found the
    // error, this list would be replaced and the check below would fail.
    data.sequentialTutorials = {TutorialType::TapSpeed};
    const auto loaded = Brawnex::Scripts::Data::LoadTutorialTuning(folder, data);
    ASSERT_FALSE(loaded.ok());
    // Compared as a whole, so a change to the wording of a loader message must be made in the rows
    // too.
    EXPECT_EQ(loaded.error().Text(), File().string() + ": " + GetParam().error);
    EXPECT_EQ(loaded.error().where, File().string());
    EXPECT_EQ(data.sequentialTutorials, std::vector<TutorialType>{TutorialType::TapSpeed});
    EXPECT_TRUE(data.tutorialElements.empty());
}

// Some rows break two rules and so fix the order of the checks. Changing the type of element 1
// from 2 to 1 makes a second CharacterChoose and also leaves the listed type 2 without an element,
// yet the repeated type is what must be reported. An element type of 0 or 40 likewise has to be
// reported before the list entry it leaves without an element.
INSTANTIATE_TEST_SUITE_P(
    Table, TutorialTuningErrors,
    ::testing::Values(
        BadTable{"ListedWithoutElement", "/sequentialTutorials/1", "5",
                 "sequentialTutorials[1]: no element of type TapStamina"},
        BadTable{"EventListedWithoutElement", "/eventTutorials/0", "10",
                 "eventTutorials[0]: no element of type Hydration"},
        BadTable{"TwoElementsOfOneType", "/tutorialElements/1/type", "1",
                 "tutorialElements[1].type: a second element of type CharacterChoose"},
        BadTable{"UnknownEventNotification", "/tutorialElements/2/eventNotification", "999",
                 "tutorialElements[2].eventNotification: unknown notification 999"},
        BadTable{"UnknownStartNotification", "/tutorialElements/0/onTutorialStart", "[1001, 1500]",
                 "tutorialElements[0].onTutorialStart[1]: unknown notification 1500"},
        BadTable{"UnknownCompleteNotification", "/tutorialElements/1/onTutorialComplete", "[-1]",
                 "tutorialElements[1].onTutorialComplete[0]: unknown notification -1"},
        BadTable{"UnknownTypeInList", "/eventTutorials/0", "22",
                 "eventTutorials[0]: unknown tutorial type 22"},
        BadTable{"UnknownElementType", "/tutorialElements/0/type", "40",
                 "tutorialElements[0].type: unknown tutorial type 40"},
        BadTable{"NoneIsNoStep", "/tutorialElements/0/type", "0",
                 "tutorialElements[0].type: None is not a step"},
        BadTable{"ListedTwice", "/sequentialTutorials/1", "1",
                 "sequentialTutorials[1]: CharacterChoose is listed twice"},
        BadTable{"EventShownByItsOwnShowing", "/tutorialElements/2/eventNotification", "176",
                 "tutorialElements[2].eventNotification: sent by the showing of the step itself"},
        BadTable{"MissingList", "/eventTutorials", "", "eventTutorials: missing"},
        BadTable{"MissingPause", "/pauseBeforeShowingQuote", "",
                 "pauseBeforeShowingQuote: missing"},
        BadTable{"MissingType", "/tutorialElements/2/type", "",
                 "tutorialElements[2].type: missing"},
        BadTable{"WrongValueType", "/tutorialElements/1/waitTime", "\"long\"",
                 "tutorialElements[1].waitTime: expected a number, found string"},
        BadTable{"PathNotText", "/tutorialElements/0/objectsToBeHiddenAfterComplete/0", "3",
                 "tutorialElements[0].objectsToBeHiddenAfterComplete[0]: expected a scene path"},
        BadTable{"AnimationWithoutPath", "/tutorialElements/0/animations/0/gObj", "",
                 "tutorialElements[0].animations[0].gObj: expected a scene path"},
        BadTable{"HidePathNotText", "/tutorialElements/0/objects/0/objectsToHide/0", "null",
                 "tutorialElements[0].objects[0].objectsToHide[0]: expected a scene path"}),
    [](const ::testing::TestParamInfo<BadTable>& row) { return std::string(row.param.name); });

TEST_F(TutorialTuningTest, AMissingOrBrokenFileIsAnError) {
    // Runs before anything is written, while the folder is there and the file is not. The order
    // matters, as the same path is filled with broken text further down.
    const auto missing = Brawnex::Scripts::Data::LoadTutorialTuning(folder, data);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().Text(), File().string() + ": cannot be read");
    // Written as plain text because `Write` takes a parsed document and could not produce broken
    // JSON.
    WriteText("{ not json");
    const auto broken = Brawnex::Scripts::Data::LoadTutorialTuning(folder, data);
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().Text(), File().string() + ": not JSON");
}

}  // namespace
