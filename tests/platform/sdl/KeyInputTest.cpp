// The window's keys from SDL's codes: one press per press, letters free of
// the desktop's shortcuts, '?' however the layout reports it, F2 left free.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdl/KeyInput.hpp"

namespace {

using Platform::DesktopKey;

struct KeyRow {
    const char* name;
    int keycode;
    int modifiers;
    bool repeat;
    // Empty when the window has no use for the press, which a row must state just as plainly as a
    // key.
    std::optional<DesktopKey> key;
};

class FromSdl : public ::testing::TestWithParam<KeyRow> {};

// One call for each row with nothing kept between them, so the rows can stand in any order.
TEST_P(FromSdl, GivesTheRowsKey) {
    const KeyRow& row = GetParam();
    EXPECT_EQ(Platform::DesktopKeyFromSdl(row.keycode, row.modifiers, row.repeat), row.key);
}

// Many rows are pairs that differ in one thing. Space counts when pressed but not when held. Ctrl
// takes S away yet turns Q into Quit, while Q alone does nothing. The slash needs Shift to mean
// help, unless SDL reports the question mark itself. Digits end at 4, and the keypad's 4 equals
// the one in the top row. The first field becomes part of the test's name through the lambda at
// the end, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, FromSdl,
    ::testing::Values(KeyRow{"Space", SDLK_SPACE, KMOD_NONE, false, DesktopKey::Space},
                      KeyRow{"SpaceHeld", SDLK_SPACE, KMOD_NONE, true, std::nullopt},
                      KeyRow{"One", SDLK_1, KMOD_NONE, false, DesktopKey::Digit1},
                      KeyRow{"KeypadFour", SDLK_KP_4, KMOD_NUM, false, DesktopKey::Digit4},
                      KeyRow{"Five", SDLK_5, KMOD_NONE, false, std::nullopt},
                      KeyRow{"D", SDLK_d, KMOD_NONE, false, DesktopKey::D},
                      KeyRow{"ShiftE", SDLK_e, KMOD_LSHIFT, false, DesktopKey::E},
                      KeyRow{"CtrlS", SDLK_s, KMOD_LCTRL, false, std::nullopt},
                      KeyRow{"AltD", SDLK_d, KMOD_LALT, false, std::nullopt},
                      KeyRow{"Escape", SDLK_ESCAPE, KMOD_NONE, false, DesktopKey::Escape},
                      KeyRow{"Back", SDLK_AC_BACK, KMOD_NONE, false, DesktopKey::Escape},
                      KeyRow{"F1", SDLK_F1, KMOD_NONE, false, DesktopKey::Help},
                      KeyRow{"Question", SDLK_QUESTION, KMOD_LSHIFT, false, DesktopKey::Help},
                      KeyRow{"ShiftSlash", SDLK_SLASH, KMOD_RSHIFT, false, DesktopKey::Help},
                      KeyRow{"Slash", SDLK_SLASH, KMOD_NONE, false, std::nullopt},
                      KeyRow{"F2", SDLK_F2, KMOD_NONE, false, std::nullopt},
                      KeyRow{"F11", SDLK_F11, KMOD_NONE, false, DesktopKey::FullScreen},
                      KeyRow{"CtrlQ", SDLK_q, KMOD_LCTRL, false, DesktopKey::Quit},
                      KeyRow{"CmdQ", SDLK_q, KMOD_LGUI, false, DesktopKey::Quit},
                      KeyRow{"Q", SDLK_q, KMOD_NONE, false, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
