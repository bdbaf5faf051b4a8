#!/usr/bin/env python3
"""Writes the muscle-building game's layout, assets/ui/muscle_screen.json.

It is built inside the play screen (game/views/MuscleScreen.cpp): "Screen" is
the muscle-building play screen, opaque over the fat-burning one; "Offer" is
the button that offers the muscle game on the fat-burning screen; "PopUps"
holds the offer, its confirmation and the muscle game's own pop-ups;
"Passage" is the last weight loss. The shapes and palette come from
play_screen_layout.py, and like it this script takes the folder to write
into (default assets/ui). Edit this file, run it, and commit both (the test
layout.scripts_reproduce_json fails while they differ); the views find
their objects by the names used here (game/views/MuscleScreenBindings.cpp).
"""
import functools, os, runpy

# Run as a module, the play screen's script writes nothing.
g = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "play_screen_layout.py"))
node, img, txt, label, button, icon = (g[k] for k in
                                       ("node", "img", "txt", "label", "button", "icon"))
bar, popup, ok_button, body, pulse = (g[k] for k in ("bar", "popup", "ok_button", "body",
                                                      "pulse"))
# This screen keeps the earlier looks of the shared shapes: values at their set size, the
# selector without its FLOOR line, the taller tutorial bubbles.
upgrade_looks = functools.partial(g["upgrade_looks"], fitted=False)
counter = functools.partial(g["counter"], fitted=False)
selector = functools.partial(g["selector"], floor=False)
prompt = functools.partial(g["prompt"], compact=False)
stripes, arrow = g["stripes"], g["arrow"]
mark_gauge_states = g["mark_gauge_states"]
PANEL, PANEL_DARK, TEXT, MUTED = g["PANEL"], g["PANEL_DARK"], g["TEXT"], g["MUTED"]
GREEN, GREEN_DARK, GREY, GREY_DARK = g["GREEN"], g["GREEN_DARK"], g["GREY"], g["GREY_DARK"]
GOLD, RED, CYAN, AMBER, BLUE = g["GOLD"], g["RED"], g["CYAN"], g["AMBER"], g["BLUE"]
SKIN, SHORTS = g["SKIN"], g["SHORTS"]
TEAL, TEAL_DARK = "#14B8A6", "#0F766E"
PINK = "#F472B6"
BG_TOP, BG_BOTTOM = "#1F1B3A", "#0F0C1F"
SINGLET = "#14B8A6"

# The muscle exercises: layout name (the catalogue's), shown name, select,
# lock and unlock buttons, upgrade button, colour, what the speed label says.
MUSCLES = [
    ("Arms", "Arms", "Arms", None, None, "ArmsUpgrade", "#FF8C42"),
    ("Legs", "Legs", "Legs", "LegsLockButton", "LegsUnlock", "LegsUpgrade", "#8B5CF6"),
    ("Chest", "Chest", "Chest", "ChestLockButton", "ChestUnlock", "ChestUpgrade", RED),
    ("Abs", "Abs", "Abs", "AbsLockButton", "AbsUnlock", "AbsUpgrade", AMBER),
    ("Back", "Back", "Back", "BackLockButton", "BackUnlock", "BackUpgrade", BLUE),
    ("Shoulders", "Shoulders", "Shoulder", "ShoulderLockButton", "ShoulderUnlock",
     "ShouldersUpgrade", PINK),
]

# ---------- top bar and status ----------
top = node("Top", (0, 0, 1080, 190), [
    counter("Energy", (28, 36, 560, 130), TEAL, "0", "+0 /s"),
    # As on the fat-burning screen, the diamond chip opens the store.
    counter("Diamonds", (608, 36, 300, 130), CYAN, "0+", sprite="diamond", button="Store"),
    button("Settings", (928, 36, 124, 130), "Settings", PANEL, None, radius=34,
           children=[icon("Icon", (27, 30, 70, 70), "gear", MUTED)]),
])

