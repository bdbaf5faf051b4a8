/*
 * Walks the scene's objects and writes what they show as lines of text. DescribeScreen checks that
 * the play screen is active; a Describer then picks the screen of the current mode, writes its
 * balances and gauges, gathers the open pop-ups, and lists the buttons of the topmost one or, with
 * none open, of the screen. Labels are looked up by object path, and a missing one gives an empty
 * string, which drops its line. Everything goes to one stream, so the order of the calls is the
 * order of the text.
 */
#include "game/comfort/ScreenDescription.hpp"

#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/editable/ButtonScript.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

using Dovrak::Engine::Editable::ButtonType;
using Platform::SceneObject;

// Colour tags are for the eye; the words are what is said.
std::string Untagged(std::string_view text) {
    // Tags go with their brackets and a line break becomes a blank, so a label stays on one line
    // of the output: "<b>12</b>\nlbs" gives "12 lbs".
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c == '\n' ? ' ' : c;
        }
    }
    return plain;
}

// A null root, an unknown path and an object without a label all end in the empty string, so
// callers need only one test.
std::string TextAt(const SceneObject* root, std::string_view path) {
    const SceneObject* o = root == nullptr ? nullptr : root->Find(path);
    const auto* label = o == nullptr ? nullptr : o->GetComponent<Platform::TextLabel>();
    return label == nullptr ? std::string() : Untagged(label->text);
}

bool Shown(const SceneObject* o) {
    return o != nullptr && o->IsActiveInHierarchy();
}

// "OpenCoolDownStamina" as "open cool down stamina".
std::string Words(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold,
        // hence the cast.
        const auto c = static_cast<unsigned char>(name[i]);
        const bool upper = std::isupper(c) != 0;
        // A capital starts a word after a small letter or before one, so a run of capitals stays
        // together up to its last letter: "HTTPServer" gives "http server".
        const bool wordStart =
            i > 0 && upper &&
            (std::islower(static_cast<unsigned char>(name[i - 1])) != 0 ||
             (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) != 0));
        // A digit starts a word only when the character before it is not a digit: "Level12" gives
        // "level 12", not "level 1 2".
        if (wordStart || (i > 0 && std::isdigit(c) != 0 &&
                          std::isdigit(static_cast<unsigned char>(name[i - 1])) == 0)) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(c));
    }
    return words;
}

// What a press of a button of this type does, in a player's words.
std::string Does(std::string_view type, const SceneObject& object) {
    // The checks run from top to bottom and the first match wins, so a type that fits two of them
    // gets the earlier wording. A type that fits none is spoken as its own words.
    if (type == "DisabledUpgradeButton") {
        return "not enough to buy it yet";
    }
    if (type.ends_with("Upgrade")) {
        // 7 is the length of "Upgrade", as 6 below is that of "Unlock": "CardioUpgrade" gives
        // "buys the next level of cardio".
        return "buys the next level of " + Words(type.substr(0, type.size() - 7));
    }
    if (type.ends_with("Unlock")) {
        return "unlocks " + Words(type.substr(0, type.size() - 6));
    }
    // The object's name counts only here: unless a check above matched, a button on "Dim" closes
    // the pop-up whatever its type, as long as the type has a name.
    if (type.starts_with("Close") || type.ends_with("Close") ||
        (object.name == "Dim" && !type.empty())) {
        return "closes the pop-up";
    }
    // The type must already be known to end with the suffix; otherwise the subtraction could wrap
    // below zero or cut off other letters.
    const auto before = [&type](std::string_view suffix) {
        return Words(type.substr(0, type.size() - suffix.size()));
    };
    if (type.ends_with("IncrementButton")) {
        return "raises the " + before("IncrementButton") + " rate";
    }
    if (type.ends_with("TapperButton")) {
        return "taps the " + before("TapperButton") + " tapper";
    }
    // The match minds case, so a type ending in "UnlockButton", with its small "l", is not taken
    // for a lock.
    if (type.ends_with("LockButton")) {
        return "offers to unlock " + before("LockButton");
    }
    if (type == "Settings") {
        return "opens the settings";
    }
    if (type == "Store") {
        return "opens the store";
    }
    return Words(type);
}

// The first text under the object whose name is one of `names`, depth first.
std::string FindText(const SceneObject& o, std::initializer_list<std::string_view> names) {
    // The object's own label is not looked at, only those below it. An inactive child is passed
    // over with everything under it. The names have no rank among themselves: the first object
    // reached wins, not the first name in the list.
    for (const auto& child : o.GetChildren()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        for (const std::string_view name : names) {
            if (child->name == name) {
                if (const auto* label = child->GetComponent<Platform::TextLabel>();
                    label != nullptr && !label->text.empty()) {
                    return Untagged(label->text);
                }
            }
        }
        // A match with an empty label does not end the search; it goes on below that child and
        // then to the next sibling.
        if (std::string found = FindText(*child, names); !found.empty()) {
            return found;
        }
    }
    return {};
}

