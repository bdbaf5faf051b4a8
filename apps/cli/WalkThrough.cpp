// The walk-through: each step is a short headless run of the real game with
// its screens built; at its end the walk clicks as a player's pointer does
// (down and up at a canvas point, through the hit test) and checks what the
// player would see.
#include "apps/cli/WalkThrough.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <system_error>

#include "apps/cli/HeadlessRun.hpp"
#include "apps/cli/Screenshot.hpp"
#include "apps/cli/ServicesCommand.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/monetisation/AdMediationProvider.hpp"
#include "game/monetisation/PurchaseController.hpp"
#include "game/scenes/MainScene.hpp"
#include "game/views/PlayScreen.hpp"
#include "game/views/TriviaViews.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/DrawList.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/sdl/PointerInput.hpp"
#include "platform/sdl/TestAd.hpp"

namespace Brawnex::Cli {
namespace {

using Dovrak::Engine::Core::ApplicationGame;
using Dovrak::Engine::Editable::ButtonScript;
using Dovrak::Engine::Editable::ButtonType;

// The walk advances the game in these steps, so kSettle is 45 frames.
constexpr double kFrame = 1.0 / 30.0;
// Play after a click: the entrance animations of the panels are over by then.
constexpr double kSettle = 1.5;
// The longest a pop-up that goes by itself may stay.
constexpr double kLongestStay = 15;
// The longest a button may take to appear (a pop-up may show its way out
// after a moment, as the trivia prize does).
constexpr double kLongestWait = 10;

// A value without a name still gets a readable label, such as "PopUp 57", so a failure line can
// tell it apart.
std::string NameOf(WalkPopUp type) {
    const std::string_view name = Dovrak::Engine::Editable::DataRelated::PopUpTypeName(type);
    return name.empty() ? "PopUp " + std::to_string(static_cast<int>(type)) : std::string(name);
}

// The last name in the brackets is the pop-up on top; an empty list gives "[]".
std::string Registry(const std::vector<WalkPopUp>& open) {
    std::string text;
    for (WalkPopUp type : open) {
        text += (text.empty() ? "" : ", ") + NameOf(type);
    }
    return "[" + text + "]";
}

// Rounds to whole canvas units, so (539.6, 960.2) reads "(540,960)".
std::string PointText(Platform::Vector2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

// Splits on spaces and drops empty pieces: in "a  b" the second space gives end == at, so nothing
// is pushed for it. The results are views into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            words.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const Platform::SceneObject* object, const Platform::SceneObject& root) {
    for (; object != nullptr; object = object->GetParent()) {
        if (object == &root) {
            return true;
        }
    }
    return false;
}

// Half a canvas unit of slack on each side keeps float rounding in the layout from turning a
// full-screen rect into a smaller one.
bool CoversCanvas(const Platform::Rect& r) {
    return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= Platform::kCanvasWidth - 0.5f &&
           r.y + r.height >= Platform::kCanvasHeight - 0.5f;
}

// Matches whole names only: "Panel/Close" ends with "Close", but "PanelClose" does not, because
// the character before the tail must be a slash.
bool PathEndsWith(const std::string& path, std::string_view tail) {
    return path.size() >= tail.size() && path.ends_with(tail) &&
           (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

// Parents come before their children and siblings keep their order. FindButtons passes this order
// on, so it decides which of several matching buttons is tried first.
void Collect(Platform::SceneObject& object, std::vector<Platform::SceneObject*>& all) {
    all.push_back(&object);
    for (const auto& child : object.GetChildren()) {
        Collect(*child, all);
    }
}

// A button in a scroll view's hidden part is scrolled to first, as a player
// drags the list to reach it.
void ScrollIntoView(const Platform::SceneObject& button) {
    // The walk goes up through all parents because scroll views can be nested. The button's centre
    // is read anew for each one, since scrolling an inner list moves the button inside the outer
    // one.
    for (const Platform::SceneObject* o = button.GetParent(); o != nullptr; o = o->GetParent()) {
        auto* scroll = o->GetComponent<Platform::ScrollView>();
        if (scroll == nullptr || !scroll->enabled) {
            continue;
        }
        const Platform::Rect window = Platform::CanvasRectOf(*o);
        const Platform::Vector2 c = Platform::CanvasCentreOf(button);
        // Zero while the centre is inside the window or the axis is locked; otherwise the distance
        // that brings it to the middle. On the vertical axis, a window from y 400 with height 800
        // and a button centred at 1500 give 1500 - 800 = 700.
        const float dx = scroll->horizontal && (c.x < window.x || c.x > window.x + window.width)
                             ? c.x - (window.x + window.width / 2)
                             : 0;
        const float dy = scroll->vertical && (c.y < window.y || c.y > window.y + window.height)
                             ? c.y - (window.y + window.height / 2)
                             : 0;
        scroll->ScrollBy({dx, dy});
    }
}

// A step's game: the run's end hands over the scene, the walk plays on it.
class Walker {
public:
    // Keeps references only, so the runtime, the step and the options must outlive the walker.
    // Walk() is called first and once; it sets `app_`, which the private helpers use, and Line()
    // then returns what was gathered.
    Walker(Platform::Runtime& runtime, const WalkStep& step, const WalkThroughOptions& options)
        : runtime_(runtime), step_(step), options_(options) {}

    // The report line without its verdict; false on the first failure.
    bool Walk() {
        // The walk has three parts: the openers are clicked until the pop-up is on top, `close`
        // and then `then` take the pop-ups away, and finally the registry must be empty and the
        // controls visible again. The first failure ends it, with the report so far kept in
        // `line_`.
        Platform::Scene* scene = runtime_.GetScene();
        app_ = scene != nullptr ? scene->FindObjectOfType<ApplicationGame>() : nullptr;
        if (app_ == nullptr || app_->GetLevelData() == nullptr) {
            return Fail("the main scene is not up");
        }
        const std::vector<std::string_view> openers = Words(step_.open);
        std::string opened;
        for (std::string_view opener : openers) {
            // "Name*N": N taps in a row, a frame apart, as a player hammers a button.
            int taps = 1;
            if (const std::size_t star = opener.rfind('*');
                star != std::string_view::npos && star + 1 < opener.size()) {
                // Text that is not a number gives 0 here; the tap loop raises that to one tap.
                taps = std::atoi(std::string(opener.substr(star + 1)).c_str());
                opener = opener.substr(0, star);
            }
            // The video on screen watched to the end, as the test ad's player does.
            if (opener == "ad:watch") {
                const auto* provider =
                    runtime_.GetScene()->FindObjectOfType<Scripts::Ads::AdMediationProvider>();
                // Only the simulated network can be told how the video ended, so another kind, or
                // no provider at all, fails the step.
                auto network = provider != nullptr
                                   ? std::dynamic_pointer_cast<Platform::SimulatedAdNetwork>(
                                         provider->adNetwork)
                                   : nullptr;
                if (network == nullptr) {
                    return Fail("no simulated ad network to watch the video on");
                }
                network->Answer(Platform::AdAnswer::Watch);
                opened += " > video watched";
                Play(kSettle);
                continue;
            }
            // The first tap goes through Click, which waits for the button to appear; later taps
            // use TryClick, which does not wait. If "Play*5" finds the button gone at the fourth
            // tap, `tap` is 3, so the report says x3.
            Platform::Vector2 at;
            for (int tap = 0; tap < std::max(taps, 1); ++tap) {
                std::string why;
                // Hammering stops once the button goes (a tapper that cools down).
                if (tap > 0 && !TryClick(opener, at, nullptr, why)) {
                    taps = tap;
                    break;
                }
                if (tap == 0 && !Click(opener, at)) {
                    return false;
                }
                Play(kFrame);
            }
            opened += (opened.empty() ? "by click at " : " > ") + PointText(at) +
                      (taps > 1 ? " x" + std::to_string(taps) : "");
            Play(kSettle);
        }
        // Without openers nothing is clicked: the pop-up must come from the step's own script or
        // event during the run.
        if (openers.empty()) {
            opened = "by " + std::string(step_.event.empty() ? "its event" : step_.event);
        } else if (!step_.event.empty()) {
            opened += " > " + std::string(step_.event);  // what the clicks led to
        }
        line_ << "opened " << NameOf(step_.popUp) << " " << opened;
        // A pop-up that follows a video or a store's answer comes a moment later;
        // it is looked at once its entrance is over, as a player would.
        double waited = 0;
        // Checks the top of the registry, not mere presence, and gives up after kLongestWait.
        // Running out of time is not reported here; the check of the top further down does that.
        while (step_.listed && waited < kLongestWait &&
               (Open().empty() || Open().back() != step_.popUp)) {
            Play(kFrame);
            waited += kFrame;
        }
        // Extra settling is needed only if the pop-up came during this wait; after clicks the
        // settling time has already been played.
        if (waited > 0) {
            Play(kSettle);
        }
        // Lets the caller alter the scene once the pop-up is up, before the checks, for instance
        // to see that a spoiled screen makes the walk fail.
        if (options_.tamper) {
            options_.tamper(*runtime_.GetScene());
        }
        const std::vector<WalkPopUp>& now = Open();
        if (!step_.listed) {
            line_ << " (not listed: the restart emptied the list)";
        } else if (now.empty() || now.back() != step_.popUp) {
            return Fail("the registry's top is not " + NameOf(step_.popUp) + ": " + Registry(now));
        }
        // For an unlisted pop-up the type is not in the registry, so Close proves only that the
        // button could be pressed.
        if (!Close(step_.close, step_.popUp)) {
            return false;
        }
        // Each further word closes whatever is on top at that moment, as closing one pop-up may
        // reveal or open another. With an empty registry there is no type to check, and only the
        // press itself can fail.
        for (std::string_view next : Words(step_.then)) {
            const std::vector<WalkPopUp>& open = Open();
            if (!Close(next, open.empty() ? std::optional<WalkPopUp>() : open.back())) {
                return false;
            }
        }
        // A pop-up nobody closed would otherwise go unnoticed, because Close looks only for the
        // type it was given.
        if (!Open().empty()) {
            return Fail("the registry is not empty: " + Registry(Open()));
        }
        line_ << " · registry empty";
        // These objects are hidden while a pop-up shows. The object's own flag is tested, not its
        // place in the hierarchy, so one under an inactive parent does not count as left hidden.
        for (const auto& ref : app_->GetUiElements()->objectToHideWhenShowingPopUp) {
            const Platform::SceneObject* object = ref.Get();
            if (object != nullptr && !object->IsActiveSelf()) {
                return Fail(PathOf(*object) + " is still hidden");
            }
        }
        line_ << " · controls shown";
        return true;
    }

    std::string Line() const { return line_.str(); }

private:
    // A reference to the game's live list, not a copy: its contents change as frames are played,
    // so callers look again after Play. The last entry is the one on top.
    const std::vector<WalkPopUp>& Open() const { return app_->GetLevelData()->popUps; }

    // Returns false so that callers can write `return Fail(...)`. The separator is left out when
    // the line is still empty.
    bool Fail(const std::string& why) {
        line_ << (line_.tellp() > 0 ? " · " : "") << "FAIL: " << why;
        return false;
    }

    // The small margin absorbs the rounding error of adding kFrame repeatedly, which could
    // otherwise play one frame too many. Play(kFrame) is thus one frame and Play(kSettle) 45.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            runtime_.Frame(kFrame);
        }
    }

    // Down and up at the centre of the first button of `spec` a press reaches.
    bool Click(std::string_view spec, Platform::Vector2& at,
               const Platform::SceneObject** clicked = nullptr) {
        // Retries TryClick once per frame until it is done or kLongestWait has passed. A button
        // that is there at once is pressed without delay.
        std::string why;
        for (double waited = 0;; waited += kFrame) {
            // One that has just come is given its settling time before the press.
            if (waited > 0 && TryClick(spec, at, clicked, why, false)) {
                Play(kSettle);
                waited += kSettle;
            }
            if (TryClick(spec, at, clicked, why)) {
                // The time includes the settling: a button first reachable at 0.5 s is reported as
                // shown after 2.0 s. During the openers the line is still empty and nothing is
                // noted.
                if (waited > 0 && line_.tellp() > 0) {
                    line_ << " · " << spec << " shown after " << std::fixed << std::setprecision(1)
                          << waited << " s";
                }
                // TryClick also returns true for a press that had no effect. Its `why` is then
                // filled, and the step fails at once instead of clicking again.
                return why.empty() ? true : Fail(why);
            }
            if (waited >= kLongestWait) {
                // `why` holds the reasons of the last attempt, so the message tells what blocked
                // the button at the end of the wait.
                return Fail(why + " (waited " + std::to_string(static_cast<int>(kLongestWait)) +
                            " s)");
            }
            Play(kFrame);
        }
    }

    // True when it is done: clicked (`why` empty) or clicked in vain (`why` says so);
    // without `press`, true when a press would reach it.
    bool TryClick(std::string_view spec, Platform::Vector2& at,
                  const Platform::SceneObject** clicked, std::string& why, bool press = true) {
        // Takes the candidates in FindButtons order, visible ones first, and presses the first
        // that WhyNotPressable accepts. False means that none could be pressed, with the reasons
        // in `why`; the caller may then play a frame and try again.
        why.clear();
        const Platform::Scene& scene = *runtime_.GetScene();
        const std::vector<Platform::SceneObject*> buttons = FindButtons(scene, spec);
        // A backdrop closes too, but the player is shown a button: a backdrop
        // counts only where nothing else does that press.
        const bool onlyBackdrops =
            std::all_of(buttons.begin(), buttons.end(), [](const Platform::SceneObject* b) {
                return CoversCanvas(Platform::CanvasRectOf(*b));
            });
        for (Platform::SceneObject* button : buttons) {
            // The pop-up the button belongs to, whose own parts may lie over the button without
            // blocking it.
            const Platform::SceneObject* own = PopUpRootOf(*button);
            if (!onlyBackdrops && CoversCanvas(Platform::CanvasRectOf(*button))) {
                continue;
            }
            // Done before the check, since a button outside its list's window would fail it. It
            // also happens when `press` is false, so a trial can move the list.
            if (button->IsActiveInHierarchy()) {
                ScrollIntoView(*button);
            }
            const std::string reason = WhyNotPressable(scene, *button, own);
            if (!reason.empty()) {
                // Every candidate's reason: the one on the screen in use says most.
                why += (why.empty() ? "" : "; ") + reason;
                continue;
            }
            at = Platform::CanvasCentreOf(*button);
            if (!press) {
                return true;
            }
            why.clear();  // the others' reasons do not matter: this one takes the press
            // Down and up go to the same point, so this is a click and not a drag. They pass
            // through the game's own hit test, so the press may still end elsewhere, and Up's
            // result says whether it counted.
            Platform::PointerInput pointer;
            pointer.Down(scene, at);
            if (!pointer.Up(scene, at)) {
                why = "a click at " + PointText(at) + " did not press " + PathOf(*button);
            }
            if (clicked != nullptr) {
                *clicked = button;
            }
            return true;
        }
        why = buttons.empty() ? "no button " + std::string(spec) + " on the screen"
                              : std::string(spec) + ": " + (why.empty() ? "only a backdrop" : why);
        return false;
    }

    // Closes the pop-up on top by `spec` (or waits for it to go) and says so.
    bool Close(std::string_view spec, std::optional<WalkPopUp> type) {
        // Without a type the loop ends at once and only the settling time is played. With one,
        // frames run until it leaves the registry or kLongestStay is reached.
        if (spec == "wait") {
            double waited = 0;
            while (type && std::find(Open().begin(), Open().end(), *type) != Open().end() &&
                   waited < kLongestStay) {
                Play(kFrame);
                waited += kFrame;
            }
            // Looked up again because the loop ends both when the pop-up goes and when time runs
            // out.
            if (type && std::find(Open().begin(), Open().end(), *type) != Open().end()) {
                return Fail(NameOf(*type) + " is still open after " +
                            std::to_string(static_cast<int>(kLongestStay)) + " s: no way out");
            }
            line_ << " · went by itself after " << std::fixed << std::setprecision(1) << waited
                  << " s";
            // What follows it is looked at once it has settled, as a player would.
            Play(kSettle);
            return true;
        }
        // "store:buy", "store:cancel", "store:fail": the sandbox store's dialog
        // answered, for the pop-up that waits on a purchase.
        if (spec.starts_with("store:")) {
            // Six is the length of "store:", so "store:buy" leaves "buy". An unknown answer name,
            // a store that is not the sandbox one and an answer the store does not take all end in
            // the same failure.
            const auto answer = Platform::SandboxAnswerFromName(spec.substr(6));
            const auto* purchases =
                runtime_.GetScene()->FindObjectOfType<Scripts::Monetisation::PurchaseController>();
            auto store =
                purchases != nullptr
                    ? std::dynamic_pointer_cast<Platform::SandboxStore>(purchases->purchaseService)
                    : nullptr;
            if (!answer || store == nullptr || !store->Answer(*answer)) {
                return Fail("no purchase waits for the sandbox store's " + std::string(spec));
            }
            line_ << " · closed " << (type ? NameOf(*type) + " " : std::string())
                  << "by the store's answer (" << spec.substr(6) << ")";
            Play(kSettle);
            // Answering the store is not enough: the pop-up must have left the registry by the end
            // of the settling time.
            if (type && std::find(Open().begin(), Open().end(), *type) != Open().end()) {
                return Fail(NameOf(*type) + " is still open: " + Registry(Open()));
            }
            return true;
        }
        // Any other spec names a button. Click fills in the point and the object it pressed, so
        // the report names the real button even if the spec was a type or a pattern.
        Platform::Vector2 at;
        const Platform::SceneObject* button = nullptr;
        if (!Click(spec, at, &button)) {
            return false;
        }
        line_ << " · closed " << (type ? NameOf(*type) + " " : std::string()) << "by "
              << PathOf(*button) << " at " << PointText(at);
        Play(kSettle);
        // A press that landed does not prove that the pop-up closed, so the registry has the last
        // word. The hint about a paused game is added because presses do nothing then.
        if (type && std::find(Open().begin(), Open().end(), *type) != Open().end()) {
            return Fail(NameOf(*type) + " is still open: " + Registry(Open()) +
                        (app_->IsGamePaused() ? " (the game is paused: presses are ignored)" : ""));
        }
        return true;
    }

    Platform::Runtime& runtime_;
    const WalkStep& step_;
    const WalkThroughOptions& options_;
    // Set at the start of Walk(); null before that, so Open() must not be called earlier.
    ApplicationGame* app_ = nullptr;
    std::ostringstream line_;
};

// mkdtemp creates the folder and overwrites the X characters of `pattern` in place, so the string
// must be writable and holds the real path afterwards. On failure the path is empty and `error` is
// set.
std::filesystem::path MakeScratch(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "brawnex-walk-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error =
            "cannot make a scratch folder under " + std::filesystem::temp_directory_path().string();
        return {};
    }
    return pattern;
}

// One step: its own data folder and run; the line that reports it.
bool WalkOne(const WalkStep& step, const WalkThroughOptions& options,
             const std::filesystem::path& folder, std::string& line) {
    // Cleared first because a folder given by the caller outlives the walk and may hold the saves
    // of an earlier one, which would change what the step sees.
    const std::filesystem::path dataDir = folder / step.name;
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        line = "FAIL: cannot make " + dataDir.string();
        return false;
    }
    std::ostringstream log;
    // Runs before the game starts, so that the services find their credentials at boot. Output and
    // errors share one stream, which becomes the failure text.
    if (step.testKeys &&
        RunServices({.dataDir = dataDir, .file = {}, .initTest = true, .force = true}, log, log) !=
            0) {
        line = "FAIL: " + log.str();
        return false;
    }
    RunOptions run;
    run.seconds = step.seconds;
    run.dataDir = dataDir;
    // Seed and start time are fixed, so that random draws and time-based offers do not vary from
    // one walk to the next.
    run.seed = 1;
    run.start = "12/24/2026 09:00:00";
    run.assets = options.assets;
    // The shared prefix comes first and brings the game to the state in which the step's own lines
    // run. With both empty, no script file is written and `run.script` stays unset.
    const std::string script = std::string(PrefixScript(step.prefix)) + std::string(step.script);
    if (!script.empty()) {
        const std::filesystem::path file = folder / (std::string(step.name) + ".script");
        if (!Platform::Storage::WriteAllText(file, script)) {
            line = "FAIL: cannot write " + file.string();
            return false;
        }
        run.script = file;
    }
    bool passed = false;
    RunHooks hooks;
    hooks.onBooted = [&options](Platform::Runtime& runtime, Platform::Scene& scene) {
        return BuildScreens(runtime, scene, options.assets);
    };
    // The walk happens inside the run, while the scene still exists. `passed` and `line` are
    // filled through references, so they are read only after RunHeadless returns.
    hooks.beforeClose = [&](Platform::Runtime& runtime) {
        Walker walker(runtime, step, options);
        passed = walker.Walk();
        line = walker.Line();
        return true;
    };
    std::ostringstream out;
    std::ostringstream err;
    // The run's own error is used only if the walk left no line, as when the game did not get that
    // far. Once a line is there, the walk's verdict stands.
    if (RunHeadless(run, out, err, hooks) != 0 && line.empty()) {
        line = "FAIL: the run did not finish: " + err.str();
        return false;
    }
    return passed;
}

}  // namespace