status = node("Status", (0, 190, 1080, 270), [
    node("Muscle", (28, 14, 500, 120), [
        label("Title", (26, 8, 300, 44), "MUSCLE", 36, color=MUTED, align="left", bold=True),
        label("Value", (26, 50, 460, 66), "0 / 60 lbs", 52, bold=True, align="left", fit=True),
    ], image=img(PANEL, "rounded", 30)),
    node("Week", (552, 14, 500, 120), [
        label("Day", (26, 8, 220, 48), "DAY-1", 40, bold=True, align="left", color=GOLD),
        label("Title", (250, 8, 226, 48), "training", 36, color=MUTED, align="right"),
        bar("Bar", (26, 72, 448, 28), [("Fill", GOLD, 0.0, True)]),
        label("Done", (250, 8, 226, 48), "done!", 38, bold=True, color=GREEN, align="right",
              active=False),
        button("Claim", (250, 56, 224, 58), "WeekButton", GOLD, "CLAIM", 38,
               text_color="#3A2A00", radius=29, active=False),
    ], image=img(PANEL, "rounded", 30)),
    node("Energy", (28, 146, 1024, 110), [
        icon("Bolt", (24, 22, 56, 66), "bolt", TEAL),
        label("Title", (92, 0, 200, 110), "ENERGY", 38, bold=True, align="left", color=MUTED),
        bar("Bar", (300, 33, 520, 44), [("Normal", TEAL, 1.0, True), ("Warning", AMBER, 1.0, False),
                                          ("Danger", RED, 1.0, False)]),
        label("Value", (830, 0, 180, 110), "100%", 44, bold=True),
    ], image=img(PANEL, "rounded", 30),
       tweens=[{"id": "danger", "kind": "scale", "from": 1, "to": 1.05, "duration": 0.4,
                "ease": "inOutSine", "loops": 0, "loop": "yoyo", "time": "real"}]),
])

mark_gauge_states(status["children"][2])

# ---------- gym ----------
def body_part_row(i, name, display, color):
    return node(name, (20, 62 + i * 62, 300, 58), [
        label("Name", (0, 0, 120, 30), display, 26, bold=True, align="left", color=MUTED,
              fit=True),
        label("Value", (110, 0, 190, 30), "0/10", 26, bold=True, align="right", fit=True),
        bar("Bar", (0, 36, 300, 16), [("Fill", color, 0.0, True)]),
    ])


def body_parts():
    return node("BodyParts", (720, 24, 340, 520), [
        label("Title", (20, 10, 300, 44), "BODY PARTS", 30, bold=True, color=GOLD, align="left"),
    ] + [body_part_row(i, m[0], m[1], m[6]) for i, m in enumerate(MUSCLES)] + [
        button("Score", (20, 444, 300, 60), "OpenBodyScoreSection", PANEL_DARK, "BODY SCORE",
               28, radius=24),
    ], image=img("#241F45E6", "rounded", 28))


def props():
    # What the client lifts, one per exercise.
    def weight(name, rect, kids):
        return node(name, rect, kids, active=False)
    plate = lambda n, r: node(n, r, image=img("#3B4656", "rounded", 10))
    return node("Props", (0, 0, 1080, 760), [
        weight("Arms", (300, 470, 480, 100), [
            node("Rack", (0, 70, 480, 16), image=img("#8896A8", "rounded", 8)),
            plate("Bell1", (30, 30, 70, 40)), plate("Bell2", (380, 30, 70, 40))]),
        weight("Legs", (300, 180, 480, 40), [
            node("Bar", (0, 14, 480, 12), image=img("#8896A8", "rounded", 6)),
            plate("PlateLeft", (0, -20, 50, 80)), plate("PlateRight", (430, -20, 50, 80))]),
        weight("Chest", (320, 520, 440, 50), [
            node("Bench", (0, 0, 440, 50), image=img("#7C2D12", "rounded", 20))]),
        weight("Abs", (300, 540, 480, 30), [
            node("Mat", (0, 0, 480, 30), image=img(SHORTS, "rounded", 14))]),
        weight("Back", (330, 80, 420, 30), [
            node("PullUpBar", (0, 0, 420, 22), image=img("#8896A8", "rounded", 10)),
            node("PostLeft", (0, 0, 20, 500), image=img("#5B6778", "rounded", 8)),
            node("PostRight", (400, 0, 20, 500), image=img("#5B6778", "rounded", 8))]),
        weight("Shoulders", (380, 150, 320, 60), [
            node("Kettle", (0, 0, 60, 60), image=img("#1F2937", "ellipse")),
            node("Kettle2", (260, 0, 60, 60), image=img("#1F2937", "ellipse"))]),
    ])


