#!/usr/bin/env python3
"""Writes the play screen's layout, assets/ui/play_screen.json.

The layout is authored here, where its palette, card and pop-up shapes are
functions, and written out as the JSON the game loads: never edit the JSON
by hand. Edit this file, run it (`python3 scripts/ui/play_screen_layout.py`,
or with a folder to write into instead of assets/ui), and commit both; the
test layout.scripts_reproduce_json fails while the two differ. The views
find their objects by the names used here (game/views/*Bind*), so renaming a
node means renaming its path there too.
"""
import json, os, sys

ASSETS_UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui")

# The gym palette
BG_TOP, BG_BOTTOM = "#1B2A41", "#0D1522"
PANEL = "#24354D"
PANEL_DARK = "#18253A"
TEXT = "#F4F7FB"
MUTED = "#9FB3C8"
ORANGE = "#FF8C42"
GREEN, GREEN_DARK = "#3DDC84", "#22A45D"
GREY, GREY_DARK = "#5A6472", "#434B57"
GOLD = "#F6C343"
BLUE, BLUE_DARK = "#3FA9F5", "#1C6FB8"
AMBER = "#FFB020"
RED = "#E5484D"
CYAN = "#4FD1E8"
SKIN = "#F2C094"
SHIRT = "#FF7A3D"
SHORTS = "#2D4B73"


def node(name, rect, children=None, **kw):
    n = {"name": name, "rect": list(rect)}
    n.update(kw)
    if children:
        n["children"] = children
    return n


def img(color, shape="rect", radius=None, gradient=None, **kw):
    i = {"color": color, "shape": shape}
    if radius is not None:
        i["radius"] = radius
    if gradient:
        i["gradient"] = gradient
    i.update(kw)
    return i


def txt(text, size=40, color=TEXT, align="center", bold=False, fit=False, **kw):
    # fit: the text shrinks to its rect when its value outgrows it.
    t = {"text": text, "size": size, "color": color, "align": align}
    if bold:
        t["bold"] = True
    if fit:
        t["fit"] = True
    t.update(kw)
    return t


def label(name, rect, text, size=40, active=None, **kw):
    n = node(name, rect, text=txt(text, size, **kw))
    if active is not None:
        n["active"] = active
    return n


def entrance(kind="scale", frm=0, to=1, duration=0.3, ease="outBack"):
    return [{"id": "out", "kind": kind, "from": frm, "to": to, "duration": duration,
             "ease": ease, "time": "real"}]


def pulse(id_="out", lo=0.92, hi=1.08, period=0.6):
    return [{"id": id_, "kind": "scale", "from": lo, "to": hi, "duration": period,
             "ease": "inOutSine", "loops": 0, "loop": "yoyo", "time": "real"}]


def button(name, rect, kind, color, caption, size=44, text_color=TEXT, radius=36,
           children=None, gradient=None, **kw):
    kids = [label("Caption", (0, 0, rect[2], rect[3]), caption, size, bold=True,
                  color=text_color)] if caption else []
    kids += children or []
    return node(name, rect, kids, image=img(color, "rounded", radius, gradient=gradient),
                button=kind, **kw)


# ---------- top bar ----------
def icon(name, rect, sprite, color):
    return node(name, rect, image=img(color, sprite=sprite))