// Names from the root down, joined by slashes, such as "Canvas/Panel/Close". PathEndsWith relies
// on this form.
std::string PathOf(const Platform::SceneObject& object) {
    std::string path = object.name;
    for (const Platform::SceneObject* o = object.GetParent(); o != nullptr; o = o->GetParent()) {
        path = o->name + "/" + path;
    }
    return path;
}

// Climbs from the button's parent to the nearest ancestor that covers the canvas and has at least
// two levels above it. The button itself is not considered, so a backdrop is not its own pop-up.
// Null means that the button sits on a plain screen.
const Platform::SceneObject* PopUpRootOf(const Platform::SceneObject& button) {
    for (const Platform::SceneObject* o = button.GetParent(); o != nullptr; o = o->GetParent()) {
        // A layout's own root covers the canvas too: that is the screen, not a pop-up.
        if (o->GetParent() != nullptr && o->GetParent()->GetParent() != nullptr &&
            CoversCanvas(Platform::CanvasRectOf(*o))) {
            return o;
        }
    }
    return nullptr;
}

// Returns an empty string if a press at the button's centre would reach it, otherwise the first
// obstacle found. Simple state and geometry come first; the draw list and the hit test, which go
// through the scene, come last.
std::string WhyNotPressable(const Platform::Scene& scene, const Platform::SceneObject& button,
                            const Platform::SceneObject* root) {
    const std::string path = PathOf(button);
    if (!button.IsActiveInHierarchy()) {
        return path + " is hidden";
    }
    const auto* press = button.GetComponent<Platform::Button>();
    if (press == nullptr || !press->enabled || !press->interactable) {
        return path + " does not take presses";
    }
    const Platform::Rect r = Platform::CanvasRectOf(button);
    if (r.width < 1 || r.height < 1) {
        return path + " is shrunk to nothing";
    }
    // The whole button must be on the canvas, not just its centre, with the same half unit of
    // slack as CoversCanvas: x = -0.4 passes, x = -1 does not.
    if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > Platform::kCanvasWidth + 0.5f ||
        r.y + r.height > Platform::kCanvasHeight + 0.5f) {
        return path + " is off the 1080x1920 canvas at " + PointText({r.x, r.y});
    }
    const Platform::Vector2 centre = Platform::CanvasCentreOf(button);
    std::vector<Platform::DrawCommand> commands;
    Platform::BuildDrawList(scene, commands);
    // Its pop-up may draw over it (its own parts); nothing else may.
    const Platform::SceneObject& own = root != nullptr ? *root : button;
    bool drawn = false;
    const Platform::SceneObject* over = nullptr;
    // Commands come in drawing order, so those before the button lie beneath it and are ignored.
    // For panel, button, caption of the same pop-up, then a foreign banner, the button sets
    // `drawn`, the caption passes as its own and the banner becomes `over`. Only commands whose
    // rect holds the centre count.
    for (const Platform::DrawCommand& c : commands) {
        const Platform::Rect* rect = c.kind == Platform::DrawCommand::Kind::Shape  ? &c.shape.rect
                                     : c.kind == Platform::DrawCommand::Kind::Text ? &c.text.rect
                                                                                   : nullptr;
        if (rect == nullptr || !Platform::Contains(*rect, centre)) {
            continue;
        }
        if (IsWithin(c.object, button)) {
            drawn = true;
        } else if (drawn && !IsWithin(c.object, own)) {
            over = c.object;
            break;
        }
    }
    if (!drawn) {
        return path + " is not drawn at " + PointText(centre);
    }
    if (over != nullptr) {
        return path + " is drawn over by " + PathOf(*over) + " at " + PointText(centre);
    }
    // Drawing does not settle where a press goes, since the hit test follows its own rules. It
    // must end at this very Button component, not merely at an object nearby.
    const Platform::HitResult hit = Platform::HitTest(scene, centre);
    if (hit.button != press) {
        return "a press at " + PointText(centre) + " reaches " +
               (hit.object != nullptr ? PathOf(*hit.object) : std::string("nothing")) + ", not " +
               path;
    }
    return {};
}