def muscle_client():
    # The figure: each muscle group's shape widens its own parts.
    return node("Client", (430, 110, 220, 440), [
        node("ArmLeft", (18, 100, 40, 160), [
            node("Dumbbell", (-10, 150, 60, 24), image=img("#3B4656", "rounded", 10))],
            image=img(SKIN, "rounded", 20)),
        node("ArmRight", (162, 100, 40, 160), [
            node("Dumbbell", (-10, 150, 60, 24), image=img("#3B4656", "rounded", 10))],
            image=img(SKIN, "rounded", 20)),
        node("LegLeft", (66, 300, 38, 135), image=img(SKIN, "rounded", 19)),
        node("LegRight", (116, 300, 38, 135), image=img(SKIN, "rounded", 19)),
        node("Body", (0, 0, 220, 440), [
            node("Shoulders", (48, 92, 124, 44), image=img(SKIN, "rounded", 22)),
            node("Torso", (62, 100, 96, 160), image=img(SINGLET, "rounded", 30)),
            node("Chest", (70, 118, 80, 40), image=img("#0F766E", "rounded", 18)),
            node("Abs", (84, 170, 52, 70), [
                node("Row%d" % i, (6, 6 + i * 22, 40, 14), image=img("#0B5D56", "rounded", 6))
                for i in range(3)]),
            node("Shorts", (62, 250, 96, 66), image=img(SHORTS, "rounded", 18)),
            node("Head", (70, 0, 80, 88), [
                node("Hair", (6, -4, 68, 32), image=img("#3A2418", "rounded", 16)),
                node("EyeLeft", (22, 38, 10, 12), image=img("#1B1B1B", "ellipse")),
                node("EyeRight", (48, 38, 10, 12), image=img("#1B1B1B", "ellipse")),
            ], image=img(SKIN, "ellipse")),
        ]),
    ], animator={"speed": 1},
        mesh={"shapes": [
            {"name": "arms", "weight": 0, "targets": [
                {"path": "ArmLeft", "delta": [-20, 0, 20, 0]},
                {"path": "ArmRight", "delta": [0, 0, 20, 0]}]},
            {"name": "legs", "weight": 0, "targets": [
                {"path": "LegLeft", "delta": [-16, 0, 16, 0]},
                {"path": "LegRight", "delta": [0, 0, 16, 0]}]},
            {"name": "chest", "weight": 0, "targets": [
                {"path": "Body/Chest", "delta": [-12, 0, 24, 12]},
                {"path": "Body/Torso", "delta": [-10, 0, 20, 0]}]},
            {"name": "abs", "weight": 0, "targets": [
                {"path": "Body/Abs", "delta": [-6, 0, 12, 8]}]},
            {"name": "back", "weight": 0, "targets": [
                {"path": "Body/Torso", "delta": [-14, 0, 28, 0]},
                {"path": "Body/Shorts", "delta": [-6, 0, 12, 0]}]},
            {"name": "shoulders", "weight": 0, "targets": [
                {"path": "Body/Shoulders", "delta": [-28, -6, 56, 12]},
                {"path": "Body/Head", "delta": [0, -4, 0, 0]}]},
        ]})


gym = node("Gym", (0, 460, 1080, 760), [
    node("Wall", (0, 0, 1080, 570), [
        node("Poster", (40, 150, 300, 150), [
            label("Text", (0, 0, 300, 150), "LIFT\nHEAVY", 44, bold=True, color=TEAL),
        ], image=img(PANEL_DARK, "rounded", 16)),
        node("Mirror", (40, 330, 250, 210), [
            node("Glass", (12, 12, 226, 186), [
                node("Shine", (30, 20, 30, 150), image=img("#FFFFFF30", "rounded", 15)),
                node("Shine2", (80, 20, 14, 150), image=img("#FFFFFF20", "rounded", 7)),
            ], image=img("#93C5FD", "rounded", 10, gradient="#4C5C8A")),
        ], image=img("#8896A8", "rounded", 16)),
    ], image=img("#2E2A5A", gradient="#1F1B3A")),
    node("Floor", (0, 570, 1080, 190), [stripes()], image=img("#3F3A4A", gradient="#2B2733")),
    props(),
    muscle_client(),
    body_parts(),
    selector(),
    node("RepBar", (340, 620, 400, 110), [
        label("Title", (0, 0, 240, 44), "REPETITION", 30, bold=True, color=MUTED, align="left"),
        label("Count", (240, 0, 160, 44), "", 30, bold=True, color=GOLD, align="right"),
        bar("Bar", (0, 50, 400, 40), [("Fill", GOLD, 0.0, True)]),
    ]),
    node("TapParticle", (540, 300, 10, 10),
         particle={"color": TEAL, "endColor": "#14B8A600", "burst": 12, "speed": [200, 500],
                   "life": [0.3, 0.7]}),
])