// A parent is visited before its children. When `visit` returns false the whole subtree is
// skipped, so a visitor that merely ignores an object must return true to reach what lies under
// it.
void Walk(const SceneObject& o, const std::function<bool(const SceneObject&)>& visit) {
    if (!o.IsActiveSelf() || !visit(o)) {
        return;
    }
    for (const auto& child : o.GetChildren()) {
        Walk(*child, visit);
    }
}

// Keeps references only, so the play screen and the stream must outlive it.
class Describer {
public:
    Describer(const SceneObject& play, std::ostringstream& out) : play_(play), out_(out) {}

    void Run() {
        const SceneObject* muscleRoot = play_.Find("MuscleScreen");
        // The mode is read from what is shown: when the muscle screen is not active, the play
        // screen itself is described.
        const bool muscle = Shown(play_.Find("MuscleScreen/Screen"));
        const SceneObject* screen = muscle ? play_.Find("MuscleScreen/Screen") : &play_;
        out_ << "screen: " << (muscle ? "muscle building" : "fat burning") << "\n";
        Balances(*screen, muscle);
        Gauges(*screen, muscle);
        // Pop-ups are drawn in scene order, the last on top: only its buttons
        // can be reached.
        std::vector<const SceneObject*> open;
        // The muscle screen's pop-ups are added after the play screen's, so when both have one
        // open, the muscle screen's counts as the top.
        for (const SceneObject* popUps :
             {play_.Find("PopUps"), muscleRoot == nullptr ? nullptr : muscleRoot->Find("PopUps")}) {
            if (popUps == nullptr || !popUps->IsActiveInHierarchy()) {
                continue;
            }
            OpenPopUps(*popUps, open);
        }
        if (open.empty()) {
            out_ << "pop-up: none\n";
            // The muscle screen lies under the play screen, so the fat burning list has to skip
            // it. In muscle mode the walk starts inside it and nothing needs skipping.
            Buttons(*screen, muscle ? nullptr : muscleRoot);
            return;
        }
        const SceneObject& top = *open.back();
        const std::string title = TextAt(&top, "Panel/Title");
        out_ << "pop-up: " << top.name << (title.empty() ? "" : " \"" + title + "\"") << "\n";
        Buttons(top, nullptr);
    }

private:
    // A pop-up has a panel (or a dim backdrop), or is a plain notice; a
    // container of pop-ups (a layout loaded into the pop-ups) is looked into.
    static void OpenPopUps(const SceneObject& parent, std::vector<const SceneObject*>& open) {
        for (const auto& child : parent.GetChildren()) {
            if (!child->IsActiveInHierarchy()) {
                continue;
            }
            // Stays true when no grandchild has children of its own, which includes a child with
            // nothing under it. Deeper content without a panel or a backdrop marks a container.
            bool notice = true;
            for (const auto& grandchild : child->GetChildren()) {
                notice = notice && grandchild->GetChildren().empty();
            }
            if (child->Find("Panel") != nullptr || child->Find("Dim") != nullptr || notice) {
                open.push_back(child.get());
            } else {
                // The container itself is not added; its pop-ups take its place in the list, which
                // keeps the scene order that the choice of the top one relies on.
                OpenPopUps(*child, open);
            }
        }
    }

    void Line(std::string_view what, const std::string& text) {
        if (!text.empty()) {
            out_ << "  " << what << ": " << text << "\n";
        }
    }

    void Balances(const SceneObject& s, bool muscle) {
        out_ << "balances:\n";
        if (muscle) {
            Line("energy", Joined(TextAt(&s, "Top/Energy/Value"), TextAt(&s, "Top/Energy/Rate")));
            Line("muscle", TextAt(&s, "Status/Muscle/Value"));
        } else {
            Line("stamina",
                 Joined(TextAt(&s, "Top/Stamina/Value"), TextAt(&s, "Top/Stamina/Rate")));
            Line("weight", TextAt(&s, "Status/Weight/Value"));
        }
        Line("diamonds", TextAt(&s, "Top/Diamonds/Value"));
    }

    static std::string Joined(const std::string& value, const std::string& rate) {
        // "1.5K" with the rate "20/s" becomes "1.5K (20/s)".
        return rate.empty() ? value : value + " (" + rate + ")";
    }