std::vector<Platform::SceneObject*> FindButtons(const Platform::Scene& scene,
                                                std::string_view spec) {
    std::vector<Platform::SceneObject*> all;
    for (const auto& root : scene.GetRoots()) {
        Collect(*root, all);
    }
    // The trivia answers carry their verdict: "answer:right" or "answer:wrong".
    if (spec == "answer:right" || spec == "answer:wrong") {
        std::vector<Platform::SceneObject*> found;
        for (auto* view : scene.FindObjectsOfType<Scripts::ViewRelated::AnswerView>()) {
            // Both sides are booleans: for "answer:wrong" the right side is false, so the views
            // whose answer is not correct match.
            if (view->IsCorrectAnswer() == (spec == "answer:right")) {
                found.push_back(&view->GetSceneObject());
            }
        }
        return found;
    }
    const auto type = Dovrak::Engine::Editable::ButtonTypeFromName(spec);
    const bool any = spec.ends_with("/*");
    const std::string_view tail = any ? spec.substr(0, spec.size() - 2) : spec;
    std::vector<Platform::SceneObject*> found;
    for (Platform::SceneObject* object : all) {
        if (object->GetComponent<Platform::Button>() == nullptr) {
            continue;
        }
        bool match = false;
        if (type) {
            const auto* script = object->GetComponent<ButtonScript>();
            match = script != nullptr && script->type == *type;
        } else if (any) {
            // Starts at the parent, so a button named like the tail does not match by itself, and
            // stops at the first ancestor that fits.
            for (const Platform::SceneObject* o = object->GetParent(); o != nullptr && !match;
                 o = o->GetParent()) {
                match = PathEndsWith(PathOf(*o), tail);
            }
        } else {
            match = PathEndsWith(PathOf(*object), tail);
        }
        if (match) {
            found.push_back(object);
        }
    }
    // Visible buttons move to the front while both groups keep their scene order, so TryClick's
    // choice stays the same from run to run.
    std::stable_partition(found.begin(), found.end(),
                          [](const Platform::SceneObject* o) { return o->IsActiveInHierarchy(); });
    return found;
}