controls = node("Controls", (0, 1230, 1080, 150), [
    button("Picker", (28, 8, 420, 134), "ExpandExercise", PANEL, None, children=[
        icon("Icon", (20, 27, 84, 80), "dumbbell", "#FF8C42"),
        label("Name", (116, 0, 260, 134), "Arms", 46, bold=True, align="left", fit=True),
        label("Chevron", (360, 0, 50, 134), "\u25B2", 40, color=MUTED),
    ], radius=36),
    button("Tap", (468, 8, 584, 134), "ExerciseTapper", GOLD, "TAP TO LIFT!", 52,
           text_color="#3A2A00",
           tweens=[{"id": "out", "kind": "scale", "from": 0.92, "to": 1, "duration": 0.15,
                    "ease": "outBack", "time": "real"}]),
    # Over the tap button until the workout runs.
    button("Start", (468, 8, 584, 134), "StartExercise", GREEN_DARK, "START LIFTING", 50),
])


# ---------- upgrades ----------
def card(name, x, title, main, value_name, add_name, enabled_button, locked=True, active=True):
    w = 502
    kids = [
        label("Title", (24, 10, 330, 50), title, 36, bold=True, color=MUTED, align="left"),
        node("Badge", (w - 128, 14, 104, 48), [
            label("Lv", (6, 0, 46, 48), "Lv", 36, color=MUTED),
            label("Level", (54, 0, 50, 48), "1", 38, bold=True, color=GOLD, align="left"),
        ], image=img(PANEL_DARK, "rounded", 24)),
        label(value_name, (24, 62, w - 48, 62), main, 50, bold=True, align="left", fit=True),
        label(add_name, (24, 120, w - 48, 50), "+0", 38, color=GREEN, align="left", fit=True),
    ] + upgrade_looks(w, enabled_button, locked=locked)
    return node(name, (x, 0, w, 282), kids, image=img(PANEL, "rounded", 34), active=active)


upgrades = node("Upgrades", (0, 1392, 1080, 290), [
    card("Energy", 28, "ENERGY RATE", "0 /s", "Current", "Next", "EnergyIncrementButton",
         locked=False),
] + [card(m[0], 550, m[1].upper(), "0 s/rep", "Speed", "Addition", m[5], active=(i == 0))
     for i, m in enumerate(MUSCLES)])


