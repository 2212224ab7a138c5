// How "@" reaches the target, and what the rest of the system sees of the
// combination: a target in the foreground gets it through the input queue
// (windows that read only that queue drop a posted character), one behind a
// window of the program's gets it posted; the swallowed [2] leaves the
// release of [Alt] or [Left Win] nothing to open and [Alt]+[Shift] nothing
// to switch.
#include "app/AtDelivery.h"
#include "simdesk/Desktop.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <string>
#include <vector>

namespace {

constexpr WPARAM kAt = 0x40;
constexpr BYTE kTwo = '2';

struct KeyStroke {
    BYTE key;
    bool down;
};

void Type(const std::vector<KeyStroke>& strokes) {
    for (const KeyStroke& s : strokes) s.down ? simdesk::KeyDown(s.key) : simdesk::KeyUp(s.key);
}

// The modifier and [Shift] in either order, [2], released in reverse.
std::vector<KeyStroke> Combination(BYTE modifier, bool shiftFirst) {
    const BYTE first = shiftFirst ? VK_SHIFT : modifier;
    const BYTE second = shiftFirst ? modifier : VK_SHIFT;
    return {{first, true}, {second, true}, {kTwo, true}, {kTwo, false}, {second, false}, {first, false}};
}

int Count(HWND window, UINT message, WPARAM wParam) {
    return simdesk::CountReceived(window, message, wParam);
}

// "@" came through the input queue: its VK_PACKET key-down is there.
int TypedAts(HWND window) {
    const std::vector<MSG>& received = simdesk::ReceivedMessages(window);
    int typed = 0;
    for (std::size_t i = 1; i < received.size(); ++i) {
        const MSG& m = received[i];
        const MSG& before = received[i - 1];
        if (m.message == WM_CHAR && m.wParam == kAt && before.message == WM_KEYDOWN && before.wParam == VK_PACKET)
            ++typed;
    }
    return typed;
}

class AtDeliveryStory : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(app().InitInstance());
        // Russian: a [2] that got through would type '"'.
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
    }

    HWND Open(simdesk::WindowKind kind) {
        HWND window = simdesk::OpenWindow(editor, "Editor", kind);
        simdesk::Focus(window);
        return window;
    }

    simdesk::OtherProgram editor;
};

TEST_F(AtDeliveryStory, EachPathGivesOneAtAndNothingElse) {
    struct Case {
        const char* what;
        int mode;
        simdesk::WindowKind kind;
        bool behindProgramWindow;
        int ats;    // WM_CHAR '@' at the window
        int typed;  // of them, typed through the input queue
    };
    using simdesk::WindowKind;
    const Case cases[] = {
        {"mode 0: a classic window in the foreground", 0, WindowKind::Classic, false, 1, 1},
        {"mode 1: a classic window in the foreground", 1, WindowKind::Classic, false, 1, 1},
        {"mode 0: a window that reads only the input queue", 0, WindowKind::InputQueueOnly, false, 1, 1},
        {"mode 1: a window that reads only the input queue", 1, WindowKind::InputQueueOnly, false, 1, 1},
        {"mode 0: a classic window behind the program's main window", 0, WindowKind::Classic, true, 1, 0},
        {"mode 1: a classic window behind the program's main window", 1, WindowKind::Classic, true, 1, 0},
        // Its text comes only from the queue, which belongs to the program's
        // window in front: nothing can reach it there.
        {"mode 0: an input-queue window behind the program's window gets nothing", 0, WindowKind::InputQueueOnly,
         true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().hotKeyMode = c.mode;
        HWND target = Open(c.kind);
        if (c.behindProgramWindow) {
            ShowWindow(app().MainWindowHandle(), SW_SHOWNORMAL);
            simdesk::Focus(app().MainWindowHandle());
            ASSERT_EQ(GetForegroundWindow(), app().MainWindowHandle());
        }
        const int switchesBefore = simdesk::LanguageSwitches();

        Type(Combination(c.mode == 0 ? VK_LWIN : VK_MENU, false));

        EXPECT_EQ(app().lastFocus, target);
        EXPECT_EQ(Count(target, WM_CHAR, kAt), c.ats);
        EXPECT_EQ(TypedAts(target), c.typed);
        EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCHAR), 0) << "a menu key";
        EXPECT_EQ(Count(target, WM_KEYDOWN, kTwo) + Count(target, WM_SYSKEYDOWN, kTwo), 0);
        EXPECT_EQ(Count(target, WM_KEYUP, kTwo) + Count(target, WM_SYSKEYUP, kTwo), 0);
        EXPECT_EQ(Count(target, WM_SYSCOMMAND, SC_KEYMENU), 0) << "the menu bar came up";
        EXPECT_EQ(simdesk::LanguageSwitches(), switchesBefore);
        for (int key : {VK_MENU, VK_LWIN, VK_SHIFT, int{kNeutralKey}})
            EXPECT_FALSE(simdesk::IsKeyDown(static_cast<BYTE>(key))) << "key left down: " << key;
        if (simdesk::IsKeyDown(kTwo)) simdesk::KeyUp(kTwo);
        simdesk::CloseWindow(target);
    }
}