    void Gauges(const SceneObject& s, bool muscle) {
        out_ << "gauges:\n";
        const std::string gauge = muscle ? "Status/Energy" : "Status/Hydration";
        std::string state = "normal";
        // Danger is tested first, so it wins when both marks are shown.
        if (Shown(s.Find(gauge + "/Bar/Danger"))) {
            state = "danger";
        } else if (Shown(s.Find(gauge + "/Bar/Warning"))) {
            state = "warning";
        }
        const std::string value = TextAt(&s, gauge + "/Value");
        if (!value.empty()) {
            Line(muscle ? "energy gauge" : "water", value + " (" + state + ")");
        }
        const std::string day = TextAt(&s, "Status/Week/Day");
        const SceneObject* fill = s.Find("Status/Week/Bar/Fill");
        const auto* image = fill == nullptr ? nullptr : fill->GetComponent<Platform::Image>();
        // The line needs both the day's text and the bar. The fill is a fraction: 0.426 is rounded
        // to 43%.
        if (!day.empty() && image != nullptr) {
            Line("week", day + ", " +
                             std::to_string(static_cast<int>(
                                 std::lround(static_cast<double>(image->GetFillAmount()) * 100))) +
                             "% trained" +
                             (Shown(s.Find("Status/Week/Claim")) ? ", claim ready" : ""));
        }
    }

    // Every shown button under `root` a player can press, `skip` left out.
    void Buttons(const SceneObject& root, const SceneObject* skip) {
        out_ << "buttons:\n";
        const SceneObject* popUps = root.Find("PopUps");
        Walk(root, [&](const SceneObject& o) {
            // Returning false leaves out a whole subtree. The pop-ups are left out only when the
            // walk starts at the play screen; when it starts at a pop-up, that pop-up is what gets
            // listed.
            if (&o == skip || (&o == popUps && &root == &play_)) {
                return false;
            }
            const auto* button = o.GetComponent<Platform::Button>();
            const auto* script = o.GetComponent<Dovrak::Engine::Editable::ButtonScript>();
            // Such an object gets no line, but the walk goes on below it, as it does after a
            // listed button, so nested buttons are found too.
            if (button == nullptr || !button->enabled ||
                (script != nullptr && script->type == ButtonType::None)) {
                return true;
            }
            const std::string_view type =
                script == nullptr ? std::string_view()
                                  : Dovrak::Engine::Editable::ButtonTypeName(script->type);
            const std::string caption = FindText(o, {"Caption", "Value", "Name"});
            // A row's switch (the settings) speaks for its row.
            const bool rowSwitch = o.name == "Switch" && o.GetParent() != nullptr;
            if (script == nullptr && caption.empty() && !rowSwitch) {
                return true;  // a gesture's area, not a button a player sees
            }
            // A look of a card ("Enabled", "Disabled") speaks for the card.
            const SceneObject* named = (o.name == "Enabled" || o.name == "Disabled" || rowSwitch) &&
                                               o.GetParent() != nullptr
                                           ? o.GetParent()
                                           : &o;
            // The line is built in a fixed order: name, row name, caption, effect, cost, disabled
            // mark. An upgrade may read: - Cardio "Level 3": buys the next level of cardio, costs
            // 50.
            std::string line = "  - " + named->name;
            if (const std::string rowName = rowSwitch ? TextAt(named, "Name") : std::string();
                !rowName.empty()) {
                line += " \"" + rowName + "\"";
            }
            if (!caption.empty()) {
                line += " \"" + caption + "\"";
            }
            // Buttons without a button type: the settings switches, the client cards.
            const std::string unscripted = rowSwitch                      ? "changes the choice"
                                           : o.name.starts_with("Choose") ? "chooses the client"
                                                                          : "presses it";
            line += ": " + (script == nullptr ? unscripted : Does(type, o));
            if (const std::string cost = FindText(o, {"Cost", "Price"}); !cost.empty()) {
                line += ", costs " + cost;
            }
            // A button can be disabled by its type or by its own switch. Either way it is still
            // listed, with the mark at the end.
            const bool disabled = type == "DisabledUpgradeButton" || !button->interactable;
            out_ << line << (disabled ? " (disabled)" : "") << "\n";
            return true;
        });
    }

    const SceneObject& play_;
    std::ostringstream& out_;
};

}  // namespace

std::string DescribeScreen(const Platform::Scene& scene) {
    const SceneObject* play = scene.Find("PlayScreen");
    // Past this test the play screen exists and is shown, so the Describer can take it by
    // reference.
    if (play == nullptr || !play->IsActiveInHierarchy()) {
        return "screen: " + scene.GetName() + " (no play screen to describe)\n";
    }
    std::ostringstream out;
    Describer(*play, out).Run();
    return out.str();
}

}  // namespace Brawnex::Scripts::Comfort
