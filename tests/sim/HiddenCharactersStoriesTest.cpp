// The characters the Russian layout hides, seen from the user's side: each
// enabled one reaches the window of another program as "@" does, once per
// key-down, by the same two paths; one that is off, or a target whose layout
// is not Russian with "Ru" on, gets the user's keys unchanged. The boxes of
// the page "Символы" turn them on and off while the settings are open.
#include "app/AtDelivery.h"
#include "app/ProgramEntry.h"
#include "options/HiddenCharacters.h"
#include "simdesk/Desktop.h"
#include "simdesk/Storage.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <string>
#include <vector>

namespace {

HiddenCharacterSet Enabled(LPCWSTR characters) {
    return ParseHiddenCharacters(characters);
}

int KeyMessages(HWND window, BYTE key) {
    return simdesk::CountReceived(window, WM_KEYDOWN, key) + simdesk::CountReceived(window, WM_SYSKEYDOWN, key) +
           simdesk::CountReceived(window, WM_KEYUP, key) + simdesk::CountReceived(window, WM_SYSKEYUP, key);
}

// The characters the window received, in order.
std::u16string Characters(HWND window) {
    std::u16string text;
    for (const MSG& m : simdesk::ReceivedMessages(window))
        if (m.message == WM_CHAR) text += static_cast<char16_t>(m.wParam);
    return text;
}

// Characters that came through the input queue: a VK_PACKET key-down first.
int Typed(HWND window) {
    const std::vector<MSG>& received = simdesk::ReceivedMessages(window);
    int typed = 0;
    for (std::size_t i = 1; i < received.size(); ++i)
        if (received[i].message == WM_CHAR && received[i - 1].message == WM_KEYDOWN &&
            received[i - 1].wParam == VK_PACKET)
            ++typed;
    return typed;
}

class HiddenCharactersStory : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(app().InitInstance());
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
    }

    void Enable(HiddenCharacterSet set) {
        app().chars.SetValue(set);
        app().RefreshHookCopies();
    }

    HWND Open(simdesk::WindowKind kind, bool behindProgramWindow) {
        HWND window = simdesk::OpenWindow(editor, "Editor", kind);
        simdesk::Focus(window);
        if (behindProgramWindow) {
            ShowWindow(app().MainWindowHandle(), SW_SHOWNORMAL);
            simdesk::Focus(app().MainWindowHandle());
        }
        return window;
    }

    // The modifier, [Shift] when the character needs it, the key `presses`
    // times (auto-repeat), then everything released in reverse.
    void Press(int mode, const HiddenCharacter& c, int presses = 1) {
        const BYTE modifier = mode == 0 ? VK_LWIN : VK_MENU;
        simdesk::KeyDown(modifier);
        if (c.shift) simdesk::KeyDown(VK_SHIFT);
        for (int i = 0; i < presses; ++i) simdesk::KeyDown(c.virtualKey);
        simdesk::KeyUp(c.virtualKey);
        if (c.shift) simdesk::KeyUp(VK_SHIFT);
        simdesk::KeyUp(modifier);
    }

    simdesk::OtherProgram editor;
};

TEST_F(HiddenCharactersStory, EachEnabledCharacterReachesTheTargetOncePerKeyDown) {
    struct Path {
        const char* what;
        int mode;
        simdesk::WindowKind kind;
        bool behindProgramWindow;
    };
    using simdesk::WindowKind;
    const Path paths[] = {
        {"mode 0, typed into a window that reads only the input queue", 0, WindowKind::InputQueueOnly, false},
        {"mode 1, typed into a window that reads only the input queue", 1, WindowKind::InputQueueOnly, false},
        {"mode 0, posted to a window behind the program's", 0, WindowKind::Classic, true},
        {"mode 1, posted to a window behind the program's", 1, WindowKind::Classic, true},
    };
    Enable(Enabled(TEXT("#$^&<>~{}|`[]'")));
    for (const Path& path : paths) {
        app().hotKeyMode = path.mode;
        for (const HiddenCharacter& c : kHiddenCharacters) {
            SCOPED_TRACE(std::string(path.what) + ": " + static_cast<char>(c.character));
            HWND target = Open(path.kind, path.behindProgramWindow);
            const int startMenus = simdesk::StartMenuOpenings();
            const int switches = simdesk::LanguageSwitches();

            Press(path.mode, c, 2);

            EXPECT_EQ(Characters(target), std::u16string(2, static_cast<char16_t>(c.character)));
            EXPECT_EQ(Typed(target), path.behindProgramWindow ? 0 : 2);
            EXPECT_EQ(KeyMessages(target, c.virtualKey), 0) << "the key reached the window";
            EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCHAR), 0);
            EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCOMMAND, SC_KEYMENU), 0) << "the menu bar came up";
            EXPECT_EQ(simdesk::StartMenuOpenings(), startMenus);
            EXPECT_EQ(simdesk::LanguageSwitches(), switches);
            for (int key : {VK_MENU, VK_LWIN, VK_SHIFT, int{kNeutralKey}})
                EXPECT_FALSE(simdesk::IsKeyDown(static_cast<BYTE>(key))) << "key left down: " << key;
            simdesk::CloseWindow(target);
        }
    }
}