// With [Alt] held the character still comes as WM_CHAR, for each press of an
// auto-repeating [2], and [Alt] is down again for the user to release.
TEST_F(AtDeliveryStory, AltModeTypesPlainCharactersAndGivesAltBack) {
    app().hotKeyMode = 1;
    HWND target = Open(simdesk::WindowKind::InputQueueOnly);

    simdesk::KeyDown(VK_MENU);
    simdesk::KeyDown(VK_SHIFT);
    for (int i = 0; i < 3; ++i) simdesk::KeyDown(kTwo);
    const bool altStillDown = simdesk::IsKeyDown(VK_MENU);
    simdesk::KeyUp(kTwo);
    simdesk::KeyUp(VK_SHIFT);
    simdesk::KeyUp(VK_MENU);

    EXPECT_EQ(Count(target, WM_CHAR, kAt), 3);
    EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCHAR), 0);
    EXPECT_TRUE(altStillDown);
    EXPECT_EQ(Count(target, WM_SYSCOMMAND, SC_KEYMENU), 0);
    EXPECT_EQ(simdesk::LanguageSwitches(), 0);
    EXPECT_EQ(simdesk::KeyboardHookCount(), 1);
}

// The release of the modifier finds a key since it went down, in either order
// of the modifier and [Shift], whichever path "@" took.
TEST_F(AtDeliveryStory, TheReleaseOpensNothingAndSwitchesNothing) {
    struct Case {
        const char* what;
        int mode;
        bool shiftFirst;
        bool behindProgramWindow;
    };
    const Case cases[] = {
        {"mode 0, [Left Win] first", 0, false, false},
        {"mode 0, [Shift] first", 0, true, false},
        {"mode 0, [Shift] first, posted", 0, true, true},
        {"mode 1, [Alt] first", 1, false, false},
        {"mode 1, [Shift] first", 1, true, false},
        {"mode 1, [Shift] first, posted", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().hotKeyMode = c.mode;
        HWND target = Open(simdesk::WindowKind::Classic);
        if (c.behindProgramWindow) {
            ShowWindow(app().MainWindowHandle(), SW_SHOWNORMAL);
            simdesk::Focus(app().MainWindowHandle());
        }
        const int startMenus = simdesk::StartMenuOpenings();
        const int switches = simdesk::LanguageSwitches();

        Type(Combination(c.mode == 0 ? VK_LWIN : VK_MENU, c.shiftFirst));

        EXPECT_EQ(Count(target, WM_CHAR, kAt), 1);
        EXPECT_EQ(simdesk::StartMenuOpenings(), startMenus);
        EXPECT_EQ(simdesk::LanguageSwitches(), switches);
        EXPECT_EQ(Count(target, WM_SYSCOMMAND, SC_KEYMENU), 0);
        simdesk::CloseWindow(target);
    }
}

// What the tests above would catch: the system does open and switch on a
// lone modifier, and a swallowed key does not count as one between.
TEST_F(AtDeliveryStory, TheSystemActsOnALoneModifier) {
    HWND target = Open(simdesk::WindowKind::Classic);
    simdesk::PressKeys({VK_MENU});
    EXPECT_EQ(Count(target, WM_SYSCOMMAND, SC_KEYMENU), 1) << "a lone [Alt] tap activates the menu bar";
    simdesk::PressKeys({VK_LWIN});
    EXPECT_EQ(simdesk::StartMenuOpenings(), 1) << "a lone [Left Win] opens the Start menu";
    simdesk::PressKeys({VK_MENU, VK_SHIFT});
    EXPECT_EQ(simdesk::LanguageSwitches(), 1) << "a lone [Alt]+[Shift] switches the language";
    EXPECT_EQ(GetKeyboardLayout(editor.threadId), reinterpret_cast<HKL>(static_cast<std::uintptr_t>(simdesk::kLayoutEnglishUs)));

    // The program's hooks gone, a [2] pressed between is a key like any other.
    app().RemoveHooks();
    simdesk::PressKeys({VK_MENU, VK_SHIFT, kTwo});
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(simdesk::LanguageSwitches(), 1);
    EXPECT_EQ(simdesk::StartMenuOpenings(), 1);
    EXPECT_EQ(Count(target, WM_SYSCOMMAND, SC_KEYMENU), 1);
}

// Only "Ru" decides with the target's layout: in the foreground as before.
TEST_F(AtDeliveryStory, RussianOnlyStillDecides) {
    app().ruOnly = true;
    HWND target = Open(simdesk::WindowKind::InputQueueOnly);
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(TypedAts(target), 1);

    simdesk::SetKeyboardLayout(editor.threadId, simdesk::kLayoutEnglishUs);
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(TypedAts(target), 1);
    EXPECT_EQ(Count(target, WM_KEYDOWN, kTwo), 1) << "the [2] passes to a US layout";
    EXPECT_EQ(Count(target, WM_CHAR, kAt), 2) << "where it types '@' itself";
}

}  // namespace
