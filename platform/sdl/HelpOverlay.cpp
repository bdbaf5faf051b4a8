// The key list, built from scene objects once and shown or hidden.
#include "platform/sdl/HelpOverlay.hpp"

#include <algorithm>

#include "platform/core/SceneObject.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/OverlayWidgets.hpp"

namespace Platform {
namespace {

// The pitch from one row to the next; a row is drawn 10 less than this, 74 high, which leaves the
// gap between bands.
constexpr float kRowHeight = 84;
constexpr float kPanelWidth = 940;
constexpr float kTop = 170;  // the title's band, in the panel

TextLabel& AddLabel(SceneObject& parent, const std::string& name, Rect rect, float size, bool bold,
                    TextAlign align) {
    // One line each: a key or its meaning shrinks rather than wraps.
    TextLabel& label = AddOverlayLabel(parent, name, rect, size, bold);
    // AddOverlayLabel switches wrapping on, so it has to be switched off here, after the label is
    // made.
    label.wrap = false;
    label.align = align;
    label.shrinkToFit = true;
    return label;
}

}  // namespace

std::vector<HelpRow> WindowHelpRows() {
    return {{"F1 or ?", "shows or hides these keys"},
            {"F2", "prints the screen in words"},
            {"F11", "full screen on or off"},
            {"wheel", "scrolls the list under the pointer"},
            {"Ctrl+Q", "saves and quits"}};
}

HelpOverlay::HelpOverlay(Runtime& runtime, std::vector<HelpRow> rows)
    : scene_(runtime, "HelpOverlay"), rows_(std::move(rows)) {
    // The window's rows must be in the list before Build runs, since Build takes the panel's
    // height and its rows from it and is not run again.
    for (HelpRow& row : WindowHelpRows()) {
        rows_.push_back(std::move(row));
    }
    Build();
}

void HelpOverlay::Build() {
    SceneObject& screen = scene_.CreateObject("Help");
    screen.rect = {0, 0, kCanvasWidth, kCanvasHeight};
    screen.AddComponent<Image>().color = Color{0, 0, 0, 180};

    // The title's band, the rows and 130 below them for the note. With the five window rows alone
    // that is 170 + 420 + 130 = 720.
    const float height = kTop + kRowHeight * static_cast<float>(rows_.size()) + 130;
    SceneObject& panel = screen.CreateChild("Panel");
    // Centred, but the top never goes above 40: a list too long for the canvas keeps its title in
    // view and grows downwards.
    panel.rect = {(kCanvasWidth - kPanelWidth) / 2, std::max(40.0f, (kCanvasHeight - height) / 2),
                  kPanelWidth, height};
    auto& card = panel.AddComponent<Image>();
    card.shape = ImageShape::RoundedRect;
    card.cornerRadius = 48;
    card.color = Color{44, 36, 72, 255};
    card.gradientBottom = Color{24, 18, 42, 255};

    AddLabel(panel, "Title", {40, 40, kPanelWidth - 80, 100}, 72, true, TextAlign::Center).text =
        kTitle;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const float y = kTop + kRowHeight * static_cast<float>(i);
        SceneObject& row = panel.CreateChild("Row" + std::to_string(i));
        row.rect = {40, y, kPanelWidth - 80, kRowHeight - 10};
        // Rows 0, 2, 4 and so on get a faint band; the others have no image at all, so the panel
        // shows through.
        if (i % 2 == 0) {
            auto& band = row.AddComponent<Image>();
            band.shape = ImageShape::RoundedRect;
            band.cornerRadius = 18;
            band.color = Color{255, 255, 255, 18};
        }
        TextLabel& key =
            AddLabel(row, "Key", {20, 0, 280, kRowHeight - 10}, 44, true, TextAlign::Left);
        key.text = rows_[i].key;
        key.color = Color{255, 214, 96, 255};
        // The key's column ends at 300 and this one starts at 310. It is 940 - 80 - 330 = 530
        // wide, so it ends at 840 in a row of 860, the same margin of 20 as on the left.
        AddLabel(row, "Meaning", {310, 0, kPanelWidth - 80 - 330, kRowHeight - 10}, 40, false,
                 TextAlign::Left)
            .text = rows_[i].meaning;
    }
    TextLabel& note = AddLabel(panel, "Note", {40, height - 110, kPanelWidth - 80, 70}, 36, false,
                               TextAlign::Center);
    note.text = "F1, ? or Esc closes this; so does a click";
    note.color = Color{200, 194, 224, 255};
    // Hidden to begin with, in step with open_, which starts false.
    screen.SetActive(false);
}

// Keeps the flag and the objects in step; nothing is rebuilt. The name looked up must stay the one
// Build gives the dimmed screen, or the flag would change with nothing shown.
void HelpOverlay::SetOpen(bool open) {
    open_ = open;
    if (SceneObject* screen = scene_.Find("Help")) {
        screen->SetActive(open);
    }
}

}  // namespace Platform