// Keys that type nothing of the program's reach the window as the user typed
// them, and the layout makes of them what it always does.
TEST_F(HiddenCharactersStory, KeysOfCharactersThatAreOffPassUnchanged) {
    struct Case {
        const char* what;
        LPCWSTR enabled;
        bool ruOnly;
        DWORD layout;
    };
    const Case cases[] = {
        {"nothing enabled: the program behaves as with \"@\" alone", TEXT(""), false, simdesk::kLayoutRussian},
        // Every character but the one pressed is enabled: its neighbour on
        // the same key ("~" and "`") takes nothing of it.
        {"everything else enabled", nullptr, false, simdesk::kLayoutRussian},
        {"\"Ru\" and a US layout", TEXT("#$^&<>~{}|`[]'"), true, simdesk::kLayoutEnglishUs},
    };
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            // Through the options: the refresh below copies them.
            app().hotKey2.SetValue(mode);
            app().ru.SetValue(c.ruOnly);
            simdesk::SetKeyboardLayout(editor.threadId, c.layout);
            for (int i = 0; i < kHiddenCharacterCount; ++i) {
                const HiddenCharacter& hidden = kHiddenCharacters[i];
                SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode) + ": " +
                             static_cast<char>(hidden.character));
                const HiddenCharacterSet all = (HiddenCharacterSet{1} << kHiddenCharacterCount) - 1;
                Enable(c.enabled != nullptr ? Enabled(c.enabled) : all & ~(HiddenCharacterSet{1} << i));
                HWND target = Open(simdesk::WindowKind::Classic, false);

                Press(mode, hidden);

                EXPECT_EQ(KeyMessages(target, hidden.virtualKey), 2) << "its key-down and key-up";
                EXPECT_EQ(Typed(target), 0);
                if (c.layout == simdesk::kLayoutEnglishUs) {
                    // The US layout types the character itself; [Alt] makes
                    // it a menu key.
                    const UINT message = mode == 0 ? WM_CHAR : WM_SYSCHAR;
                    EXPECT_EQ(simdesk::CountReceived(target, message, hidden.character), 1);
                } else {
                    EXPECT_EQ(simdesk::CountReceived(target, WM_CHAR, hidden.character), 0);
                }
                simdesk::CloseWindow(target);
            }
        }
    }
}

// The hook works from the copies RefreshHookCopies makes: an option changed
// and not yet confirmed changes nothing.
TEST_F(HiddenCharactersStory, TheHookFollowsTheSetOnlyOnceRefreshed) {
    const HiddenCharacter& hash = kHiddenCharacters[0];
    HWND target = Open(simdesk::WindowKind::InputQueueOnly, false);

    app().chars.SetValue(Enabled(TEXT("#")));
    Press(0, hash);
    EXPECT_EQ(simdesk::CountReceived(target, WM_CHAR, u'#'), 0);

    app().RefreshHookCopies();
    Press(0, hash);
    EXPECT_EQ(simdesk::CountReceived(target, WM_CHAR, u'#'), 1);

    app().chars.SetValue(0);
    app().RefreshHookCopies();
    Press(0, hash);
    EXPECT_EQ(simdesk::CountReceived(target, WM_CHAR, u'#'), 1);
    EXPECT_EQ(KeyMessages(target, hash.virtualKey), 4) << "both presses while off passed";
}

// The page "Символы" with the program's own loop: a box turns its character
// on for the hook at once, so it can be tried in another program while the
// settings are open; Cancel takes it back, OK keeps and stores it.
class CharactersPageStory : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        editorWindow = simdesk::OpenWindow(editor, "Editor", simdesk::WindowKind::InputQueueOnly);
    }

    static HWND MainWindow() { return simdesk::FindWindowByTitle("Vintra Light"); }
    static HWND Settings() { return simdesk::FindWindowByTitle("Настройки"); }

    // From the main window's button, on the page "Символы", the box of "#"
    // clicked.
    static void OpenAndTickTheHash() {
        simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), "Настройки...")); });
        simdesk::Then([] {
            ASSERT_TRUE(simdesk::ClickTab(Settings(), 1002, "Символы"));
            ASSERT_TRUE(simdesk::Click(Settings(), "#   [Shift] + [3]"));
        });
    }

    // [Left Win]+[Shift]+[3] typed into the editor; the "#"s it has then.
    void TryTheHash(std::vector<int>& hashes) {
        simdesk::Then([this, &hashes] {
            simdesk::Focus(editorWindow);
            simdesk::PressKeys({VK_LWIN, VK_SHIFT, '3'});
            hashes.push_back(simdesk::CountReceived(editorWindow, WM_CHAR, u'#'));
        });
    }

    static void Press(const char* button) {
        simdesk::Then([button] {
            SetForegroundWindow(Settings());
            ASSERT_TRUE(simdesk::Click(Settings(), button));
        });
    }

    simdesk::OtherProgram editor;
    HWND editorWindow = nullptr;
};

TEST_F(CharactersPageStory, TheHookFollowsTheBoxAtOnceCancelTakesItBackOkKeepsIt) {
    std::vector<int> hashes;
    bool threeKeysPassed = false;
    OpenAndTickTheHash();
    TryTheHash(hashes);  // while the settings are open: "#"
    Press("Cancel");
    TryTheHash(hashes);  // cancelled: the keys pass
    simdesk::Then([&] { threeKeysPassed = KeyMessages(editorWindow, '3') == 2; });
    OpenAndTickTheHash();
    Press("OK");
    TryTheHash(hashes);  // kept: "#"
    simdesk::Then([] { ASSERT_TRUE(simdesk::Click(MainWindow(), IDCANCEL)); });
    simdesk::Then([] { simdesk::AnswerMessageBox(IDOK); });

    EXPECT_EQ(RunProgram(app()), kExitNormal);

    EXPECT_EQ(hashes, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(threeKeysPassed) << "the cancelled [3] reached the editor, down and up";
    DWORD type = 0;
    std::vector<BYTE> stored;
    ASSERT_TRUE(simdesk::GetRegistryValue(u"Software\\Ostrelix\\Vintra\\Options\\Common", u"Chars", type, stored));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored, (std::vector<BYTE>{'#', 0, 0, 0})) << "\"#\" and its NUL";
}

}  // namespace
