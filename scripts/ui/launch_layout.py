#!/usr/bin/env python3
"""Writes the loading scene's layouts: assets/ui/loading.json (the loading
screen and its bar), consent_gdpr.json and consent_ccpa.json (the consent
screens with their two sliders) and loading_fetch.json (the label shown
while remote values are fetched).

Never edit the JSON by hand: edit this file, run it
(`python3 scripts/ui/launch_layout.py`, or with a folder to write into
instead of assets/ui), and commit both; layout.scripts_reproduce_json fails
while they differ. The views bind these names: game/launch/GDPRView.hpp
(Popup/ConfirmSlider/Fill, ...), game/scenes/LoadingScene.cpp (Bar/Fill, Text).
"""
import json, os, runpy, sys

ASSETS_UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui")

BG_TOP, BG_BOTTOM = "#1B2A41", "#0D1522"
PANEL = "#24354D"
PANEL_DARK = "#18253A"
TEXT = "#F4F7FB"
MUTED = "#9FB3C8"
ORANGE = "#FF8C42"
GREEN, GREEN_DARK = "#3DDC84", "#22A45D"
GREY = "#5A6472"
RED = "#FF6B6B"
BLUE = "#3FA9F5"


# The play screen's own helpers, so both scripts write their nodes alike
# (run as a module, the play screen's script writes nothing).
_play = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "play_screen_layout.py"))
node, img, txt, label = (_play[k] for k in ("node", "img", "txt", "label"))


# ---------- the loading screen ----------
def loading_screen():
    bar = node("Bar", (140, 1380, 800, 56), [
        node("Fill", (6, 6, 788, 44),
             image=img(GREEN, "rounded", 22, gradient=GREEN_DARK, fill=0,
                       fillMethod="horizontal"))],
        image=img(PANEL_DARK, "rounded", 28))
    logo = node("Logo", (390, 470, 300, 300), [
        node("Glyph", (50, 60, 200, 180), image=img(ORANGE, sprite="dumbbell"))],
        image=img(PANEL, "ellipse"))
    return node("LoadingScreen", (0, 0, 1080, 1920), [
        logo,
        label("Title", (0, 820, 1080, 140), "BRAWNEX", 120, bold=True),
        label("Subtitle", (0, 960, 1080, 70), "idle fitness", 52, color=MUTED),
        bar,
        label("Status", (0, 1460, 1080, 70), "Warming up...", 40, color=MUTED),
    ], image=img(BG_TOP, gradient=BG_BOTTOM))


# ---------- the consent screens ----------
def slider_row(name, y, caption):
    # A switch: the track, its fill (full when on) and the caption beside it.
    switch = node(name, (60, y, 150, 80), [
        node("Fill", (0, 0, 150, 80), image=img(GREEN, "rounded", 40, fill=0,
                                                 fillMethod="horizontal",
                                                 blocksInput=False)),
        node("Knob", (8, 8, 64, 64), image=img(TEXT, "ellipse", blocksInput=False)),
    ], image=img(GREY, "rounded", 40), button=name)
    return [switch,
            label(name + "Caption", (240, y - 20, 680, 120), caption, 36, align="left",
                  valign="middle", wrap=True)]


def consent_screen(root_name, title, body, confirm, consent):
    popup = node("Popup", (60, 260, 960, 1400), [
        label("Title", (40, 50, 880, 100), title, 64, bold=True),
        label("Body", (60, 170, 840, 420), body, 38, color=MUTED, align="left",
              valign="top", wrap=True),
        *slider_row("ConfirmSlider", 660, confirm),
        *slider_row("ConsentSlider", 860, consent),
        label("Warning", (40, 1010, 880, 70), "Turn on both switches to continue", 36,
              color=RED, bold=True),
        node("PrivacyPolicy", (230, 1090, 500, 70), [
            label("Caption", (0, 0, 500, 70), "Read our privacy policy", 38, color=BLUE)],
            button="PrivacyPolicy"),
        node("Validate", (230, 1200, 500, 130), [
            label("Caption", (0, 0, 500, 130), "VALIDATE", 54, bold=True)],
            image=img(GREY, "rounded", 40), button="Validate", interactable=False),
    ], image=img(PANEL, "rounded", 48))
    return node(root_name, (0, 0, 1080, 1920), [popup], image=img("#000000C0"))


GDPR_BODY = ("We and our partners keep data about how you play to run the game, "
             "measure our ads and show you ads that fit. In your country the law "
             "(GDPR) asks for your consent first. You can read what we keep, and "
             "why, in our privacy policy.")
CCPA_BODY = ("California law (CCPA) gives you a say in how your personal "
             "information is used. We and our partners use it to run the game, "
             "measure our ads and show you ads that fit. Our privacy policy says "
             "what we collect and how to ask us about it.")


def fetch_label():
    return node("ServerFetch", (140, 1560, 800, 110), [
        label("Text", (30, 0, 740, 110), "FETCHING DATA FROM SERVER", 40, bold=True,
              align="left", valign="middle")],
        image=img("#18253AE6", "rounded", 40), active=False)


LAYOUTS = {
    "loading.json": loading_screen(),
    "consent_gdpr.json": consent_screen(
        "GDPRCanvas", "Your privacy", GDPR_BODY,
        "I am 16 years of age or older",
        "I agree that my data is used as the privacy policy describes"),
    "consent_ccpa.json": consent_screen(
        "CCPACanvas", "Your privacy choices", CCPA_BODY,
        "I have read the notice of what is collected",
        "I agree that my personal information is used for ads"),
    "loading_fetch.json": fetch_label(),
}


def write(layout, file_name):
    folder = sys.argv[1] if len(sys.argv) > 1 else ASSETS_UI
    with open(os.path.join(folder, file_name), "w") as f:
        json.dump(layout, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    for file_name, layout in LAYOUTS.items():
        write(layout, file_name)
