#!/usr/bin/env python3
"""Writes the store pop-up's layout, assets/ui/store.json.

Built under the play screen's pop-ups (game/views/StoreView.cpp binds it).
As with the other layouts: never edit the JSON by hand; edit this file, run
it (`python3 scripts/ui/store_layout.py`, or with a folder to write into),
and commit both; layout.scripts_reproduce_json fails while they differ.
The rows of the list are stacked by the view, so an owned item leaves no gap.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_screen_layout import (CYAN, DIAMOND_TEXT, GOLD, GREEN, MUTED, PANEL, PANEL_DARK,  # noqa: E402
                                TEXT, button, close_button, entrance, icon, img, label, node,
                                ok_button, pulse, txt, write)

ROW_W, ROW_H, GAP = 940, 150, 20
PURPLE = "#B78CFF"


def header(name, text):
    return label(name, (0, 0, ROW_W, 70), text, 40, bold=True, color=MUTED, align="left")


def offer(name, kind, color, title, sub, price="$0.00", gem=False):
    # One row of the list: what it is, what it gives, and its price.
    kids = [label("Name", (36, 18, 560, 64), title, 44, bold=True, color=DIAMOND_TEXT,
                  align="left", fit=True),
            label("Amount", (36 + (70 if gem else 0), 82, 520 - (70 if gem else 0), 50), sub, 34,
                  color=DIAMOND_TEXT, align="left", fit=True)]
    if gem:
        kids.append(icon("Gem", (36, 82, 50, 50), "diamond", DIAMOND_TEXT))
    kids.append(node("PriceTag", (640, 30, 270, 90), [
        label("Price", (0, 0, 270, 90), price, 46, bold=True, align="center", fit=True)],
        image=img(PANEL_DARK, "rounded", 30)))
    return button(name, (0, 0, ROW_W, ROW_H), kind, color, None, radius=36, children=kids)


def group(name, rows):
    return node(name, (0, 0, ROW_W, len(rows) * (ROW_H + GAP) - GAP), rows)


content = node("Content", (0, 0, ROW_W, 3600), [
    header("FreeHeader", "FREE"),
    button("FreeDiamonds", (0, 0, ROW_W, ROW_H), "DiamondsRV", GREEN, None, radius=36, children=[
        label("Name", (36, 0, 560, ROW_H), "Watch a video", 44, bold=True, color="#0E2A1A",
              align="left", fit=True),
        icon("Gem", (640, 45, 60, 60), "diamond", "#0E2A1A"),
        label("Value", (710, 0, 200, ROW_H), "+0", 52, bold=True, color="#0E2A1A", align="left",
              fit=True),
    ]),
    header("DiamondsHeader", "DIAMONDS"),
    offer("Pack1", "Diamond1", CYAN, "Handful of diamonds", "0", gem=True),
    offer("Pack2", "Diamond2", CYAN, "Pouch of diamonds", "0", gem=True),
    offer("Pack3", "Diamond3", CYAN, "Bag of diamonds", "0", gem=True),
    offer("Pack4", "Diamond4", CYAN, "Box of diamonds", "0", gem=True),
    offer("Pack5", "Diamond5", CYAN, "Chest of diamonds", "0", gem=True),
    offer("Pack6", "Diamond6", CYAN, "Vault of diamonds", "0", gem=True),
    header("DealHeader", "BEST DEAL"),
    offer("Deal", "DiamondPack", GOLD, "Diamond pack", "0", gem=True),
    header("ForeverHeader", "YOURS FOREVER"),
    offer("RemoveAds", "RemoveAds", PURPLE, "Remove ads", "No more breaks between sessions"),
    offer("Hydration", "PerpetualHydration", PURPLE, "Bottomless bottle",
          "Your client never goes thirsty"),
    offer("HydrationEnergy", "PerpetualHydration", PURPLE, "Endless energy",
          "Your client never runs out of energy"),
    offer("NoWeightGain", "NoWeightGainedOffline", PURPLE, "No weight gain",
          "Nothing gained while you are away"),
    group("TappersCardio", [
        offer("PtStamina", "PerpetualTapperStamina", PURPLE, "Stamina tapper",
              "Always ready, never rests"),
        offer("PtSpeed", "PerpetualTapperSpeed", PURPLE, "Speed tapper",
              "Always ready, never rests"),
    ]),
    group("TappersMuscle", [
        offer("PtEnergy", "PerpetualTapperEnergy", PURPLE, "Energy tapper",
              "Always ready, never rests"),
        offer("PtPower", "PerpetualTapperPower", PURPLE, "Power tapper",
              "Always ready, never rests"),
    ]),
    button("Restore", (170, 0, 600, 110), "RestorePurchase", PANEL_DARK, "Restore purchases", 40,
           text_color=TEXT, radius=36),
])

# The hint that there is more below: it bobs at the bottom of the list's window.
hint_place = node("HintPlace", (450, 1520, 100, 60))
hint = node("Hint", (450, 1520, 100, 60), [
    label("Arrow", (0, 0, 100, 60), "\u25BC", 52, color=GOLD, bold=True)],
    tweens=pulse("out", 0.85, 1.15, 0.5))

store = node("Store", (0, 0, 1080, 1920), [
    node("Dim", (0, 0, 1080, 1920), image=img("#000000B8"), button="StoreClose"),
    node("Panel", (40, 110, 1000, 1700), [
        label("Title", (40, 30, 460, 90), "STORE", 56, bold=True, color=CYAN, align="left"),
        node("Balance", (500, 35, 330, 80), [
            icon("Gem", (16, 10, 60, 60), "diamond", CYAN),
            label("Value", (86, 0, 230, 80), "0", 48, bold=True, align="left", fit=True),
        ], image=img(PANEL_DARK, "rounded", 30)),
        button("Close", (880, 30, 90, 90), "StoreClose", PANEL_DARK, "\u2715", 48, radius=45),
        node("Scroll", (30, 150, ROW_W, 1360), [content],
             scroll={"vertical": True, "content": "Content"}),
        hint_place, hint,
        node("Note", (40, 1590, 920, 100), text=txt(
            "Purchases go through the sandbox store: nothing is charged.", 32, MUTED, wrap=True)),
    ], image=img(PANEL, "rounded", 48, gradient=PANEL_DARK), scale=0, tweens=entrance()),
], active=False)


# What a purchase or a restore ended in, told in a small pop-up with its OK. The permanent
# tappers' notes have no button type of their own ("None"): their view closes them.
def note(name, title, body, ok_kind, color=GOLD):
    return node(name, (0, 0, 1080, 1920), [
        node("Dim", (0, 0, 1080, 1920), image=img("#000000B8"), button=ok_kind),
        node("Panel", (140, 700, 800, 520), [
            label("Title", (40, 40, 720, 90), title, 52, bold=True, color=color),
            node("Body", (50, 150, 700, 180), text=txt(body, 40, TEXT, wrap=True)),
            ok_button("Ok", ok_kind, y=360, x=140),
        ], image=img(PANEL, "rounded", 48, gradient=PANEL_DARK), scale=0, tweens=entrance()),
    ], active=False)


notes = node("StoreNotes", (0, 0, 1080, 1920), [
    note("PurchaseFailed", "NOT BOUGHT", "The purchase did not go through. Nothing was charged.",
         "HidePurchaseFailed", color="#E5484D"),
    note("RestoreSuccess", "RESTORED", "Your purchases are back.", "HideRestoreSuccess",
         color=GREEN),
    note("RestoreFailed", "NOT RESTORED", "The store could not restore your purchases. "
         "Try again later.", "HideRestoreFailed", color="#E5484D"),
    note("AdsRemoved", "NO MORE ADS", "Thank you! The breaks between sessions are gone.",
         "HideAdRemove"),
    note("PerpetualHydration", "ALWAYS HYDRATED", "Your client's bottle never runs dry now.",
         "HidePerpetualHydration"),
    note("DealPurchased", "DEAL!", "The diamond pack is yours.", "HideDealPurchased", color=CYAN),
    note("NoWeightGained", "NO WEIGHT GAIN", "Time away never adds weight now.",
         "HideNoWeightGainedOffline"),
    note("PerpetualStamina", "STAMINA TAPPER", "Your stamina tapper never rests now.", "None"),
    note("PerpetualSpeed", "SPEED TAPPER", "Your speed tapper never rests now.", "None"),
    note("PerpetualEnergy", "ENERGY TAPPER", "Your energy tapper never rests now.", "None"),
    note("PerpetualPower", "POWER TAPPER", "Your power tapper never rests now.", "None"),
], active=True)

root = node("StoreLayout", (0, 0, 1080, 1920), [store, notes])

if __name__ == "__main__":
    write(root, "store.json")