def counter(name, rect, icon_color, value, rate=None, sprite="bolt", fitted=True, **kw):
    # fitted: the values shrink to fit, and a lone value has the chip's full width.
    w, h = rect[2], rect[3]
    if sprite == "bolt":
        kids = [node("Icon", (22, (h - 80) // 2, 80, 80), image=img(icon_color, "ellipse"),
                     children=[icon("Glyph", (16, 14, 48, 52), "bolt", "#FFFFFF")])]
    else:
        kids = [icon("Icon", (24, (h - 70) // 2, 70, 70), sprite, icon_color)]
    if rate is None:
        x, right = (100, 8) if fitted else (110, 15)
        kids.append(label("Value", (x, 0, w - x - right, h), value, 54, bold=True, align="left",
                          fit=fitted))
    else:
        kids.append(label("Value", (112, 8, w - 125, 66), value, 56, bold=True, align="left",
                          fit=fitted))
        kids.append(label("Rate", (112, 72, w - 125, 46), rate, 38, color=GREEN, align="left",
                          fit=fitted))
    return node(name, rect, kids, image=img(PANEL, "rounded", 34), **kw)


top = node("Top", (0, 0, 1080, 190), [
    counter("Stamina", (28, 36, 560, 130), ORANGE, "0", "+0 /s"),
    # The diamond chip opens the store: what the balance is and what diamonds buy.
    counter("Diamonds", (608, 36, 300, 130), CYAN, "0+", sprite="diamond", button="Store"),
    button("Settings", (928, 36, 124, 130), "Settings", PANEL, None, radius=34,
           children=[icon("Icon", (27, 30, 70, 70), "gear", MUTED)]),
])

# ---------- status row ----------
def bar(name, rect, fills):
    w, h = rect[2], rect[3]
    kids = [node(n, (0, 0, w, h), image=img(c, "rounded", h // 2, fill=f), active=a)
            for n, c, f, a in fills]
    return node(name, rect, kids, image=img(PANEL_DARK, "rounded", h // 2))


status = node("Status", (0, 190, 1080, 270), [
    node("Weight", (28, 14, 500, 120), [
        label("Title", (26, 8, 300, 44), "WEIGHT", 36, color=MUTED, align="left", bold=True),
        node("Value", (26, 50, 460, 66),
             text=txt("0 lbs", 56, TEXT, "left", bold=True, fit=True),
             tweens=[{"id": "out", "kind": "scale", "from": 1.06, "to": 1, "duration": 0.3,
                      "ease": "outBack", "time": "real"}]),
    ], image=img(PANEL, "rounded", 30)),
    node("Week", (552, 14, 500, 120), [
        label("Day", (26, 8, 264, 48), "DAY-1", 40, bold=True, align="left", color=GOLD,
              fit=True),
        label("Title", (250, 8, 226, 48), "training", 36, color=MUTED, align="right"),
        bar("Bar", (26, 72, 448, 28), [("Fill", GOLD, 0.0, True)]),
        # A finished day says so on its full bar; the claim takes the place of "training".
        label("Done", (26, 72, 448, 28), "DAY DONE!", 22, bold=True, color="#3A2A00",
              active=False),
        button("Claim", (300, 6, 176, 56), "WeekButton", GOLD, "CLAIM", 34,
               text_color="#3A2A00", radius=29, active=False),
    ], image=img(PANEL, "rounded", 30),
       tweens=[{"id": "scale", "kind": "scale", "from": 1, "to": 1.04, "duration": 0.5,
                "ease": "inOutSine", "loops": 0, "loop": "yoyo", "time": "real"}]),
    node("Hydration", (28, 146, 1024, 110), [
        icon("Drop", (20, 20, 60, 70), "drop", BLUE),
        # Clear of the bar, so a larger text size does not run under it.
        label("Title", (92, 0, 200, 110), "WATER", 38, bold=True, align="left", color=MUTED),
        bar("Bar", (300, 33, 520, 44), [("Normal", BLUE, 1.0, True), ("Warning", AMBER, 1.0, False),
                                          ("Danger", RED, 1.0, False)]),
        label("Value", (830, 0, 180, 110), "100%", 44, bold=True, fit=True),
    ], image=img(PANEL, "rounded", 30),
       tweens=[{"id": "danger", "kind": "scale", "from": 1, "to": 1.05, "duration": 0.4,
                "ease": "inOutSine", "loops": 0, "loop": "yoyo", "time": "real"}]),
])

def mark_gauge_states(section):
    # A gauge's warning and danger show more than a colour: a badge at the
    # empty end of the bar, shown with the state's own fill only (a triangle
    # with "!" for warning, a round badge with "!!" for danger), and the
    # danger fill striped.
    bar_ = next(c for c in section["children"] if c["name"] == "Bar")
    w, h = bar_["rect"][2], bar_["rect"][3]
    for fill in bar_["children"]:
        if fill["name"] == "Warning":
            fill["children"] = [node("Mark", (w - h - 4, -4, h + 8, h + 8), [
                label("Glyph", (0, 8, h + 8, h), "!", 30, bold=True, color=PANEL_DARK),
            ], image=img(AMBER, sprite="warning"))]
        elif fill["name"] == "Danger":
            fill["children"] = [node("Stripes", (0, 0, w, h), [
                node("S%d" % i, (h // 2 + i * 40, 0, 14, h), image=img("#FFFFFF38"))
                for i in range((w - 2 * h) // 40)]), node("Mark", (w - h - 4, -4, h + 8, h + 8), [
                label("Glyph", (0, 0, h + 8, h + 8), "!!", 28, bold=True, color=TEXT),
            ], image=img(RED, "ellipse"))]


mark_gauge_states(status["children"][2])


# ---------- gym ----------
def stripes():
    kids = [node("S%d" % i, (i * 120, 0, 60, 190), image=img("#0000001F")) for i in range(19)]
    return node("Stripes", (0, 0, 2280, 190), kids)


def treadmill():
    return node("Treadmill", (200, 380, 680, 270), [
        node("Post", (560, 10, 34, 200), image=img("#8896A8", "rounded", 12)),
        node("Console", (500, -20, 150, 70), [
            node("Screen", (14, 12, 122, 46), image=img("#4FD1E8", "rounded", 10)),
        ], image=img("#3B4656", "rounded", 18)),
        node("Base", (0, 200, 680, 54), image=img("#3B4656", "rounded", 24)),
        node("Belt", (24, 182, 620, 34), [
            node("Marks", (60, 13, 560, 8), [node("M%d" % i, (i * 80, 0, 36, 8),
                                                  image=img("#3B4656", "rounded", 4))
                                             for i in range(7)]),
        ], image=img("#15191F", "rounded", 16)),
        node("Roller", (24, 184, 30, 30), image=img("#8896A8", "ellipse")),
    ], animator={"speed": 1})


def cross_trainer():
    return node("CrossTraining", (324, 380, 580, 270), [
        node("Handle", (420, -10, 30, 220), image=img("#8896A8", "rounded", 12)),
        node("Wheel", (400, 140, 130, 130), image=img("#3B4656", "ellipse")),
        node("Base", (0, 220, 580, 40), image=img("#3B4656", "rounded", 18)),
        node("Pedal", (80, 190, 260, 26), image=img("#15191F", "rounded", 12)),
    ], animator={"speed": 1}, active=False)


def bike():
    return node("Cycling", (224, 380, 620, 290), [
        node("WheelBack", (20, 140, 150, 150), image=img("#15191F", "ellipse")),
        node("WheelFront", (450, 140, 150, 150), image=img("#15191F", "ellipse")),
        node("Frame", (90, 170, 440, 26), image=img("#E5484D", "rounded", 12)),
        node("Seat", (150, 40, 120, 30), image=img("#3B4656", "rounded", 14)),
        node("Bar", (450, 30, 30, 150), image=img("#8896A8", "rounded", 12)),
    ], animator={"speed": 1}, active=False)


def rope():
    return node("Skipping", (324, 240, 420, 360), [
        node("Rope", (0, 0, 420, 360), image=img("#FFB02080", "ellipse")),
        node("Mat", (30, 320, 360, 30), image=img("#2D4B73", "rounded", 14)),
    ], animator={"speed": 1}, active=False)


def stairs():
    kids = [node("Step%d" % i, (i * 120, 270 - (i + 1) * 60, 600 - i * 120, 60 * (i + 1)),
                 image=img(["#3B4656", "#465366", "#516077", "#5C6C86", "#677A96"][i], "rounded", 8))
            for i in range(5)]
    return node("StairClimbing", (234, 380, 600, 270), kids, animator={"speed": 1}, active=False)


def client():
    # The figure: children are body parts; the mesh's "fat" shape widens them.
    return node("Client", (430, 110, 220, 440), [
        node("ArmLeft", (22, 100, 40, 160), image=img(SKIN, "rounded", 20)),
        node("ArmRight", (158, 100, 40, 160), image=img(SKIN, "rounded", 20)),
        node("LegLeft", (62, 300, 42, 135), image=img(SKIN, "rounded", 20)),
        node("LegRight", (116, 300, 42, 135), image=img(SKIN, "rounded", 20)),
        node("Body", (0, 0, 220, 440), [
            node("Torso", (58, 92, 104, 170), image=img(SHIRT, "rounded", 40)),
            node("Belly", (52, 160, 116, 110), image=img(SHIRT, "ellipse")),
            node("Shorts", (58, 250, 104, 66), image=img(SHORTS, "rounded", 18)),
            node("Head", (66, 0, 88, 92), [
                node("Hair", (6, -4, 76, 36), image=img("#3A2418", "rounded", 18)),
                # The long-haired looks let it fall past the face.
                node("HairLong", (0, 0, 88, 92), [
                    node("Left", (-10, 8, 24, 100), image=img("#3A2418", "rounded", 12)),
                    node("Right", (74, 8, 24, 100), image=img("#3A2418", "rounded", 12)),
                ], active=False),
                node("EyeLeft", (24, 40, 10, 12), image=img("#1B1B1B", "ellipse")),
                node("EyeRight", (54, 40, 10, 12), image=img("#1B1B1B", "ellipse")),
            ], image=img(SKIN, "ellipse")),
            node("Band", (66, 22, 88, 14), image=img(RED, "rounded", 7)),
        ]),
    ], animator={"speed": 1},
        mesh={"shapes": [{"name": "fat", "weight": 100, "targets": [
            {"path": "Body/Torso", "delta": [-34, 0, 68, 0]},
            {"path": "Body/Belly", "delta": [-52, -10, 104, 30]},
            {"path": "Body/Shorts", "delta": [-26, 0, 52, 0]},
            {"path": "Body/Head", "delta": [-8, 0, 16, 4]},
            {"path": "ArmLeft", "delta": [-40, 0, 12, 0]},
            {"path": "ArmRight", "delta": [28, 0, 12, 0]},
            {"path": "LegLeft", "delta": [-18, 0, 16, 0]},
            {"path": "LegRight", "delta": [2, 0, 16, 0]},
        ]}]})


def figure_part(parent, name):
    return next(c for c in parent["children"] if c["name"] == name)


def slim_belly(figure):
    # At the slim end the belly tucks in behind the shirt instead of bulging
    # past the chest; at full weight it keeps its old size.
    belly = figure_part(figure_part(figure, "Body"), "Belly")
    belly["rect"] = [60, 176, 100, 84]
    target = next(t for t in figure["mesh"]["shapes"][0]["targets"] if t["path"] == "Body/Belly")
    target["delta"] = [-60, -26, 120, 56]
    return figure


def add_sweat_sheen(figure):
    # Glossy films on the shirt, the belly and a cheek, clear until the client
    # sweats (their alpha follows the perspiration).
    body = figure_part(figure, "Body")
    sheen = img("#FFFFFFB0", "ellipse")
    for name, rect in (("Torso", (14, 16, 30, 96)), ("Belly", (14, 10, 30, 16)),
                       ("Head", (58, 56, 16, 10))):
        holder = figure_part(body, name)
        holder["children"] = holder.get("children", []) + [
            node("Sheen", rect, image=dict(sheen, alpha=0))]
    return figure


def spots():
    # Where the client stands: on the floor, or on a machine.
    return node("Spots", (0, 0, 1080, 760), [
        node("Floor", (424, 130, 220, 440)),
        node("Treadmill", (424, 130, 220, 440)),
        node("CrossTraining", (424, 130, 220, 440)),
        node("Cycling", (424, 100, 220, 440)),
        node("Skipping", (424, 170, 220, 440)),
        node("StairClimbing", (424, 80, 220, 440)),
    ])


def name_tag():
    # One name per client look; the view shows the one the player trains.
    looks = [("Male", "MAX"), ("Female", "MIA"), ("BlackMale", "JAY"), ("BlackFemale", "ZOE")]
    return node("NameTag", (440, 30, 200, 56),
                [label(n, (0, 0, 200, 56), d, 34, bold=True, color=GOLD, fit=True,
                       active=(n == "Male")) for n, d in looks],
                image=img(PANEL_DARK + "D0", "rounded", 28))


FLOOR_TEXT = "#9FB0C8"


def selector(floor=True):
    # floor: the selector turns the floor's speed, so it says FLOOR above the setting.
    if not floor:
        xs = [("X1", "SpinX1", "x1"), ("X2", "SpinX2", "x2"), ("X3", "SpinX3", "x3"),
              ("Pause", "SpinPause", "\u275A\u275A")]
        return node("SpeedSelector", (28, 24, 190, 96),
                    [button(n, (0, 0, 190, 96), b, PANEL, c, 44, radius=30,
                            active=(n == "X1")) for n, b, c in xs])
    xs = [("X1", "SpinX1", "x1", TEXT), ("X2", "SpinX2", "x2", TEXT), ("X3", "SpinX3", "x3", TEXT),
          ("Pause", "SpinPause", "OFF", FLOOR_TEXT)]
    return node("SpeedSelector", (28, 24, 190, 96),
                [button(n, (0, 0, 190, 96), b, PANEL, None, radius=30, active=(n == "X1"),
                        children=[label("Label", (0, 8, 190, 28), "FLOOR", 22, bold=True,
                                        color=FLOOR_TEXT),
                                  label("Caption", (0, 34, 190, 56), c, 40, bold=True,
                                        color=tc)])
                 for n, b, c, tc in xs])


def time_machine():
    return button("TimeMachine", (884, 300, 168, 120), "StoreOpenTimeMachine", PANEL, None,
                  radius=30, children=[icon("Icon", (54, 10, 60, 60), "clock", GOLD),
                                       label("Caption", (0, 72, 168, 40), "TIME", 30,
                                             bold=True)])


gym = node("Gym", (0, 460, 1080, 760), [
    node("Wall", (0, 0, 1080, 570), [
        # Narrow enough to leave the right-hand column (gear, time, coach, music) clear.
        node("Window", (660, 60, 200, 220), [
            node("Sky", (14, 14, 172, 192), image=img("#6FB7E9", "rounded", 12,
                                                     gradient="#BFE3F7")),
        ], image=img("#3B4656", "rounded", 20)),
        node("Poster", (40, 150, 300, 150), [
            label("Text", (0, 0, 300, 150), "NO PAIN\nNO GAIN", 40, bold=True, color=ORANGE),
        ], image=img(PANEL_DARK, "rounded", 16)),
        node("Rack", (80, 340, 160, 200), [
            node("Shelf1", (0, 60, 160, 16), image=img("#8896A8", "rounded", 8)),
            node("Shelf2", (0, 140, 160, 16), image=img("#8896A8", "rounded", 8)),
            node("Ball1", (10, 10, 50, 50), image=img(RED, "ellipse")),
            node("Ball2", (90, 10, 50, 50), image=img(BLUE, "ellipse")),
            node("Ball3", (40, 90, 50, 50), image=img(GOLD, "ellipse")),
        ]),
    ], image=img("#2A3F5A", gradient="#1E2E44")),
    node("Floor", (0, 570, 1080, 190), [stripes()], image=img("#4A3A2E", gradient="#3A2D24")),
    node("Machines", (0, 0, 1080, 760), [treadmill(), cross_trainer(), bike(), rope(), stairs()]),
    spots(),
    add_sweat_sheen(slim_belly(client())),
    name_tag(),
    selector(),
    node("WeightParticle", (540, 200, 10, 10),
         particle={"color": GOLD, "endColor": "#FF8C4200", "burst": 40, "speed": [300, 700],
                   "life": [0.6, 1.2]}),
    time_machine(),
])

# ---------- controls ----------
controls = node("Controls", (0, 1230, 1080, 150), [
    button("Picker", (28, 8, 640, 134), "ExpandExercise", PANEL, None, children=[
        icon("Icon", (24, 27, 84, 80), "dumbbell", ORANGE),
        label("Name", (128, 0, 400, 134), "Treadmill", 48, bold=True, align="left"),
        label("Chevron", (540, 0, 80, 134), "\u25B2", 44, color=MUTED),
    ], radius=36),
    button("Stop", (692, 8, 360, 134), "StopExercise", RED, "STOP", 52),
    button("Start", (692, 8, 360, 134), "StartExercise", GREEN_DARK, "START", 52,
           gradient=GREEN_DARK),
])

# ---------- upgrades ----------
def upgrade_looks(w, enabled_button, cost_name="Cost", locked=True, fitted=True):
    looks = [
        button("Enabled", (24, 174, w - 48, 92), enabled_button, GREEN, None, radius=30,
               children=[icon("Bolt", (120, 22, 42, 48), "bolt", "#0E2A1A"),
                         label("Cost", (170, 0, w - 220, 92), "0", 48, bold=True,
                               color="#0E2A1A", align="left", fit=fitted)]),
        button("Disabled", (24, 174, w - 48, 92), "DisabledUpgradeButton", GREY, None, radius=30,
               active=False,
               children=[icon("Bolt", (120, 22, 42, 48), "bolt", "#C9D1DB"),
                         label("Cost", (170, 0, w - 220, 92), "0", 48, bold=True,
                               color="#C9D1DB", align="left", fit=fitted)]),
        node("Complete", (24, 174, w - 48, 92), [label("Caption", (0, 0, w - 48, 92), "MAX", 48,
                                                        bold=True, color="#3A2A00")],
             image=img(GOLD, "rounded", 30), active=False),
    ]
    if locked:
        looks.append(node("Locked", (24, 174, w - 48, 92), [
            icon("Lock", (110, 22, 44, 48), "lock", MUTED),
            label("Caption", (160, 0, w - 260, 92), "LOCKED", 44, bold=True, color=MUTED,
                  align="left")],
            image=img(GREY_DARK, "rounded", 30), active=False))
    return looks


def upgrade_card(name, x, title, main, value_name, add_name, enabled_button, locked=True,
                 active=True, burn=True):
    # An exercise's card shares the addition's row with the pounds it burns.
    w = 502
    add_w = 230 if burn else w - 48
    kids = [
        label("Title", (24, 10, 330, 50), title, 36, bold=True, color=MUTED, align="left"),
        node("Badge", (w - 128, 14, 104, 48), [
            label("Lv", (6, 0, 46, 48), "Lv", 36, color=MUTED),
            label("Level", (54, 0, 50, 48), "1", 38, bold=True, color=GOLD, align="left",
                  fit=True),
        ], image=img(PANEL_DARK, "rounded", 24)),
        label(value_name, (24, 62, w - 48, 62), main, 52, bold=True, align="left", fit=True),
        label(add_name, (24, 120, add_w, 50), "+0", 40, color=GREEN, align="left", fit=True),
    ]
    if burn:
        kids.append(label("Burn", (24 + add_w, 120, w - 48 - add_w, 50), "", 32, bold=True,
                          color=ORANGE, align="right", fit=True))
    kids += upgrade_looks(w, enabled_button, locked=locked)
    return node(name, (x, 0, w, 282), kids, image=img(PANEL, "rounded", 34), active=active)


upgrades = node("Upgrades", (0, 1392, 1080, 290), [
    upgrade_card("Stamina", 28, "STAMINA RATE", "0 /s", "Current", "Next",
                 "StaminaIncrementButton", locked=False, burn=False),
    upgrade_card("Treadmill", 550, "TREADMILL", "0m/s", "Speed", "Addition", "TreadmillUpgrade"),
    upgrade_card("CrossTraining", 550, "CROSS TRAINER", "0m/s", "Speed", "Addition",
                 "CrossTrainingUpgrade", active=False),
    upgrade_card("Cycling", 550, "CYCLING", "0m/s", "Speed", "Addition", "CyclingUpgrade",
                 active=False),
    upgrade_card("Skipping", 550, "SKIPPING", "0 skips/s", "Speed", "Addition", "SkippingUpgrade",
                 active=False),
    upgrade_card("StairClimbing", 550, "STAIRS", "0 steps/s", "Speed", "Addition",
                 "StairsClimbingUpgrade", active=False),
])

# ---------- tappers ----------
def tapper(name, x, color, caption, tap_button, cooldown_button, sub, sub_fit=False):
    size = 200
    return node(name, (x, 0, 300, 230), [
        node("Rings", (40, 0, 220, 220), image=img(color + "55", "ellipse"), tweens=pulse("out")),
        button("Tap", (60, 20, 180, 180), tap_button, color, None, radius=90, children=[
            label("Caption", (0, 36, 180, 60), caption, 44, bold=True),
            label("Sub", (0, 92, 180, 44), sub, 36, color="#FFFFFFCC", fit=sub_fit),
            bar("Supply", (30, 146, 120, 18), [("Fill", "#FFFFFF", 1.0, True)]),
        ]),
        button("CoolDown", (60, 20, 180, 180), cooldown_button, GREY_DARK, None, radius=90,
               active=False, children=[
                   node("Progress", (0, 0, 180, 180), [
                       node("Fill", (0, 0, 180, 180),
                            image=img(color + "AA", "ellipse", fillMethod="radial", fill=0.0)),
                   ]),
                   label("Caption", (0, 40, 180, 60), "\u25B6", 52, bold=True),
                   label("Sub", (0, 100, 180, 44), "refill", 36, color=MUTED),
               ]),
    ])


def drink():
    return node("Hydration", (760, 0, 300, 230), [
        button("Tap", (60, 20, 180, 180), "HydrationTapperButton", BLUE, None, radius=90,
               children=[label("Caption", (0, 36, 180, 60), "DRINK", 44, bold=True),
                         icon("Bolt", (26, 104, 24, 32), "bolt", "#FFFFFF"),
                         label("Price", (52, 100, 106, 40), "0", 36, bold=True, align="left",
                               fit=True)]),
    ])


tappers = node("Tappers", (0, 1690, 1080, 230), [
    tapper("Stamina", 20, ORANGE, "TAP", "StaminaTapperButton", "OpenCoolDownStamina", "+1 sec",
           sub_fit=True),
    tapper("Speed", 390, "#8B5CF6", "BOOST", "SpeedTapperButton", "OpenCoolDownSpeed", "speed"),
    drink(),
])

# ---------- exercise picker ----------
def picker_row(i, name, display, color, select_button, lock_button=None):
    y = 150 + i * 132
    kids = [button("Select", (0, 0, 860, 116), select_button, PANEL, None, radius=30, children=[
        icon("Icon", (24, 22, 76, 72), "dumbbell", color),
        label("Name", (120, 0, 600, 116), display, 46, bold=True, align="left"),
    ])]
    if lock_button:
        kids.append(button("Locked", (0, 0, 860, 116), lock_button, GREY_DARK, None, radius=30,
                           active=False, children=[
                               icon("Icon", (28, 24, 64, 68), "lock", GREY),
                               label("Name", (120, 0, 420, 116), display, 46, bold=True,
                                     align="left", color=MUTED),
                               icon("Bolt", (580, 33, 44, 50), "bolt", GOLD),
                               label("Price", (630, 0, 200, 116), "", 42, bold=True,
                                     align="left", color=GOLD),
                           ]))
        kids.append(node("Hand", (870, 28, 60, 60), [label("Arrow", (0, 0, 60, 60), "\u25C0", 48,
                                                          color=GOLD, bold=True)],
                         active=False, tweens=pulse("out", 0.8, 1.2, 0.4)))
    return node(name, (40, y, 1000, 116), kids)


exercise_list = node("ExerciseList", (0, 0, 1080, 1920), [
    button("Close", (0, 0, 1080, 1920), "CollapseExercise", "#000000A0", None, radius=0,
           active=False),
    node("Panel", (40, 620, 1000, 830), [
        label("Title", (40, 30, 920, 80), "CHOOSE AN EXERCISE", 48, bold=True),
        picker_row(0, "Treadmill", "Treadmill", ORANGE, "TreadmillButton"),
        picker_row(1, "CrossTraining", "Cross Trainer", "#8B5CF6", "CrossTrainingButton",
                   "CrossTrainingButtonLock"),
        picker_row(2, "Cycling", "Cycling", RED, "CyclingButton", "CyclingButtonLock"),
        picker_row(3, "Skipping", "Skipping", AMBER, "SkippingButton", "SkippingButtonLock"),
        picker_row(4, "StairClimbing", "Stairs", BLUE, "StairClimbingButton",
                   "StairClimbingButtonLock"),
    ], image=img(PANEL_DARK, "rounded", 44), scale=[1, 0],
        tweens=[{"id": "out", "kind": "scale", "from": [1, 0], "to": [1, 1], "duration": 0.25,
                 "ease": "outBack", "time": "real"}]),
])

unlock_hand = node("UnlockHand", (300, 1150, 120, 90), [
    label("Arrow", (0, 0, 120, 90), "\u25BC", 72, color=GOLD, bold=True)],
    active=False, tweens=pulse("out", 0.8, 1.15, 0.45))

# ---------- pop-ups ----------
def title_rect(title_w, kids):
    # A title reaching the close button in the corner is narrowed on both
    # sides, so it stays centred and a larger text size shrinks it before the
    # button.
    corner = any(k.get("name") == "Close" and k["rect"][0] >= 700 for k in kids)
    cut = max(0, 40 + title_w - 770) if corner else 0
    return (40 + cut, 40, title_w - 2 * cut, 90)


def popup(name, panel_h, kids, title=None, dim="#000000B8", close=None, title_color=GOLD,
          title_w=820, y=None, grow=True):
    # close: the button a press on the dim backdrop sends, so a press outside the panel
    # closes the pop-up the way its own close button does. grow: the panel scales in.
    panel_kids = []
    if title:
        panel_kids.append(label("Title", title_rect(title_w, kids), title, 56, bold=True,
                                color=title_color))
    panel_kids += kids
    if y is None:
        y = (1920 - panel_h) // 2
    dim_kw = {"button": close} if close else {}
    panel_kw = {"scale": 0, "tweens": entrance()} if grow else {}
    return node(name, (0, 0, 1080, 1920), [
        node("Dim", (0, 0, 1080, 1920), image=img(dim), **dim_kw),
        node("Panel", (90, y, 900, panel_h), panel_kids,
             image=img(PANEL, "rounded", 48, gradient=PANEL_DARK), **panel_kw),
    ], active=False)


def close_button(kind):
    return button("Close", (780, 30, 90, 90), kind, PANEL_DARK, "\u2715", 48, radius=45)


DIAMOND_TEXT = "#0D3A45"


def diamond_button(name, rect, kind, what, gem_x):
    # What the diamonds buy, then the gem and the price the view fills in.
    h = rect[3]
    return button(name, rect, kind, CYAN, None, radius=36, children=[
        what,
        icon("Gem", (gem_x, (h - 60) // 2, 60, 60), "diamond", DIAMOND_TEXT),
        label("Price", (gem_x + 70, 0, 170, h), "0", 52, bold=True, color=DIAMOND_TEXT,
              align="left", fit=True),
    ])


def picture(machine, size=180, box=150):
    # A machine of the gym, scaled to fit a box and centred in a size x size square.
    _, _, w, h = machine["rect"]
    k = min(box / w, box / h)
    ox, oy = (size - w * k) / 2, (size - h * k) / 2

    def scaled(part):
        x, y, pw, ph = part["rect"]
        image = dict(part["image"])
        if "radius" in image:
            image["radius"] = round(image["radius"] * k, 1)
        return node(part["name"], (round(ox + x * k, 1), round(oy + y * k, 1), round(pw * k, 1),
                                   round(ph * k, 1)), image=image)

    return [scaled(part) for part in machine["children"]]


def ok_button(name, kind, caption="OK", y=None, color=GREEN, w=520, x=190, text_color="#0E2A1A"):
    return button(name, (x, y, w, 120), kind, color, caption, 52, text_color=text_color)


def body(name, y, h, text, size=44, color=TEXT):
    return node(name, (50, y, 800, h), text=txt(text, size, color, wrap=True))


def settings_popup():
    # The sound switches, then the player's comfort choices: a choice button
    # shows the current value and a press moves to the next.
    def row(i, name, display, control):
        # The name has the room up to its control, for a larger text size.
        name_w = control["rect"][0] - 40
        return node(name, (0, i * 130, 800, 114), [
            label("Name", (30, 0, name_w, 114), display, 44, bold=True, align="left"),
            control,
        ], image=img(PANEL_DARK, "rounded", 30))

    def switch(kind):
        return button("Switch", (560, 17, 210, 80), kind, GREEN, None, radius=40, children=[
            label("On", (0, 0, 210, 80), "ON", 40, bold=True, color="#0E2A1A"),
            label("Off", (0, 0, 210, 80), "OFF", 40, bold=True, active=False),
        ])

    def choice(kind, value):
        return button("Switch", (470, 17, 300, 80), kind, BLUE, None, radius=40, children=[
            label("Value", (10, 0, 280, 80), value, 38, bold=True, fit=True),
        ])

    rows = [row(i, r, d, switch(r)) for i, (r, d) in enumerate(
        [("MusicToggle", "Music"), ("SfxToggle", "Sound"), ("VibrationToggle", "Vibration")])]
    rows += [
        row(3, "Notation", "Numbers", choice("ComfortNotation", "12.3K")),
        row(4, "TextSize", "Text size", choice("ComfortTextSize", "100%")),
        row(5, "Motion", "Reduced motion", switch("ComfortMotion")),
    ]
    for r in rows[5:]:
        # Reduced motion starts off: its switch shows OFF until the choice is read.
        r["children"][1]["children"][0]["active"] = False
        r["children"][1]["children"][1]["active"] = True
    return popup("Settings", 1260, [
        node("Rows", (50, 160, 800, 770), rows),
        button("Statistics", (190, 950, 520, 110), "ComfortStatistics", PANEL_DARK, "STATISTICS",
               46),
        ok_button("Close", "SettingsClose", "DONE", y=1090),
    ], title="SETTINGS", close="SettingsClose")


def statistics_popup(rows=14):
    # The player's lifetime counts, opened from the settings: a caption and a
    # value per row, filled in by the statistics view as it opens.
    def row(i):
        return node("Row%d" % i, (0, i * 70, 800, 62), [
            label("Caption", (24, 0, 380, 62), "", 34, color=MUTED, align="left", fit=True),
            label("Value", (404, 0, 376, 62), "", 36, bold=True, align="right", fit=True),
        ], image=img(PANEL_DARK, "rounded", 20))

    return popup("Statistics", 1330, [
        close_button("ComfortStatisticsClose"),
        node("Rows", (50, 150, 800, rows * 70), [row(i) for i in range(rows)]),
        ok_button("Done", "ComfortStatisticsClose", "DONE", y=1170),
    ], title="STATISTICS", title_w=700, close="ComfortStatisticsClose")


def add_statistics(popups_node):
    # Drawn above the settings it opens from.
    kids = popups_node["children"]
    at = next(i for i, k in enumerate(kids) if k["name"] == "Settings")
    kids.insert(at + 1, statistics_popup())


def add_return_summary(offline_popup, lines=5, line_h=56):
    # Under the welcome-back pop-up's own texts: one line per thing the
    # absence changed; the collect row moves down to make room.
    panel = next(k for k in offline_popup["children"] if k["name"] == "Panel")
    grow = lines * line_h + 50
    x, _, w, h = panel["rect"]
    panel["rect"] = [x, (1920 - (h + grow)) // 2, w, h + grow]
    for k in panel["children"]:
        if k["name"] in ("NoWeight", "Weight"):
            k["rect"][1] += grow
    panel["children"].append(node("Summary", (50, 600, 800, lines * line_h + 30), [
        label("Line%d" % i, (24, 15 + i * line_h, 752, line_h), "", 34, align="left",
              fit=True) for i in range(lines)
    ], image=img(PANEL_DARK, "rounded", 24)))


def time_tier(i):
    return diamond_button("Tier%d" % i, (60, 20 + i * 150, 780, 130), "TimeTravelDiamond%d" % i,
                          label("Span", (30, 0, 420, 130), "1 hour", 48, bold=True,
                                color=DIAMOND_TEXT, align="left", fit=True), 520)


popups = node("PopUps", (0, 0, 1080, 1920), [
    # The time machine opens from the gym without the growing entrance of the other pop-ups;
    # the store (store_layout.py) is built under these pop-ups.
    popup("TimeMachine", 960, [
        close_button("StoreClose"),
    ] + [time_tier(i) for i in range(1, 5)] + [
        node("Note", (60, 790, 780, 130), text=txt("Jump ahead: earn that much stamina at once.",
                                                   36, MUTED, wrap=True)),
    ], title="TIME MACHINE", title_w=700, grow=False, close="StoreClose"),
    popup("Offline", 900, [
        node("Header", (40, 40, 820, 90), text=txt("WELCOME BACK!", 56, GOLD, bold=True)),
        label("AwayTitle", (50, 130, 800, 56), "You were away for", 38, color=MUTED),
        label("TimeAway", (50, 184, 800, 70), "", 52, bold=True),
        label("EarnedTitle", (50, 270, 800, 60), "Your client kept training:", 40),
        node("EarnedBox", (150, 340, 600, 130), [
            node("Icon", (30, 27, 76, 76), image=img(ORANGE, "ellipse"),
                 children=[icon("Glyph", (16, 13, 44, 50), "bolt", "#FFFFFF")]),
        ], image=img(PANEL_DARK, "rounded", 30)),
        label("Earned", (270, 340, 460, 130), "0", 64, bold=True, color=ORANGE, align="left",
              fit=True),
        label("WaterTitle", (150, 490, 600, 50), "Water bottle while away", 36, color=MUTED,
              align="left"),
        node("Hydration", (150, 545, 600, 40), [
            node("After", (0, 0, 600, 40), image=img(BLUE_DARK, "rounded", 20, fill=1.0)),
            node("Before", (0, 0, 600, 40), image=img(BLUE, "rounded", 20, fill=1.0)),
        ]),
        node("NoWeight", (0, 600, 900, 280), [
            label("Note", (50, 0, 800, 60), "No weight gained. Great!", 40, color=GREEN),
            # Hiding the viewer zeroes its Collect buttons; "out" grows them back.
            dict(ok_button("Collect", "CloseOffline", "COLLECT", y=120), tweens=entrance()),
        ]),
        node("Weight", (0, 600, 900, 280), [
            label("GainedTitle", (50, 0, 500, 60), "Weight gained:", 40, color=MUTED,
                  align="left"),
            label("Gained", (520, 0, 330, 60), "0lbs", 44, bold=True, color=RED, align="right",
                  fit=True),
            dict(ok_button("Collect", "CloseOffline", "COLLECT", y=120), tweens=entrance()),
        ], active=False),
    ], close="CloseOffline"),
    popup("Dehydration", 760, [
        icon("Drop", (360, 140, 180, 210), "drop", BLUE),
        label("Exclaim", (360, 190, 180, 160), "!", 100, bold=True),
        body("Body", 370, 140, "Your client is dehydrated and stopped training. Give them a "
             "drink to keep burning fat!", 42),
        button("Drink", (190, 530, 520, 120), "HydrationTapperButton", BLUE, "DRINK", 52),
        close_button("HideDehydrationPopUp"),
    ], title="THIRSTY!", close="HideDehydrationPopUp"),
    popup("Rehydration", 640, [
        icon("Drop", (360, 140, 180, 210), "drop", BLUE),
        body("Body", 360, 100, "Water bottle refilled to 100%", 44),
        ok_button("Ok", "HydrationPopUpClose", y=480),
    ], title="REFRESHED", close="HydrationPopUpClose"),
    popup("TimeTravel", 760, [
        node("Title", (40, 40, 820, 140), text=txt("Time travelling", 48, TEXT, bold=True,
                                                   wrap=True)),
        node("Spinner", (300, 210, 300, 300), [
            icon("Clock", (40, 40, 220, 220), "clock", GOLD),
        ], image=img(PANEL_DARK, "ellipse"),
            tweens=[{"id": "spin", "kind": "scale", "from": 0.95, "to": 1.05, "duration": 0.5,
                     "ease": "inOutSine", "loops": 0, "loop": "yoyo", "time": "real",
                     "autoPlay": True}]),
        node("Countdown", (150, 560, 600, 130), [
            bar("Bar", (0, 0, 600, 36), [("Fill", GOLD, 1.0, True)]),
            label("Seconds", (0, 50, 600, 70), "0", 52, bold=True, fit=True),
        ]),
    ]),
    popup("TimeTravelFinished", 680, [
        label("Body", (50, 150, 800, 70), "You earned", 44, color=MUTED),
        label("Earned", (50, 230, 800, 130), "0", 84, bold=True, color=ORANGE, fit=True),
        ok_button("Ok", "TimeTravelPopUpClose", "CLAIM", y=440),
    ], title="TIME TRAVEL DONE", close="TimeTravelPopUpClose"),
    popup("TimeTravelOffer", 760, [
        body("Body", 150, 200, "Do you want to Time Travel?", 46),
        label("Earn", (50, 360, 800, 120), "0", 80, bold=True, color=ORANGE, fit=True),
        ok_button("Start", "StartTimeTravel", "TRAVEL", y=520, color=GOLD, text_color="#3A2A00"),
        close_button("TimeTravelTutorialPopUpHide"),
    ], title="TIME MACHINE", close="TimeTravelTutorialPopUpHide"),
    # The client's circle is the backdrop of the exercise's own machine, drawn over it.
    popup("Unlock", 840, [
        node("Male", (360, 150, 180, 180), image=img(PANEL_DARK, "ellipse")),
        node("Female", (360, 150, 180, 180), image=img(PANEL_DARK, "ellipse"), active=False),
    ] + [node(n, (0, 360, 900, 460), [
        node("Picture", (360, -210, 180, 180), picture(m)),
        label("Name", (50, 0, 800, 80), d, 56, bold=True),
        body("Body", 90, 130, "Burns more calories every second.", 40, MUTED),
        icon("Bolt", (340, 240, 44, 52), "bolt", ORANGE),
        label("Price", (395, 230, 400, 70), "0", 52, bold=True, color=ORANGE, align="left",
              fit=True),
        ok_button("Unlock", b, "UNLOCK", y=320),
    ], active=False) for n, d, b, m in [
        ("CrossTraining", "Cross Trainer", "CrossTrainingUnlock", cross_trainer()),
        ("Cycling", "Cycling", "CyclingUnlock", bike()),
        ("Skipping", "Skipping", "SkippingUnlock", rope()),
        ("StairClimbing", "Stairs", "StairClimbingUnlock", stairs())]] + [
        close_button("UnlockPopUpClose"),
    ], title="NEW EXERCISE", close="UnlockPopUpClose"),
    popup("NotEnoughStamina", 600, [
        node("Icon", (380, 150, 140, 140), image=img(ORANGE, "ellipse"),
             children=[icon("Glyph", (35, 30, 70, 80), "bolt", "#FFFFFF")]),
        body("Body", 310, 130, "Not enough stamina yet. Keep training!", 44),
        ok_button("Ok", "CloseNotEnoughPopUp", y=450),
    ], title="HOLD ON", close="CloseNotEnoughPopUp"),
    popup("NotEnoughDiamonds", 600, [
        icon("Icon", (380, 150, 140, 140), "diamond", CYAN),
        body("Body", 310, 130, "Not enough diamonds.", 44),
        ok_button("Ok", "CloseNotEnoughPopUp", y=450),
    ], title="HOLD ON", close="CloseNotEnoughPopUp"),
    settings_popup(),
    popup("ChooseClient", 900, [
        body("Body", 140, 110, "Who do you want to train?", 46, MUTED),
    ] + [button("Choose" + n, (60 + i * 400, 280, 380, 520), "Choose" + n, PANEL_DARK, None,
                radius=40, children=[
                    node("Avatar", (90, 50, 200, 200), [label("Glyph", (0, 0, 200, 200), g, 120,
                                                              color=c, bold=True)],
                         image=img(PANEL, "ellipse")),
                    label("Name", (0, 290, 380, 80), d, 50, bold=True),
                    label("Pick", (40, 400, 300, 90), "TRAIN", 44, bold=True, color=GOLD),
                ]) for i, (n, d, g, c) in enumerate([("Male", "Max", "\u2642", BLUE),
                                                    ("Female", "Mia", "\u2640", "#F472B6")])],
        title="CHOOSE YOUR CLIENT"),
    popup("CoolDown", 820, [
        node("Stamina", (360, 150, 180, 180), image=img(ORANGE, "ellipse"),
             children=[icon("Glyph", (45, 40, 90, 100), "bolt", "#FFFFFF")], active=False),
        node("Speed", (360, 150, 180, 180), image=img("#8B5CF6", "ellipse"),
             children=[icon("Glyph", (45, 40, 90, 100), "arrowUp", "#FFFFFF")], active=False),
        # The muscle game's two tappers rest in the same pop-up.
        node("Energy", (360, 150, 180, 180), image=img("#14B8A6", "ellipse"),
             children=[icon("Glyph", (45, 40, 90, 100), "bolt", "#FFFFFF")], active=False),
        node("Power", (360, 150, 180, 180), image=img("#D55462", "ellipse"),
             children=[icon("Glyph", (45, 40, 90, 100), "dumbbell", "#FFFFFF")], active=False),
        body("Body", 350, 110, "Cooling Down", 46),
        # The free refill needs a video, which the game does not have: it says so, greyed out.
        button("Video", (140, 480, 620, 120), "TapperCoolDownRV", GREY, None, children=[
            label("Caption", (0, 8, 620, 66), "\u25B6 FREE REFILL", 46, bold=True,
                  color="#C9D1DB"),
            label("Why", (0, 70, 620, 40), "needs a video: not in the game yet", 28,
                  color="#C9D1DB"),
        ], interactable=False),
        diamond_button("Diamonds", (140, 620, 620, 120), "TapperCoolDownDiamonds",
                       label("Caption", (20, 0, 320, 120), "REFILL FOR", 44, bold=True,
                             color=DIAMOND_TEXT, align="right"), 350),
        close_button("CloseCoolDown"),
    ], title="TAPPER RESTING", close="CloseCoolDown"),
    popup("NoAds", 560, [
        body("Body", 170, 160, "No video is ready right now. Try again in a moment.", 44),
        ok_button("Ok", "NoAdsHide", y=380),
    ], title="NO VIDEO", close="NoAdsHide"),
    popup("DiamondsAdded", 600, [
        icon("Gem", (380, 150, 140, 140), "diamond", CYAN),
        label("Amount", (50, 310, 800, 90), "", 60, bold=True, color=CYAN),
        ok_button("Ok", "HideDiamondAdded", "GREAT", y=440),
    ], title="DIAMONDS!", close="HideDiamondAdded"),
    popup("WeekClaim", 760, [
        icon("Star", (370, 140, 160, 160), "star", GOLD),
        node("Body", (50, 320, 800, 140), text=txt("", 48, TEXT, bold=True, wrap=True)),
        node("Stamina", (0, 470, 900, 100), [
            icon("Bolt", (330, 25, 44, 52), "bolt", ORANGE),
            label("Earned", (385, 0, 400, 100), "0", 56, bold=True, color=ORANGE, align="left",
                  fit=True),
        ]),
        ok_button("Claim", "WeekClaim", "CLAIM", y=600),
    ], title="WELL DONE!"),
    # The rating prompt: rating opens the store page; later (or outside) closes it.
    popup("RateUs", 780, [
        icon("Star", (370, 140, 160, 160), "star", GOLD),
        body("Body", 320, 160, "Enjoying the gym? A rating in the store helps us a lot.", 44),
        ok_button("Rate", "RateUs", "RATE NOW", y=490),
        ok_button("Later", "CloseRateUs", "LATER", y=630, color=GREY, text_color=TEXT),
    ], title="RATE BRAWNEX", close="CloseRateUs"),
    node("Loading", (0, 0, 1080, 1920), [
        label("Text", (0, 900, 1080, 120), "Loading\u2026", 56, bold=True)],
        image=img("#0D1522E6"), active=False),
])

# ---------- what a press earned, flying up from where it was pressed ----------
feedback = node("Feedback", (0, 0, 1080, 1920), [
    node("Fly%d" % i, (0, 0, 400, 70), alpha=1, text=txt("+0", 52, GREEN, bold=True, fit=True),
         active=False) for i in range(4)])

# ---------- first tutorial prompts ----------
def arrow(rect, glyph="\u25BC"):
    return node("Pointer", rect, [label("Arrow", (0, 0, rect[2], rect[3]), glyph, 80, color=GOLD,
                                        bold=True)], tweens=pulse("out", 0.85, 1.15, 0.45))


def prompt(step, text, pointer=None, action=None, caption=None, y=1100, compact=True):
    # compact: the text keeps a margin inside a lower bubble, which stays clear of the belt
    # and ends before the gym's right-hand column of corner buttons.
    if compact:
        w = 820
        h, text_rect, action_rect, size = 124, (32, 12, 520 if action else 440, 100), \
            (568, 16, 228, 92), 36
    else:
        w = 960
        h, text_rect, action_rect, size = 150, (36, 0, 560 if action else 860, 150), \
            (620, 27, 290, 96), 44
    banner_kids = [node("Text", text_rect, text=txt(text, size, TEXT, "left", bold=True,
                                                   wrap=True))]
    if action:
        banner_kids.append(button("Action", action_rect, action, GOLD, caption,
                                  40 if compact else 44,
                                  text_color="#3A2A00", radius=30))
    kids = [node("Banner", (60, y, w, h), banner_kids,
                 image=img("#2B3F5CF2", "rounded", 36))]
    if pointer:
        kids.append(pointer)
    return node(step, (0, 0, 1080, 1920), kids, active=False)


tutorial = node("Tutorial", (0, 0, 1080, 1920), [
    prompt("HelpGetSlim", "Help your client lose the weight and get slim!", action="Tutorial",
           caption="LET'S GO"),
    prompt("StartExercise", "Open the exercises", arrow((560, 1140, 100, 90))),
    prompt("StartTreadmill", "Pick the treadmill", arrow((960, 780, 90, 90), "\u25C0"),
           y=440),
    prompt("StartExercising", "Start running!", arrow((820, 1140, 100, 90))),
    # The tappers' arrows point from beside them, clear of the prices.
    prompt("TapStamina", "Tap for extra stamina", arrow((272, 1755, 90, 90), "\u25C0")),
    prompt("UpgradeStamina", "Buy more stamina per second", action="StaminaIncrementButton",
           caption="BUY"),
    prompt("TapSpeed", "Tap to speed up", arrow((652, 1755, 90, 90), "\u25C0")),
    prompt("UpgradeSpeed", "Make the treadmill faster", action="TreadmillUpgrade",
           caption="BUY"),
    prompt("Hydration", "Thirsty! Give your client a drink", arrow((722, 1755, 90, 90), "\u25B6")),
    prompt("TimeTravel", "Short of stamina? Jump ahead in time!",
           action="TimeTravelTutorialPopUpShow",
           caption="TRAVEL"),
])

# ---------- what happened to the save, told once ----------
notice = node("Notice", (60, 210, 960, 190), [
    node("Text", (36, 0, 888, 190), text=txt("", 40, TEXT, "left", bold=True, wrap=True))],
    image=img("#5C2B2BF2", "rounded", 36), active=False)

# ---------- effects and hidden gestures ----------
def child(parent, name):
    return next(c for c in parent["children"] if c["name"] == name)


def coin_burst(color=GOLD, coins=10, centre=(540, 1010)):
    # A collected reward: the coins sit in a ring at the centre and fly to the
    # counter; the backdrop below the top bar keeps the counter bright.
    import math
    cx, cy = centre
    ring = []
    for i in range(coins):
        a = 2 * math.pi * i / coins
        x, y = round(cx + 90 * math.cos(a)) - 42, round(cy + 90 * math.sin(a)) - 42
        ring.append(node("Coin%d" % i, (x, y, 84, 84), [
            icon("Glyph", (20, 16, 44, 52), "bolt", "#FFFFFF")],
            image=img(color, "ellipse", blocksInput=False)))
    return node("CoinBurst", (0, 0, 1080, 1920), [
        node("Backdrop", (0, 190, 1080, 1730), image=img("#000000AB")),
        node("Centre", (cx - 5, cy - 5, 10, 10)),
        node("Coins", (0, 0, 1080, 1920), ring),
    ], active=False)


def add_coin_goal(top_node, counter_name):
    # The counter's icon swells and settles as each coin lands.
    child(child(top_node, counter_name), "Icon")["tweens"] = [
        {"id": "out", "kind": "scale", "from": 1.35, "to": 1, "duration": 0.25,
         "ease": "outBack", "time": "real"}]


def beat(name, up, down, bump_x, color):
    # One beat of the trace, 60 wide, on a baseline at half its height.
    line = 4
    return node(name, (0, 0, 60, 80), [
        node("Base", (0, 38, 60, line), image=img(color)),
        node("Up", (22, 40 - up, line, up), image=img(color)),
        node("Down", (28, 40, line, down), image=img(color)),
        node("Bump", (bump_x, 32, 10, 8), image=img(color, "rounded", 4)),
    ])


def heartbeat():
    # The client's heart rate on a small monitor on the wall: beats come in
    # at the right, scroll left and are clipped to the screen.
    high, mid, low = RED, GREEN, CYAN
    return node("Heartbeat", (232, 24, 196, 96), [
        node("Screen", (8, 8, 150, 80), [
            node("Trace", (0, 0, 150, 80)),
            node("Attach", (175, 35, 10, 10)),
            node("Start", (117, 35, 10, 10)),
            node("End", (-35, 35, 10, 10)),
        ], image=img("#0B1A12", "rounded", 10), scroll={"vertical": False, "horizontal": False,
                                                       "clip": True, "content": "Trace"}),
        icon("Heart", (164, 32, 26, 26), "heart", RED),
        node("Templates", (0, 0, 0, 0), [
            node("High", (0, 0, 0, 0), [beat("A", 36, 18, 42, high), beat("B", 34, 20, 46, high)]),
            node("Mid", (0, 0, 0, 0), [beat("A", 30, 12, 42, mid), beat("B", 28, 14, 46, mid)]),
            node("Low", (0, 0, 0, 0), [beat("A", 22, 8, 42, low), beat("B", 20, 10, 46, low)]),
        ], active=False),
    ], image=img(PANEL_DARK, "rounded", 16))


def mark_high_beats(monitor):
    # A high heart rate reads without its red: each high beat carries a "!"
    # beside its peak.
    templates = next(c for c in monitor["children"] if c["name"] == "Templates")
    high = next(c for c in templates["children"] if c["name"] == "High")
    for b in high["children"]:
        b["children"].append(label("Mark", (34, 2, 24, 26), "!", 22, bold=True, color=TEXT))
    return monitor


def hidden_gestures():
    # Hidden: the double tap that brings back a screen hidden for recording
    # (over the part it hid), and the two corners held together for the cheat;
    # both under the lists and pop-ups, which take their presses first.
    return [
        node("DoubleTap", (0, 190, 1080, 1190), button="View", active=False),
        node("Cheat", (0, 0, 1080, 1920), [
            node("Left", (0, 0, 140, 36), button="View"),
            node("Right", (940, 0, 140, 36), button="View"),
        ]),
    ]


# ---------- music and clients ----------
def music_card():
    # One track: its picture and name, then what the player can do with it.
    # The view copies it (and the row) once a track, so its presses are "View".
    w = 260

    def action(name, rect, caption, color, text_color=TEXT):
        return button(name, rect, "View", color, caption, 36, text_color=text_color, radius=28)

    return node("Card", (0, 0, w, 380), [
        node("Picture", (55, 20, 150, 150), [label("Glyph", (0, 0, 150, 150), "\u266A", 96,
                                                   bold=True)], image=img(ORANGE, "ellipse")),
        label("Name", (10, 180, w - 20, 56), "TRACK", 36, bold=True, fit=True),
        node("TryClaim", (0, 244, w, 136), [
            # Under the try button, seen once the track is on trial.
            label("Trial", (20, 0, w - 40, 60), "ON TRIAL", 34, bold=True, color=BLUE),
            action("Try", (20, 0, w - 40, 60), "TRY", BLUE),
            action("Claim", (20, 72, w - 40, 60), "\u25B6 CLAIM", GOLD, "#3A2A00"),
        ]),
        node("Select", (0, 244, w, 136), [action("Button", (20, 40, w - 40, 70), "SELECT", GREEN,
                                                 "#0E2A1A")], active=False),
        node("Selected", (0, 244, w, 136), [
            label("Caption", (0, 40, w, 70), "PLAYING", 38, bold=True, color=GREEN),
        ], active=False),
    ], image=img(PANEL_DARK, "rounded", 30))


def music_popup():
    return popup("Music", 1040, [
        body("Body", 130, 60, "Try a track, keep it with a video", 38, MUTED),
        node("Tracks", (40, 210, 820, 780)),
        node("Templates", (40, 210, 820, 380), [node("Row", (0, 0, 820, 380)), music_card()],
             active=False),
        close_button("CloseMusic"),
    ], title="GYM MUSIC", close="CloseMusic")


def client_card(i, name, shown, glyph, color):
    # The view puts the price on a locked client and shows who is ready to train.
    return node(name, (i * 300, 0, 280, 470), [
        node("Avatar", (50, 30, 180, 180), [label("Glyph", (0, 0, 180, 180), glyph, 110,
                                                  color=color, bold=True)],
             image=img(PANEL, "ellipse")),
        label("Name", (0, 230, 280, 70), shown, 48, bold=True),
        node("Unlocked", (0, 320, 280, 130), [
            label("Pick", (20, 30, 240, 70), "TRAIN", 42, bold=True, color=GOLD)]),
        node("Locked", (0, 320, 280, 130), [
            icon("Lock", (115, 0, 50, 56), "lock", MUTED),
            label("Price", (10, 66, 260, 56), "COST : 0", 36, bold=True, color=ORANGE, fit=True),
        ], active=False),
    ], image=img(PANEL_DARK, "rounded", 36), button="View")


def clients_popup():
    cards = [client_card(i, n, d, g, c) for i, (n, d, g, c) in enumerate([
        ("Male", "MAX", "\u2642", BLUE), ("Female", "MIA", "\u2640", "#F472B6"),
        ("BlackMale", "JAY", "\u2642", GREEN), ("BlackFemale", "ZOE", "\u2640", "#8B5CF6")])]
    arrow_kw = dict(radius=40)
    return popup("Clients", 760, y=40, kids=[
        body("Body", 130, 60, "Who trains today?", 40, MUTED),
        node("Strip", (90, 220, 720, 470), [node("Content", (0, 0, 4 * 300 - 20, 470), cards)],
             scroll={"vertical": False, "horizontal": True, "clip": True, "content": "Content"}),
        # The left arrow leads to the far end, the right one back to the start.
        button("LeftArrow", (818, 400, 72, 110), "View", PANEL, "\u25B6", 44, **arrow_kw),
        button("RightArrow", (10, 400, 72, 110), "View", PANEL, "\u25C0", 44, active=False,
               **arrow_kw),
        close_button("CloseTrainerPopUp"),
    ], title="YOUR CLIENTS", close="CloseTrainerPopUp")


def music_and_clients_buttons(clients=(908, 440, 144, 120), music=(908, 580, 144, 120)):
    # Both games' gyms open the same pop-ups; by default under the time machine,
    # right of every machine (the widest reaches x 904).
    def corner(name, rect, kind, glyph, caption):
        return button(name, rect, kind, PANEL, None, radius=30, children=[
            label("Icon", (0, 6, rect[2], 70), glyph, 54, bold=True, color=GOLD),
            label("Caption", (0, 72, rect[2], 40), caption, 28, bold=True, fit=True)])
    return [corner("Clients", clients, "OpenTrainerPopUp", "\u263A", "CLIENTS"),
            corner("Music", music, "MusicButton", "\u266A", "MUSIC")]

# ---------- the daily-reward calendar ----------
# Each card has a picture for every kind of reward (the view shows the one its day
# drew) and one group of buttons per status; the backdrop does not close it, so a
# reward is not skipped by a stray press.
DAY_PICTURES = [
    ("Hydration", "drop", BLUE), ("Diamond", "diamond", CYAN), ("TimeTravel", "clock", GOLD),
    ("Speed", "arrowUp", "#8B5CF6"), ("Power", "dumbbell", RED), ("Stamina", "bolt", ORANGE),
    ("Energy", "bolt", GREEN), ("Popularity", "heart", RED),
    ("UnlimitedSpeed", "arrowUp", "#8B5CF6"), ("UnlimitedStamina", "bolt", ORANGE),
    ("UnlimitedEnergy", "bolt", GREEN), ("UnlimitedPower", "dumbbell", RED),
]
DAY_W, DAY_H = 250, 380


def day_picture(name, sprite, color):
    # A reward without an amount writes its label instead, over two lines; an
    # immediate one has no duration to show, an unlimited tapper has it in its label.
    timed = name in ("Hydration", "Speed", "Power", "Stamina", "Energy")
    kids = [icon("Icon", (70, 0, 110, 110), sprite, color)]
    if name.startswith("Unlimited"):
        kids.append(node("Amount", (10, 114, DAY_W - 20, 120),
                         text=txt("0", 30, color, bold=True, wrap=True, fit=True)))
    else:
        kids.append(label("Amount", (10, 118, DAY_W - 20, 70), "0", 46, bold=True, color=color,
                          fit=True))
    if timed:
        kids.append(label("Time", (10, 190, DAY_W - 20, 50), "s", 34, color=MUTED, fit=True))
    return node(name, (0, 0, DAY_W, 250), kids, active=False)


def day_card(i, x, y):
    w = DAY_W
    small = dict(radius=28)
    return node("Day%d" % (i + 1), (x, y, w, DAY_H), [
        label("Title", (10, 8, w - 20, 50), "DAY %d" % (i + 1), 38, bold=True, color=GOLD,
              fit=True),
        node("Rewards", (0, 62, w, 250), [day_picture(*p) for p in DAY_PICTURES]),
        node("Claim", (0, 0, w, DAY_H), [
            button("Button", (20, 296, w - 40, 70), "View", GREEN, "CLAIM", 38,
                   text_color="#0E2A1A", **small)], active=False),
        node("ClaimLate", (0, 0, w, DAY_H), [
            button("Video", (14, 296, 100, 70), "View", ORANGE, None, children=[
                icon("Play", (30, 15, 40, 40), "play", "#FFFFFF")], **small),
            button("Diamonds", (124, 296, 112, 70), "View", CYAN, None, children=[
                icon("Gem", (10, 17, 36, 36), "diamond", DIAMOND_TEXT),
                label("Price", (48, 0, 60, 70), "10", 34, bold=True, color=DIAMOND_TEXT,
                      fit=True)], **small)], active=False),
        node("Unlock", (0, 0, w, DAY_H), [
            button("Button", (20, 296, w - 40, 70), "View", GREY, "WAIT", 34, **small)],
            active=False),
        node("Locked", (0, 0, w, DAY_H), [
            node("Shade", (0, 0, w, DAY_H), image=img("#0D1522A0", "rounded", 30)),
            button("Button", (20, 296, w - 40, 70), "View", GREY_DARK, None, children=[
                icon("Lock", (w // 2 - 20 - 22, 13, 44, 44), "lock", MUTED)], **small)],
            active=False),
        node("Claimed", (0, 0, w, DAY_H), [
            node("Shade", (0, 0, w, DAY_H), image=img("#0D1522A0", "rounded", 30)),
            node("Badge", (20, 296, w - 40, 70), [
                icon("Check", (16, 15, 40, 40), "check", GREEN),
                label("Caption", (60, 0, w - 110, 70), "TAKEN", 32, bold=True, color=GREEN,
                      fit=True)], image=img(PANEL_DARK, "rounded", 28))], active=False),
    ], image=img(PANEL_DARK, "rounded", 30))


def daily_rewards_popups(days=7):
    gap, cols = 30, 3
    cards = []
    for i in range(days):
        row, col = divmod(i, cols)
        in_row = min(cols, days - row * cols)
        x = (900 - in_row * DAY_W - (in_row - 1) * gap) // 2 + col * (DAY_W + gap)
        cards.append(day_card(i, x, 150 + row * (DAY_H + gap)))
    rows = (days + cols - 1) // cols
    panel_h = 150 + rows * (DAY_H + gap) + 30
    calendar = popup("DailyRewards", panel_h, [
        node("Days", (0, 0, 900, panel_h), cards),
        close_button("HideDailyRewardsPopUp"),
    ], title="DAILY REWARDS", title_w=720)
    earlier = popup("CollectPreviousDay", 560, [
        body("Body", 170, 180, "Claim the earlier day first: it waits with a late claim.", 44),
        ok_button("Ok", "HideCollectPreviousDayPopUp", y=380),
    ], title="ONE DAY AT A TIME", close="HideCollectPreviousDayPopUp")
    return [calendar, earlier]


def daily_reward_button(rect=(884, 436, 168, 186), muscle=False):
    # The gift in the gym opens the calendar; below it, the seconds of a running reward
    # with what runs: each game's own pictures of it.
    pictures = ([("Energy", "bolt", GREEN), ("Power", "dumbbell", RED), ("Water", "drop", BLUE)]
                if muscle else
                [("Stamina", "bolt", ORANGE), ("Speed", "arrowUp", "#8B5CF6"),
                 ("Water", "drop", BLUE)])
    return node("DailyReward", rect, [
        button("Open", (0, 0, 168, 120), "ShowDailyRewardsPopUp", PANEL, None, radius=30,
               children=[icon("Icon", (54, 10, 60, 60), "star", GOLD),
                         label("Caption", (0, 72, 168, 40), "DAILY", 30, bold=True)]),
        node("Timer", (0, 128, 168, 58),
             [icon(n, (10, 9, 40, 40), sprite, color) for n, sprite, color in pictures] +
             [label("Seconds", (54, 0, 106, 58), "0", 34, bold=True, fit=True)],
             image=img(PANEL_DARK, "rounded", 29), active=False),
    ])


popups["children"][-1:-1] = daily_rewards_popups()
# Between the rack and the client: the right-hand column holds the time
# machine, the clients and the music.
gym["children"].append(daily_reward_button((250, 340, 168, 186)))
# ---------- trivia and quotes ----------
def trivia_trainer(rect=(872, 436, 180, 118)):
    # The trainer's corner of the gym; while a question waits it is the quiz button.
    return node("Trainer", rect, [
        button("TrainerButton", (0, 0, 180, 118), "OpenTrainerPopUp", PANEL, "COACH", 38,
               radius=30),
        button("TriviaButton", (0, 0, 180, 118), "OpenTriviaPanel", GOLD, "QUIZ!", 44,
               text_color="#3A2A00", radius=30, active=False, tweens=pulse("out", 0.94, 1.06)),
    ])


def trainer_badge(hand_side="left"):
    # On the coach's corner: a badge while a goal waits to be claimed, and the
    # first time a hand beside it pointing at it (on the side with room).
    hand = ((-76, 28, 66, 62), "\u25B6") if hand_side == "left" else ((190, 28, 66, 62), "\u25C0")
    return [
        node("Badge", (138, -16, 56, 56), [label("Mark", (0, 0, 56, 56), "!", 40, bold=True)],
             image=img(RED, "ellipse"), active=False),
        node("Hand", hand[0], [label("Arrow", (0, 0, 66, 62), hand[1], 52, color=GOLD, bold=True)],
             active=False, tweens=pulse("out", 0.85, 1.15, 0.4)),
    ]


def quotes():
    # A quote on the gym floor once the tutorial is over; it grows in sideways.
    # Right of the floor's body-score button, clear of the treadmill and of the
    # music's corner.
    return node("Quotes", (336, 640, 556, 112), [
        node("Bubble", (0, 0, 556, 112), [
            label("Text", (24, 6, 508, 100), "", 34, bold=True, color=TEXT, fit=True,
                  wrap=True, active=False)],
            image=img("#0D1522D0", "rounded", 30), scale=0),
    ])


def answer(i, y):
    # A look each: plain, right and wrong; the text over them.
    looks = [node(name, (0, 0, 800, 120), image=img(color, "rounded", 36), active=name == "Plain")
             for name, color in (("Plain", BLUE_DARK), ("Right", GREEN_DARK), ("Wrong", RED))]
    return node("Answer%d" % i, (50, y, 800, 120),
                looks + [label("Text", (30, 0, 740, 120), "", 42, bold=True, fit=True)],
                button="View")


def trivia_popups():
    return [
        popup("TriviaQuestion", 920, [
            body("Question", 150, 240, "", 46),
            answer(0, 420), answer(1, 570), answer(2, 720),
        ], title="TRIVIA TIME!"),
        popup("TriviaWon", 900, [
            icon("Stamina", (370, 140, 160, 160), "bolt", ORANGE),
            icon("Energy", (370, 140, 160, 160), "dumbbell", RED),
            label("Amount", (50, 320, 800, 100), "0", 72, bold=True, color=GOLD, fit=True),
            button("Max", (140, 470, 620, 150), "MultiplyTriviaRV", GREEN, None, children=[
                icon("Play", (40, 45, 60, 60), "play", "#0E2A1A"),
                label("Caption", (110, 10, 480, 60), "WATCH A VIDEO FOR", 36, bold=True,
                      color="#0E2A1A", fit=True),
                label("Amount", (110, 70, 480, 70), "0", 56, bold=True, color="#0E2A1A",
                      fit=True),
            ]),
            ok_button("NoThanks", "RejectTriviaMultiplier", "NO THANKS", y=680, color=GREY,
                      text_color=TEXT),
        ], title="RIGHT ANSWER!"),
        popup("TriviaMax", 640, [
            icon("Star", (370, 150, 160, 160), "star", GOLD),
            body("Body", 330, 120, "Your prize is multiplied!", 48),
            ok_button("Collect", "MaxTriviaObtained", "COLLECT", y=480),
        ], title="PRIZE UP!"),
    ]


def add_trivia(gym_node, popups_node):
    gym_node["children"] += [trivia_trainer(), quotes()]
    popups_node["children"] += trivia_popups()
# ---------- the floating offer ----------
# What each floater looks like: its sprite and colour.
FLOATERS = [("Ice", "drop", CYAN), ("StaminaBoost", "bolt", ORANGE),
            ("ProteinBar", "bolt", AMBER), ("Speed", "arrowUp", GREEN),
            ("Power", "dumbbell", RED), ("Diamond", "diamond", CYAN),
            ("TimeTravel", "clock", GOLD)]
# The pop-up's picture of each offer type: sprite, colour and what it gives.
OFFERS = [("Hydration", "drop", BLUE, "Full water bottle"),
          ("MuscleRecovery", "drop", BLUE, "Full recovery"),
          ("Stamina", "bolt", ORANGE, "Stamina boost"),
          ("Energy", "bolt", AMBER, "Energy boost"),
          ("Speed", "arrowUp", GREEN, "Double speed"),
          ("Power", "dumbbell", RED, "Double power"),
          ("Diamonds", "diamond", CYAN, "Free diamonds"),
          ("TimeTravel", "clock", GOLD, "Free time travel")]
# The paths a floater can take across the gym: each through its points, in canvas units.
FLOATER_PATHS = [
    [(-120, 640), (260, 560), (560, 700), (860, 600), (1200, 680)],
    [(1200, 900), (820, 780), (520, 940), (240, 820), (-120, 900)],
    [(-120, 1080), (300, 980), (620, 1100), (900, 960), (1200, 1020)],
]


def floater(name, sprite, color):
    # A bubble with the offer's icon, pressed to open the offer.
    return node(name, (0, 0, 170, 170), [
        node("Inner", (12, 12, 146, 146), image=img(PANEL_DARK, "ellipse")),
        icon("Icon", (40, 40, 90, 90), sprite, color),
    ], image=img(GOLD, "ellipse"), button="View", active=False,
        tweens=pulse("out", 0.94, 1.06, 0.5))


def rrv_boost():
    # The running boost: its icon and seconds left, in the gym's top left corner.
    return node("Boost", (24, 478, 196, 90), [
        node("Icons", (12, 15, 60, 60), [icon(n, (0, 0, 60, 60), sp, c)
                                         for n, sp, c, _ in OFFERS]),
        label("Seconds", (80, 0, 106, 90), "0", 44, bold=True, align="left", fit=True),
    ], image=img(PANEL, "rounded", 28), active=False)


def floating_offer():
    paths = [node("Path%d" % (i + 1), (0, 0, 1080, 1920),
                  [node("P%d" % (j + 1), (x - 5, y - 5, 10, 10)) for j, (x, y) in enumerate(pts)])
             for i, pts in enumerate(FLOATER_PATHS)]
    return node("RRV", (0, 0, 1080, 1920), [
        node("Paths", (0, 0, 1080, 1920), paths, active=False),
        rrv_boost(),
        node("Floaters", (0, 0, 1080, 1920), [floater(*f) for f in FLOATERS]),
    ])


def offer_popup():
    offers = [node(n, (0, 0, 900, 330), [
        node("Glow", (300, 0, 300, 300), image=img(PANEL_DARK, "ellipse"), children=[
            icon("Icon", (60, 60, 180, 180), sp, c)]),
        label("Gives", (50, 300, 800, 70), what, 48, bold=True, fit=True),
    ], active=False) for n, sp, c, what in OFFERS]
    return popup("RRV", 1010, [
        node("Offers", (0, 150, 900, 380), offers),
        button("Video", (190, 560, 520, 120), "RRVClaim", GREEN, None, 52, children=[
            icon("Play", (40, 30, 60, 60), "play", "#0E2A1A"),
            label("Caption", (110, 0, 380, 120), "WATCH VIDEO", 52, bold=True,
                  color="#0E2A1A", fit=True)]),
        diamond_button("Diamond", (190, 700, 520, 120), "RRVDiamond",
                       label("Caption", (20, 0, 240, 120), "GET FOR", 44, bold=True,
                             color=DIAMOND_TEXT, align="right", fit=True), 270),
        ok_button("NoThanks", "RRVNoThanks", "NO THANKS", y=840, color=GREY, text_color=TEXT),
    ], title="SPECIAL OFFER", close="RRVNoThanks")


popups["children"].insert(len(popups["children"]) - 1, offer_popup())
# ---------- objectives ----------
def objective_row():
    # The template of one objective's row, copied once per objective: the
    # mission, its reward, and what it stands at (in progress, claim, claimed).
    claim_pulse = pulse("out", 0.94, 1.06, 0.5)
    hand_nudge = [dict(pulse("out", 0.85, 1.15, 0.4)[0], autoPlay=True)]
    return node("Row", (0, 0, 820, 200), [
        label("Header", (30, 16, 510, 90), "", 40, bold=True, align="left", fit=True),
        node("Reward", (30, 116, 480, 64), [
            icon("Popularity", (0, 6, 52, 52), "star", GOLD),
            icon("Diamonds", (0, 6, 52, 52), "diamond", CYAN),
            label("Amount", (66, 0, 300, 64), "0", 44, bold=True, align="left", color=GOLD,
                  fit=True),
        ]),
        label("Incomplete", (560, 45, 230, 110), "IN PROGRESS", 30, bold=True, color=MUTED,
              fit=True),
        # A video reward wears a play badge on the claim button's corner.
        button("Claim", (560, 45, 230, 110), "View", GREEN, "CLAIM", 42, text_color="#0E2A1A",
               radius=36, children=[
                   node("Video", (-16, -16, 52, 52), [icon("Glyph", (14, 12, 28, 28), "play",
                                                           "#FFFFFF")],
                        image=img(RED, "ellipse")),
               ], active=False, tweens=claim_pulse),
        node("Claimed", (560, 45, 230, 110), [
            icon("Check", (20, 31, 48, 48), "check", GREEN),
            label("Caption", (72, 0, 150, 110), "DONE", 42, bold=True, color=GREEN, fit=True),
        ], active=False),
        node("Hand", (640, 150, 70, 50), [
            label("Arrow", (0, 0, 70, 50), "\u25B2", 48, color=GOLD, bold=True)],
            active=False, tweens=hand_nudge),
    ], image=img(PANEL_DARK, "rounded", 32))


def objectives_popup():
    # The trainer's objectives of the current client, with the time to the next draw.
    # It opens with the clients' panel above it, whose backdrop serves both: its
    # own would take the presses meant for the clients.
    goals = popup("Objectives", 920, y=820, kids=[
        close_button("CloseTrainerPopUp"),
        node("Clock", (50, 140, 800, 60), [
            label("Title", (0, 0, 470, 60), "New goals in", 38, color=MUTED, align="left"),
            label("Value", (470, 0, 330, 60), "", 40, bold=True, color=GOLD, align="right",
                  fit=True),
        ]),
        node("List", (40, 230, 820, 650)),
        node("ComingSoon", (50, 300, 800, 300), [
            icon("Star", (340, 0, 120, 120), "star", GOLD),
            body("Text", 150, 140, "New goals are coming soon!", 44),
        ], active=False),
        node("Templates", (40, 230, 0, 0), [objective_row()], active=False),
    ], title="TRAINER GOALS", title_w=700)
    goals["children"] = [c for c in goals["children"] if c["name"] != "Dim"]
    return goals


def trainer_button():
    # On the wall under the time machine: opens the objectives.
    return button("Trainer", (884, 440, 168, 120), "OpenTrainerPopUp", PANEL, None, radius=28,
                  children=[icon("Icon", (59, 10, 50, 50), "star", GOLD),
                            label("Caption", (0, 64, 168, 46), "GOALS", 32, bold=True,
                                  fit=True)])


add_coin_goal(top, "Stamina")
add_trivia(gym, popups)
gym["children"].append(mark_high_beats(heartbeat()))
child(gym, "Trainer")["children"] += trainer_badge()
# The coach's corner (with the trivia) opens the clients, so only the music's
# corner is added here.
gym["children"].append(music_and_clients_buttons()[1])
# The trainer's pop-up, opened by the coach's corner: the clients above, the
# goals below, one backdrop.
popups["children"] += [music_popup(), clients_popup()]
popups["children"].insert(-1, objectives_popup())


def popularity_popups():
    # The popularity a goal or a reward day adds, and a client's price it falls short of.
    return [
        popup("NotEnoughPopularity", 600, [
            icon("Icon", (380, 150, 140, 140), "star", GOLD),
            body("Body", 310, 130, "Not enough popularity yet. Claim goals to earn more.", 44),
            ok_button("Ok", "CloseNonEnoughPopularityPopUp", y=450),
        ], title="HOLD ON", close="CloseNonEnoughPopularityPopUp"),
        popup("PopularityAdded", 600, [
            icon("Star", (380, 150, 140, 140), "star", GOLD),
            label("Amount", (50, 310, 800, 90), "", 60, bold=True, color=GOLD),
            ok_button("Ok", "ClosePopularityAddedPopUp", "GREAT", y=440),
        ], title="POPULARITY!", close="ClosePopularityAddedPopUp"),
    ]


popups["children"][-1:-1] = popularity_popups()

# ---------- accessories ----------
# One card per accessory of the catalogue in its game's tab (the view takes them
# in catalogue order); a card shows one group of objects per status.
ACCESSORY_W, ACCESSORY_H, ACCESSORY_GAP = 260, 360, 20


def accessory_counts():
    # How many accessories each tab lists: the catalogue decides, the layout follows.
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                        "tuning", "accessories.json")
    with open(path) as f:
        modes = [a["mode"] for a in json.load(f)["accessories"]]
    return modes.count(0), modes.count(1)


def accessory_card(i):
    w = ACCESSORY_W

    def action(name, caption, color, text_color=TEXT, y=34, h=70):
        return button(name, (20, y, w - 40, h), "View", color, caption, 36,
                      text_color=text_color, radius=28)

    x = (i % 3) * (w + ACCESSORY_GAP)
    y = (i // 3) * (ACCESSORY_H + ACCESSORY_GAP)
    return node("Card%d" % i, (x, y, w, ACCESSORY_H), [
        label("Header", (10, 10, w - 20, 50), "ACCESSORY", 32, bold=True, fit=True),
        node("Picture", (80, 66, 100, 100), [
            node("Empty", (0, 0, 100, 100), image=img(GREY_DARK, "ellipse")),
            node("Fill", (0, 0, 100, 100), image=img(GOLD, "ellipse", fill=1)),
        ]),
        # The price still to pay: diamonds or videos, "x" and the count.
        node("Cost", (110, 172, 110, 46), [
            icon("Diamond", (-52, 3, 40, 40), "diamond", CYAN),
            icon("Video", (-52, 3, 40, 40), "play", GOLD),
        ], text=txt("x0", 36, GOLD, align="left", bold=True)),
        node("Locked", (0, 224, w, 130), [
            label("Condition", (14, 0, w - 28, 126), "", 28, color=MUTED, wrap=True,
                  valign="middle"),
        ]),
        node("Unclaimed", (0, 224, w, 130), [action("Claim", "CLAIM", GOLD, "#3A2A00")],
             active=False),
        node("NotEquipped", (0, 224, w, 130), [action("Equip", "WEAR", GREEN, "#0E2A1A")],
             active=False),
        node("Equipped", (0, 224, w, 130), [
            label("Worn", (0, 0, w, 40), "WORN", 30, bold=True, color=GREEN),
            action("UnEquip", "TAKE OFF", GREY, y=46, h=64),
        ], active=False),
    ], image=img(PANEL_DARK, "rounded", 30))


def accessories_popup():
    cardio, muscle = accessory_counts()
    rows = (max(cardio, muscle) + 2) // 3
    section_h = rows * ACCESSORY_H + (rows - 1) * ACCESSORY_GAP

    def tab(name, x, caption):
        return button(name, (40 + x, 150, 400, 84), "View", PANEL_DARK, caption, 40, radius=30)

    def section(name, count, marker_x, active):
        # The marker lies under this section's tab, so the open tab is underlined.
        return node(name, (40, 270, 820, section_h),
                    [node("Marker", (marker_x, -28, 400, 8), image=img(GOLD, "rounded", 4))] +
                    [accessory_card(i) for i in range(count)], active=active)

    return popup("Accessories", 300 + section_h, [
        tab("CardioTab", 0, "CARDIO"), tab("MuscleTab", 420, "MUSCLE"),
        section("Cardio", cardio, 0, True), section("Muscle", muscle, 420, False),
        close_button("CloseAccessoriesPopUp"),
    ], title="ACCESSORIES", close="CloseAccessoriesPopUp")


def accessories_button(rect=(884, 160, 168, 120)):
    # Heads the right-hand column, over the time machine; the badge says something waits to be claimed or worn.
    return node("Accessories", rect, [
        button("Open", (0, 0, rect[2], rect[3]), "OpenAccessoriesPopUp", PANEL, None, radius=30,
               children=[icon("Icon", (54, 10, 60, 60), "star", CYAN),
                         label("Caption", (0, 72, rect[2], 40), "GEAR", 30, bold=True)]),
        node("Badge", (rect[2] - 34, -10, 44, 44), [label("Mark", (0, 0, 44, 44), "!", 32,
                                                           bold=True)],
             image=img(RED, "ellipse"), active=False),
    ])


def worn_accessories(figure):
    # What the client wears, drawn over the figure; the fat shape widens what
    # sits on the widened parts.
    def part(name, *rects, color):
        return node(name, (0, 0, 220, 440),
                    [node("P%d" % k, r, image=img(color, "rounded", min(r[2], r[3]) // 2))
                     for k, r in enumerate(rects)], active=False)
    figure["children"].append(node("Accessories", (0, 0, 220, 440), [
        part("TankTop", (62, 96, 96, 150), color="#22A45D"),
        part("HydroSleeve", (22, 130, 40, 70), color=CYAN),
        part("Watch", (22, 226, 40, 14), color=GOLD),
        part("Gloves", (18, 238, 48, 34), (154, 238, 48, 34), color=GREY_DARK),
        part("RunningBelt", (56, 236, 108, 14), color=AMBER),
        part("Belt", (56, 240, 108, 20), color="#8A5A2B"),
        part("KneeCap", (60, 350, 46, 26), (114, 350, 46, 26), color=BLUE_DARK),
        part("StarterShoes", (54, 414, 54, 26), (112, 414, 54, 26), color=TEXT),
        part("RunningShoes", (54, 414, 54, 26), (112, 414, 54, 26), color=GREEN),
        part("Headband", (64, 16, 92, 16), color=BLUE),
        part("GymCap", (62, -10, 96, 34), (130, 10, 50, 14), color=RED),
        part("Earphone", (60, 42, 14, 20), (146, 42, 14, 20), color=TEXT),
        part("Headphone", (64, -12, 92, 14), (54, 30, 20, 40), (146, 30, 20, 40),
             color="#8B5CF6"),
    ]))
    deltas = {"TankTop/P0": [-34, 0, 68, 0], "HydroSleeve/P0": [-40, 0, 12, 0],
              "Watch/P0": [-40, 0, 12, 0], "Gloves/P0": [-40, 0, 12, 0],
              "Gloves/P1": [28, 0, 12, 0], "RunningBelt/P0": [-40, 0, 80, 0],
              "Belt/P0": [-40, 0, 80, 0], "KneeCap/P0": [-18, 0, 16, 0],
              "KneeCap/P1": [2, 0, 16, 0]}
    for shape in figure.get("mesh", {}).get("shapes", [])[:1]:
        shape["targets"] += [
            {"path": "Accessories/" + path, "delta": delta} for path, delta in deltas.items()]


def add_accessories(gym_node, popups_node):
    worn_accessories(child(gym_node, "Client"))
    gym_node["children"].append(accessories_button())
    popups_node["children"].insert(len(popups_node["children"]) - 1, accessories_popup())


add_accessories(gym, popups)
add_statistics(popups)
add_return_summary(child(popups, "Offline"))

root = node("PlayScreen", (0, 0, 1080, 1920),
            [top, status, gym, controls, upgrades, tappers] + hidden_gestures() +
            [unlock_hand, exercise_list, feedback,
             floating_offer(), tutorial,
             popups, notice, coin_burst()],
            image=img(BG_TOP, gradient=BG_BOTTOM))



def write(layout, file_name):
    # Into the folder named on the command line (a check writes into a temporary one and
    # compares), else into the repository's assets/ui.
    folder = sys.argv[1] if len(sys.argv) > 1 else ASSETS_UI
    with open(os.path.join(folder, file_name), "w") as f:
        json.dump(layout, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(root, "play_screen.json")