// Returns 0 if no step failed, 1 if one failed or the folder could not be made, and 2 for an
// unknown step name. Without steps in the options, the built-in table is used.
int RunWalkThrough(const WalkThroughOptions& options, std::ostream& out, std::ostream& err) {
    const std::span<const WalkStep> table = options.steps.empty() ? WalkSteps() : options.steps;
    std::vector<const WalkStep*> steps;
    for (const WalkStep& step : table) {
        // An empty `only` selects the whole table, and `skip` wins if a step is named in both.
        if ((options.only.empty() || std::find(options.only.begin(), options.only.end(),
                                               step.name) != options.only.end()) &&
            std::find(options.skip.begin(), options.skip.end(), step.name) == options.skip.end()) {
            steps.push_back(&step);
        }
    }
    // Names from both lists are checked before any folder is made or step run, so a misspelt name
    // cannot quietly select nothing.
    std::vector<std::string> named = options.only;
    named.insert(named.end(), options.skip.begin(), options.skip.end());
    for (const std::string& name : named) {
        if (std::none_of(table.begin(), table.end(),
                         [&name](const WalkStep& step) { return step.name == name; })) {
            err << "walkthrough: no step is named '" << name << "'\n";
            return 2;
        }
    }
    std::string error;
    const bool scratch = options.dataDir.empty();
    const std::filesystem::path folder = scratch ? MakeScratch(error) : options.dataDir;
    std::error_code ec;
    // The comma makes the condition depend on `ec`, because create_directories also returns false
    // for a folder that already exists, which is fine here. An empty path means that MakeScratch
    // failed and left its text in `error`.
    if (folder.empty() || (!scratch && (std::filesystem::create_directories(folder, ec), ec))) {
        err << "walkthrough: " << (error.empty() ? "cannot make " + folder.string() : error)
            << "\n";
        return 1;
    }
    std::size_t failed = 0;
    {
        // The game's own log is not the walk's report.
        Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
        // SetSink hands back the sink it replaces. It is kept so that it can be put back after the
        // last step.
        auto debug = Dovrak::Utilities::D::SetSink(
            [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
        for (const WalkStep* step : steps) {
            std::string line;
            const bool passed = WalkOne(*step, options, folder, line);
            failed += passed ? 0 : 1;
            out << (passed ? "ok   " : "FAIL ") << std::left << std::setw(26) << step->name << line
                << "\n";
        }
        Dovrak::Utilities::D::SetSink(std::move(debug));
    }
    // Only a scratch folder is removed; one given by the caller stays, with the data and scripts
    // of its steps, for a closer look.
    if (scratch) {
        std::filesystem::remove_all(folder, ec);
    }
    out << "walkthrough: " << steps.size() - failed << " of " << steps.size()
        << " pop-ups opened and closed";
    if (failed > 0) {
        out << "; " << failed << " failed";
    }
    out << "\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace Brawnex::Cli