# ---------- tappers ----------
def tapper(name, x, color, caption, tap_button, cooldown_button, sub):
    return node(name, (x, 0, 300, 230), [
        node("Rings", (40, 0, 220, 220), image=img(color + "55", "ellipse"), tweens=pulse("out")),
        button("Tap", (60, 20, 180, 180), tap_button, color, None, radius=90, children=[
            label("Caption", (0, 36, 180, 60), caption, 44, bold=True, fit=True),
            label("Sub", (0, 92, 180, 44), sub, 36, color="#FFFFFFCC"),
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


tappers = node("Tappers", (0, 1690, 1080, 230), [
    tapper("Energy", 20, TEAL, "TAP", "EnergyTapperButton", "OpenCoolDownEnergy", "+1 sec"),
    tapper("Power", 390, "#D55462", "POWER", "SpeedTapperButton", "OpenCoolDownPower", "speed"),
    node("Drink", (760, 0, 300, 230), [
        button("Tap", (60, 20, 180, 180), "HydrationTapperButton", TEAL_DARK, None, radius=90,
               children=[label("Caption", (0, 30, 180, 60), "ENERGY", 36, bold=True),
                         label("Sub", (0, 66, 180, 40), "DRINK", 32, bold=True),
                         icon("Bolt", (24, 112, 28, 36), "bolt", "#FFFFFF"),
                         label("Price", (56, 100, 116, 58), "0", 34, bold=True, align="left",
                               fit=True)]),
    ]),
])


# ---------- exercise picker ----------
def picker_row(i, name, display, color, select_button, lock_button):
    y = 150 + i * 128
    kids = [button("Select", (0, 0, 860, 112), select_button, PANEL, None, radius=30, children=[
        icon("Icon", (24, 20, 76, 72), "dumbbell", color),
        label("Name", (120, 0, 600, 112), display, 46, bold=True, align="left"),
    ])]
    if lock_button:
        kids.append(button("Locked", (0, 0, 860, 112), lock_button, GREY_DARK, None, radius=30,
                           active=False, children=[
                               icon("Icon", (28, 22, 64, 68), "lock", GREY),
                               label("Name", (120, 0, 420, 112), display, 46, bold=True,
                                     align="left", color=MUTED),
                               icon("Bolt", (580, 31, 44, 50), "bolt", TEAL),
                               label("Price", (630, 0, 200, 112), "", 42, bold=True,
                                     align="left", color=TEAL, fit=True),
                           ]))
    return node(name, (40, y, 1000, 112), kids)


exercise_list = node("ExerciseList", (0, 0, 1080, 1920), [
    button("Close", (0, 0, 1080, 1920), "CollapseExercise", "#000000A0", None, radius=0,
           active=False),
    node("Panel", (40, 540, 1000, 930), [
        label("Title", (40, 30, 920, 80), "CHOOSE A WORKOUT", 48, bold=True),
    ] + [picker_row(i, m[0], m[1], m[6], m[2], m[3]) for i, m in enumerate(MUSCLES)],
        image=img(PANEL_DARK, "rounded", 44), scale=[1, 0],
        tweens=[{"id": "out", "kind": "scale", "from": [1, 0], "to": [1, 1], "duration": 0.25,
                 "ease": "outBack", "time": "real"}]),
])

screen = node("Screen", (0, 0, 1080, 1920), [top, status, gym, controls, upgrades, tappers,
                                             exercise_list],
              image=img(BG_TOP, gradient=BG_BOTTOM, blocksInput=True), active=False)

# ---------- the offer on the fat-burning screen ----------
offer = node("Offer", (0, 0, 1080, 1920), [
    # Hung over the wall's poster, which it hides whole, and the body score
    # on the clear floor in front of the machines: neither covers the rack.
    button("Button", (30, 602, 320, 166), "OpenMuscleTrainingPopup", TEAL_DARK, None, radius=32,
           children=[
               label("Caption", (10, 16, 300, 60), "MUSCLE GAME", 38, bold=True, fit=True),
               label("Sub", (10, 80, 300, 56), "", 34, bold=True, color=GOLD, fit=True),
           ], tweens=pulse("ready", 0.95, 1.06, 0.5)),
    button("BodyScore", (28, 1124, 300, 76), "OpenBodyScoreSection", PANEL_DARK, "BODY SCORE", 32,
           radius=28),
], active=False)


# ---------- pop-ups ----------
def diamonds_row(name, y, caption, kind, price_name="Price"):
    return button(name, (120, y, 660, 120), kind, CYAN, None, radius=36, children=[
        icon("Gem", (40, 30, 60, 60), "diamond", "#0D3A45"),
        label("Caption", (110, 0, 300, 120), caption, 44, bold=True, color="#0D3A45", align="left"),
        label(price_name, (400, 0, 230, 120), "0", 48, bold=True, color="#0D3A45", align="right",
              fit=True),
    ])


offer_plain = popup("MuscleOffer", 940, [
    node("Figure", (330, 140, 240, 200), [icon("Glyph", (50, 30, 140, 140), "dumbbell", TEAL)],
         image=img(PANEL_DARK, "ellipse")),
    body("Body", 360, 160, "Keep burning fat: every pound lost makes the muscle game cheaper, "
         "and it opens by itself at the goal weight.", 38),
    label("Goal", (50, 520, 800, 50), "", 36, bold=True, color=GOLD, fit=True),
    diamonds_row("Diamonds", 600, "UNLOCK", "UnlockMuscleGameDiamonds"),
    button("Videos", (120, 740, 660, 120), "WatchAdsForMuscleGame", GREY_DARK, None, radius=36,
           interactable=False, children=[
               label("Caption", (30, 8, 600, 60), "\u25B6 VIDEOS  0/0", 40, bold=True,
                     color=MUTED, fit=True),
               label("Soon", (30, 64, 600, 44), "videos are not available yet", 30,
                     color=MUTED),
           ]),
    button("Close", (780, 30, 90, 90), "CloseMuscleTrainingPopup", PANEL_DARK, "\u2715", 48,
           radius=45),
], title="MUSCLE GAME")

offer_weight = popup("MuscleOfferWeight", 780, [
    node("Figure", (330, 140, 240, 200), [icon("Glyph", (50, 30, 140, 140), "star", GOLD)],
         image=img(PANEL_DARK, "ellipse")),
    body("Body", 360, 200, "Goal weight reached! Your client is ready to build muscle.", 44),
    ok_button("Start", "UnlockMuscleGameByWeight", "START BULKING", y=600, color=GOLD,
              text_color="#3A2A00", w=620, x=140),
    button("Close", (780, 30, 90, 90), "CloseMuscleTrainingPopup", PANEL_DARK, "\u2715", 48,
           radius=45),
], title="WELL DONE!")

sure = popup("Sure", 640, [
    body("Body", 150, 200, "Start the muscle game now? Your client sheds the last fat first.",
         44),
    ok_button("Yes", "UnlockMuscleGame", "YES, BULK UP", y=380, w=620, x=140),
    button("No", (780, 30, 90, 90), "CloseSurePopUp", PANEL_DARK, "\u2715", 48, radius=45),
], title="ARE YOU SURE?")

exhausted = popup("Exhausted", 760, [
    icon("Bolt", (370, 140, 160, 200), "bolt", TEAL),
    body("Body", 370, 140, "Your client is out of energy and stopped lifting. An energy drink "
         "gets them going again!", 42),
    button("Drink", (190, 530, 520, 120), "HydrationTapperButton", TEAL_DARK, "DRINK", 52),
    button("Close", (780, 30, 90, 90), "HideDehydrationPopUp", PANEL_DARK, "\u2715", 48,
           radius=45),
], title="EXHAUSTED!")

reenergize = popup("Reenergize", 640, [
    icon("Bolt", (370, 140, 160, 200), "bolt", TEAL),
    body("Body", 360, 100, "Energy gauge refilled to 100%", 44),
    ok_button("Ok", "HydrationPopUpClose", y=480),
], title="RECHARGED")

not_enough = popup("NotEnoughEnergy", 600, [
    node("Icon", (380, 150, 140, 140), image=img(TEAL, "ellipse"),
         children=[icon("Glyph", (35, 30, 70, 80), "bolt", "#FFFFFF")]),
    body("Body", 310, 130, "Not enough energy yet. Keep lifting!", 44),
    ok_button("Ok", "CloseNotEnoughPopUp", y=450),
], title="HOLD ON")

unlock = popup("Unlock", 760, [
    node("Male", (360, 150, 180, 180), [icon("Glyph", (30, 30, 120, 120), "dumbbell", TEAL)],
         image=img(PANEL_DARK, "ellipse")),
    node("Female", (360, 150, 180, 180), [icon("Glyph", (30, 30, 120, 120), "dumbbell", TEAL)],
         image=img(PANEL_DARK, "ellipse"), active=False),
] + [node(m[0], (0, 340, 900, 400), [
    label("Name", (50, 0, 800, 80), m[1], 56, bold=True),
    body("Body", 90, 60, "It grows another muscle group.", 40, MUTED),
    icon("Bolt", (340, 180, 44, 52), "bolt", TEAL),
    label("Price", (395, 170, 400, 70), "0", 52, bold=True, color=TEAL, align="left", fit=True),
    ok_button("Unlock", m[4], "UNLOCK", y=260),
], active=False) for m in MUSCLES if m[4]] + [
    button("Close", (780, 30, 90, 90), "UnlockPopUpClose", PANEL_DARK, "\u2715", 48, radius=45),
], title="NEW WORKOUT")

offline = popup("Offline", 900, [
    node("Header", (40, 40, 820, 90), text=txt("WELCOME BACK!", 56, GOLD, bold=True)),
    label("AwayTitle", (50, 130, 800, 56), "You were away for", 38, color=MUTED),
    label("TimeAway", (50, 184, 800, 70), "", 52, bold=True),
    label("EarnedTitle", (50, 270, 800, 60), "Your client kept training:", 40),
    node("EarnedBox", (150, 340, 600, 130), [
        node("Icon", (30, 27, 76, 76), image=img(TEAL, "ellipse"),
             children=[icon("Glyph", (16, 13, 44, 50), "bolt", "#FFFFFF")]),
    ], image=img(PANEL_DARK, "rounded", 30)),
    label("Earned", (270, 340, 460, 130), "0", 64, bold=True, color=TEAL, align="left", fit=True),
    label("EnergyTitle", (150, 490, 600, 50), "Energy gauge while away", 36, color=MUTED,
          align="left"),
    node("Hydration", (150, 545, 600, 40), [
        node("After", (0, 0, 600, 40), image=img(TEAL_DARK, "rounded", 20, fill=1.0)),
        node("Before", (0, 0, 600, 40), image=img(TEAL, "rounded", 20, fill=1.0)),
    ]),
    node("NoWeight", (0, 600, 900, 280), [
        dict(ok_button("Collect", "CloseOffline", "COLLECT", y=120), tweens=g["entrance"]()),
    ]),
    node("Weight", (0, 600, 900, 280), [
        label("GainedTitle", (50, 0, 500, 60), "Weight gained:", 40, color=MUTED,
              align="left"),
        label("Gained", (520, 0, 330, 60), "0lbs", 44, bold=True, color=RED, align="right"),
        dict(ok_button("Collect", "CloseOffline", "COLLECT", y=120), tweens=g["entrance"]()),
    ], active=False),
])


def score_row(i, name, display):
    return node(name, (50, 330 + i * 96, 800, 86), [
        label("Name", (0, 0, 220, 50), display, 34, bold=True, align="left", color=MUTED),
        label("Value", (220, 0, 160, 50), "0%", 36, bold=True, align="left"),
        label("Evaluation", (380, 0, 420, 50), "", 32, bold=True, align="right", fit=True),
        node("Scale", (0, 56, 800, 22), [
            node("Rear", (0, 0, 800, 22), image=img(PANEL_DARK, "rounded", 11)),
            node("Front", (0, 0, 800, 22), image=img(GREEN + "80", "rounded", 11)),
            node("Start", (0, 0, 0, 22)), node("End", (790, 0, 0, 22)),
            node("Indicator", (0, -6, 14, 34), image=img(TEXT, "rounded", 7)),
        ]),
    ])


def add_client_icons(score_popup):
    # One face per client before the heading; the report shows the current client's.
    panel = g["child"](score_popup, "Panel")
    looks = [("MaleIcon", SKIN, "#3A2418"), ("FemaleIcon", SKIN, "#7A4A1E"),
             ("BlackMaleIcon", "#8D5524", "#1B1B1B"), ("BlackFemaleIcon", "#8D5524", "#2A1A10")]
    for name, face, hair in looks:
        panel["children"].append(node(name, (186, 130, 56, 56), [
            node("Hair", (6, -2, 44, 20), image=img(hair, "rounded", 10)),
        ], image=img(face, "ellipse"), active=False))
    return score_popup


body_score = popup("BodyScore", 1120, [
    label("MaleHeading", (50, 130, 800, 56), "HIS BODY SCORE", 40, bold=True, color=MUTED),
    label("FemaleHeading", (50, 130, 800, 56), "HER BODY SCORE", 40, bold=True, color=MUTED,
          active=False),
    label("Score", (50, 190, 400, 90), "0.00", 80, bold=True, color=GOLD, align="left"),
    label("ScoreEvaluation", (450, 190, 400, 50), "", 36, bold=True, align="right", fit=True),
    label("Weight", (450, 240, 400, 44), "0 lbs", 34, color=MUTED, align="right"),
] + [score_row(i, n, d) for i, (n, d) in enumerate(
    [("Arms", "Arms"), ("Legs", "Legs"), ("Chest", "Chest"), ("Abs", "Abs"), ("Back", "Back"),
     ("Shoulder", "Shoulders"), ("Energy", "Energy")])] + [
    button("Close", (780, 30, 90, 90), "CloseBodyScoreSection", PANEL_DARK, "\u2715", 48,
           radius=45),
], title="BODY SCORE")

body_score_cardio = popup("BodyScoreCardio", 820, [
    label("MaleHeading", (50, 130, 800, 56), "HIS BODY SCORE", 40, bold=True, color=MUTED),
    label("FemaleHeading", (50, 130, 800, 56), "HER BODY SCORE", 40, bold=True, color=MUTED,
          active=False),
    label("Score", (50, 190, 400, 90), "0.00", 80, bold=True, color=GOLD, align="left"),
    label("ScoreEvaluation", (450, 190, 400, 50), "", 36, bold=True, align="right", fit=True),
    label("Weight", (450, 240, 400, 44), "0 lbs", 34, color=MUTED, align="right"),
] + [score_row(i, n, d) for i, (n, d) in enumerate(
    [("BodyFat", "Body fat"), ("Bmi", "BMI"), ("VisceralFat", "Visceral"), ("Water", "Water")])] + [
    button("Close", (780, 30, 90, 90), "CloseBodyScoreSection", PANEL_DARK, "\u2715", 48,
           radius=45),
], title="BODY SCORE")

add_client_icons(body_score)
add_client_icons(body_score_cardio)
g["add_return_summary"](offline)
# The not-enough note comes after the unlock pop-up it answers, so it is drawn over it.
popups = node("PopUps", (0, 0, 1080, 1920), [offer_plain, offer_weight, sure, exhausted,
                                             reenergize, unlock, not_enough, offline, body_score,
                                             body_score_cardio])

# ---------- the last weight loss ----------
passage = node("Passage", (0, 0, 1080, 1920), [
    # Over the status row: the figure slimming below stays in sight.
    node("Banner", (28, 196, 1024, 258), [
        label("Title", (30, 16, 964, 70), "THE LAST POUNDS!", 56, bold=True, color=GOLD),
        label("Weight", (30, 92, 964, 100), "", 84, bold=True),
        label("Sub", (30, 196, 964, 44), "melting the last fat before the muscle game", 32,
              color=MUTED),
    ], image=img("#2B3F5C", "rounded", 30, gradient="#1E2E44"), active=False),
    node("Confetti", (540, 900, 10, 10), active=False,
         particle={"color": GOLD, "endColor": "#14B8A600", "burst": 120, "speed": [400, 1100],
                   "life": [0.8, 1.8], "playOnAwake": True}),
])

# ---------- the muscle game's introduction ----------
# The banners sit over the energy gauge, leaving the muscle count above them in view and
# the repetition bar below the figure clear.
Y = 336
tutorial = node("Tutorial", (0, 0, 1080, 1920), [
    prompt("HelpBulkUp", "Lean at last! Now bulk up.", action="Tutorial",
           caption="LET'S GO", y=Y),
    prompt("StartMuscleExercise", "Open the workouts", arrow((190, 1140, 100, 90)), y=Y),
    prompt("StartArmsExercise", "Pick the arms", arrow((960, 700, 90, 90), "\u25C0"), y=360),
    prompt("StartExercisingMuscle", "Start lifting!", arrow((710, 1140, 100, 90)), y=Y),
    prompt("TapEnergy", "Tap for extra energy", arrow((120, 1600, 100, 90)), y=Y),
    prompt("UpgradeEnergy", "Buy more energy per second", action="EnergyIncrementButton",
           caption="BUY", y=Y),
    prompt("TapMusclePower", "Tap for muscle power", arrow((490, 1600, 100, 90)), y=Y),
    prompt("UpgradeMusclePower", "Make the arms workout faster", action="ArmsUpgrade",
           caption="BUY", y=Y),
    prompt("Reenergize", "Low on energy! Give your client a drink", arrow((830, 1600, 100, 90)),
           y=Y),
    prompt("TimeTravelMuscle", "Short of energy? Jump ahead in time!",
           action="TimeTravelTutorialPopUpShow", caption="TRAVEL", y=Y),
])

# ---------- effects and hidden gestures ----------
def rep_meter():
    # Over the repetition bar: a marker that rides the fill, and a "+1 REP"
    # that rises off the bar's end when a repetition is done.
    return node("RepMeter", (340, 670, 400, 40), [
        node("Begin", (-5, 15, 10, 10)),
        node("End", (395, 15, 10, 10)),
        node("Above", (330, -100, 10, 10)),
        node("Marker", (-9, -10, 18, 60), image=img(TEXT, "rounded", 9, blocksInput=False)),
        node("Fliers", (0, 0, 400, 40), [
            label("Rep", (0, 0, 170, 50), "+1 REP", 36, bold=True, color=GOLD, fit=True,
                  active=False),
        ]),
    ])


def cheat_corner():
    # A hidden corner above the top bar, held for the cheat.
    return node("Cheat", (0, 0, 140, 36), button="View")


def add_trivia(gym_node):
    # The trainer's corner on the floor, left of the repetition meter.
    gym_node["children"].append(g["trivia_trainer"]((40, 606, 180, 118)))


g["add_coin_goal"](top, "Energy")
add_trivia(gym)
g["child"](gym, "Trainer")["children"] += g["trainer_badge"]("right")
gym["children"].append(rep_meter())
# On the floor right of the rep bar, below the body parts.
# The coach's corner (with the trivia) opens the clients: only the music's corner.
gym["children"].append(g["music_and_clients_buttons"](music=(744, 600, 128, 120))[1])
# On the floor right of the rep bar and the music; the coach sits left of it.
gym["children"].append(g["daily_reward_button"]((884, 574, 168, 186), muscle=True))
def add_accessories(gym_node):
    # The opener on the mirror, left of the figure; the figure wears what the client wears.
    g["worn_accessories"](next(c for c in gym_node["children"] if c["name"] == "Client"))
    gym_node["children"].append(g["accessories_button"]((80, 370, 168, 120)))


add_accessories(gym)
screen["children"].append(cheat_corner())
screen["children"].append(g["rrv_boost"]())

root = node("MuscleScreen", (0, 0, 1080, 1920), [screen, offer, tutorial, popups, passage,
                                           g["coin_burst"](TEAL)])

g["write"](root, "muscle_screen.json")
