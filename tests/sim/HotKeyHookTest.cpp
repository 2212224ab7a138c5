// The key combination that types "@", seen from the user's side: another
// program's window has the focus, the user presses keys, and that window
// either receives the character or the keys it typed.
#include "app/AtDelivery.h"
#include "options/HiddenCharacters.h"
#include "app/HotKeyHook.h"
#include "support/ProgramFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr BYTE kTwo = '2';
constexpr WPARAM kAt = 0x40;

struct KeyStroke {
    BYTE key;
    bool down;
};

KeyStroke Down(BYTE key) {
    return {key, true};
}
KeyStroke Up(BYTE key) {
    return {key, false};
}

LRESULT HotKeyHookForTest(int code, WPARAM message, KBDLLHOOKSTRUCT* event) {
    return HotKeyHook(code, message, reinterpret_cast<LPARAM>(event));
}

void Type(const std::vector<KeyStroke>& strokes) {
    for (const KeyStroke& s : strokes) s.down ? simdesk::KeyDown(s.key) : simdesk::KeyUp(s.key);
}

int KeyMessages(HWND window, BYTE key, bool down) {
    return simdesk::CountReceived(window, down ? WM_KEYDOWN : WM_KEYUP, key) +
           simdesk::CountReceived(window, down ? WM_SYSKEYDOWN : WM_SYSKEYUP, key);
}

class HotKeyTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(app().InitInstance());
        // Russian, where a [2] that gets through types '"', not '@'.
        editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        editorWindow = simdesk::OpenWindow(editor, "Editor");
        simdesk::Focus(editorWindow);
    }

    int AtsIn(HWND window) { return simdesk::CountReceived(window, WM_CHAR, kAt); }

    simdesk::OtherProgram editor;
    HWND editorWindow = nullptr;
};

TEST_F(HotKeyTest, CombinationsAndWhatTheTargetReceives) {
    struct Case {
        const char* what;
        int mode;
        bool ruOnly;
        DWORD layout;
        std::vector<KeyStroke> strokes;
        int ats;
        int twoDowns;  // key-downs of [2] that reached the window
        int twoUps;
    };
    const DWORD us = simdesk::kLayoutEnglishUs;
    const DWORD ru = simdesk::kLayoutRussian;
    const std::vector<KeyStroke> winShiftTwo = {Down(VK_LWIN), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_LWIN)};
    const std::vector<KeyStroke> altShiftTwo = {Down(VK_MENU), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_MENU)};
    const Case cases[] = {
        {"mode 0: [Left Win]+[Shift]+[2] types @, swallows [2]", 0, false, ru, winShiftTwo, 1, 0, 0},
        {"mode 0: [Right Win] is not the combination", 0, false, ru,
         {Down(VK_RWIN), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_RWIN)}, 0, 1, 1},
        {"mode 0: without [Shift]", 0, false, ru, {Down(VK_LWIN), Down(kTwo), Up(kTwo), Up(VK_LWIN)}, 0, 1, 1},
        {"mode 0: [Alt] is forbidden", 0, false, ru,
         {Down(VK_MENU), Down(VK_LWIN), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_LWIN), Up(VK_MENU)}, 0, 1, 1},
        {"mode 0: [Ctrl] is forbidden", 0, false, ru,
         {Down(VK_CONTROL), Down(VK_LWIN), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_LWIN), Up(VK_CONTROL)}, 0, 1, 1},
        {"mode 0: [Alt] alone does nothing", 0, false, ru, altShiftTwo, 0, 1, 1},
        {"mode 1: [Alt]+[Shift]+[2] types @, swallows [2]", 1, false, ru, altShiftTwo, 1, 0, 0},
        {"mode 1: [Left Win] is forbidden", 1, false, ru,
         {Down(VK_LWIN), Down(VK_MENU), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_MENU), Up(VK_LWIN)}, 0, 1, 1},
        {"mode 1: [AltGr] reports [Ctrl]+[Alt]", 1, false, ru,
         {Down(VK_LCONTROL), Down(VK_RMENU), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_RMENU), Up(VK_LCONTROL)}, 0, 1, 1},
        {"mode 1: the right [Alt] counts as [Alt]", 1, false, ru,
         {Down(VK_RMENU), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_RMENU)}, 1, 0, 0},
        {"mode 1: both [Alt]s held", 1, false, ru,
         {Down(VK_LMENU), Down(VK_RMENU), Down(VK_SHIFT), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_RMENU), Up(VK_LMENU)},
         1, 0, 0},
        {"mode 0: the right [Shift] counts as [Shift]", 0, false, ru,
         {Down(VK_LWIN), Down(VK_RSHIFT), Down(kTwo), Up(kTwo), Up(VK_RSHIFT), Up(VK_LWIN)}, 1, 0, 0},
        {"any mode value but 0 means [Alt]", 7, false, ru, altShiftTwo, 1, 0, 0},
        {"the keypad's 2 is another key", 0, false, ru,
         {Down(VK_LWIN), Down(VK_SHIFT), Down(VK_NUMPAD2), Up(VK_NUMPAD2), Up(VK_SHIFT), Up(VK_LWIN)}, 0, 0, 0},
        {"auto-repeat types one @ per key-down", 0, false, ru,
         {Down(VK_LWIN), Down(VK_SHIFT), Down(kTwo), Down(kTwo), Down(kTwo), Up(kTwo), Up(VK_SHIFT), Up(VK_LWIN)}, 3, 0, 0},
        {"Russian only: a US layout gets the plain key, which types @ itself", 0, true, us, winShiftTwo, 1, 1, 1},
        {"Russian only: a Russian layout gets @", 0, true, ru, winShiftTwo, 1, 0, 0},
        {"no restriction: a Russian layout gets @ too", 0, false, ru, winShiftTwo, 1, 0, 0},
        {"a matching key-up without its key-down is swallowed", 0, false, ru,
         {Down(kTwo), Down(VK_LWIN), Down(VK_SHIFT), Up(kTwo), Up(VK_SHIFT), Up(VK_LWIN)}, 0, 1, 0},
        {"modifiers released before [2]: its key-up passes", 0, false, ru,
         {Down(VK_LWIN), Down(VK_SHIFT), Down(kTwo), Up(VK_SHIFT), Up(VK_LWIN), Up(kTwo)}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND target = simdesk::OpenWindow(editor, c.what);
        simdesk::SetKeyboardLayout(editor.threadId, c.layout);
        simdesk::Focus(target);
        app().hotKeyMode = c.mode;
        app().ruOnly = c.ruOnly;

        Type(c.strokes);

        EXPECT_EQ(AtsIn(target), c.ats);
        EXPECT_EQ(KeyMessages(target, kTwo, true), c.twoDowns);
        EXPECT_EQ(KeyMessages(target, kTwo, false), c.twoUps);
        if (c.twoDowns == 0) {
            // Held [Alt] included: no menu key and no menu bar where [2] was swallowed.
            EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCHAR), 0);
            EXPECT_EQ(simdesk::CountReceived(target, WM_SYSCOMMAND, SC_KEYMENU), 0);
        }
        for (BYTE key : {VK_SHIFT, VK_MENU, VK_CONTROL, VK_LWIN, VK_RWIN, VK_NUMPAD2})
            EXPECT_FALSE(simdesk::IsKeyDown(key)) << "key left down: " << int(key);
        // A swallowed key-up leaves [2] down, as the platform's key state does.
        if (simdesk::IsKeyDown(kTwo)) simdesk::KeyUp(kTwo);
        simdesk::CloseWindow(target);
    }
}

// Records what the hook after the program's sees.
std::vector<KBDLLHOOKSTRUCT> seenByNextHook;
LRESULT CALLBACK RecordingHook(int code, WPARAM message, LPARAM event) {
    if (code == HC_ACTION) seenByNextHook.push_back(*reinterpret_cast<KBDLLHOOKSTRUCT*>(event));
    return CallNextHookEx(nullptr, code, message, event);
}

// The hooks after the program's never see the [2] of a match, in either mode;
// what they see of the program's own input is injected and carries its mark.
TEST(HotKeyChainTest, TheNextHooksSeeNoTwoAndTheProgramsInputMarked) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        simdesk::Reset();
        RestartProgramObject();
        MarkStartedBefore();
        seenByNextHook.clear();
        // Installed first, so called after the program's hook.
        HHOOK recorder = SetWindowsHookExW(WH_KEYBOARD_LL, RecordingHook, GetModuleHandleW(nullptr), 0);
        ASSERT_NE(recorder, nullptr);
        ASSERT_TRUE(TheApp().InitInstance());
        TheApp().hotKeyMode = mode;
        const auto editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
        HWND window = simdesk::OpenWindow(editor);
        simdesk::Focus(window);

        const BYTE modifier = mode == 0 ? VK_LWIN : VK_MENU;
        simdesk::PressKeys({modifier, VK_SHIFT, '2'});

        int marked = 0;
        for (const KBDLLHOOKSTRUCT& event : seenByNextHook) {
            EXPECT_NE(event.vkCode, DWORD{'2'});
            if (event.dwExtraInfo != kOwnInputMark) continue;
            ++marked;
            EXPECT_NE(event.flags & LLKHF_INJECTED, 0u);
        }
        EXPECT_GT(marked, 0);
        EXPECT_EQ(simdesk::CountReceived(window, WM_CHAR, 0x40), 1);

        TheApp().RemoveHooks();
        UnhookWindowsHookEx(recorder);
        simdesk::Reset();
    }
}

TEST_F(HotKeyTest, OwnWindowsDoNotBecomeTheTarget) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = TEXT("VintraTestWindow");
    ASSERT_NE(RegisterClassExW(&windowClass), 0);
    HWND own = CreateWindowExW(0, TEXT("VintraTestWindow"), TEXT("Own"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                               nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(own, nullptr);

    simdesk::Focus(own);
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});

    EXPECT_EQ(app().lastFocus, editorWindow);
    EXPECT_EQ(AtsIn(editorWindow), 1);
    // Under Wine a focus change that another program asks for reaches the
    // hook despite WINEVENT_SKIPOWNPROCESS; the tracker turns it away itself.
    FocusTracker(nullptr, EVENT_OBJECT_FOCUS, own, OBJID_CLIENT, CHILDID_SELF, 0, 0);
    EXPECT_EQ(app().lastFocus, editorWindow);
    DestroyWindow(own);
}

TEST_F(HotKeyTest, ADestroyedTargetLetsKeysPassUntilFocusMoves) {
    simdesk::CloseWindow(editorWindow);
    const auto browser = simdesk::StartOtherProgram("browser");
    HWND addressBox = simdesk::OpenWindow(browser, "Address");

    // The browser's window exists but never got the focus: nothing is typed anywhere.
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(AtsIn(addressBox), 0);

    simdesk::Focus(addressBox);
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(AtsIn(addressBox), 1);
}

TEST_F(HotKeyTest, InstallingTwiceKeepsOneHook) {
    EXPECT_FALSE(app().InstallHooks());
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});
    EXPECT_EQ(AtsIn(editorWindow), 1);
}

TEST_F(HotKeyTest, AfterRemovingTheHooksKeysPassAndFocusIsNotTracked) {
    EXPECT_TRUE(app().RemoveHooks());
    EXPECT_EQ(app().keyboardHook, nullptr);
    EXPECT_EQ(app().focusHook, nullptr);
    const auto browser = simdesk::StartOtherProgram("browser", simdesk::kLayoutRussian);
    HWND addressBox = simdesk::OpenWindow(browser, "Address");
    simdesk::Focus(addressBox);

    simdesk::PressKeys({VK_LWIN, VK_SHIFT, kTwo});

    EXPECT_EQ(app().lastFocus, editorWindow);
    EXPECT_EQ(AtsIn(addressBox), 0);
    EXPECT_EQ(KeyMessages(addressBox, kTwo, true), 1);
    // Unhooking again fails; RemoveHooks still reports success.
    EXPECT_TRUE(app().RemoveHooks());
}

TEST_F(HotKeyTest, FocusTrackerTakesEveryFocusEventAsItComes) {
    const auto browser = simdesk::StartOtherProgram("browser");
    HWND addressBox = simdesk::OpenWindow(browser, "Address");
    simdesk::Focus(addressBox);
    EXPECT_EQ(app().lastFocus, addressBox);
    simdesk::Focus(editorWindow);
    EXPECT_EQ(app().lastFocus, editorWindow);
}

TEST_F(HotKeyTest, BrokenEventsArePassedOn) {
    // A negative code and a missing event structure go straight to the next hook.
    EXPECT_EQ(CallNextHookEx(nullptr, -1, WM_KEYDOWN, 0), 0);
    KBDLLHOOKSTRUCT event = {};
    event.vkCode = kTwo;
    simdesk::KeyDown(VK_LWIN);
    simdesk::KeyDown(VK_SHIFT);
    EXPECT_EQ(HotKeyHookForTest(-1, WM_KEYDOWN, &event), 0);
    EXPECT_EQ(HotKeyHookForTest(HC_ACTION, WM_KEYDOWN, nullptr), 0);
    EXPECT_EQ(HotKeyHookForTest(HC_ACTION, WM_CHAR, &event), 0);
    EXPECT_EQ(AtsIn(editorWindow), 0);
    EXPECT_EQ(HotKeyHookForTest(HC_ACTION, WM_KEYDOWN, &event), 1);
    EXPECT_EQ(AtsIn(editorWindow), 1);
    simdesk::KeyUp(VK_SHIFT);
    simdesk::KeyUp(VK_LWIN);
}

// The set as stored: parsed in any order, written in the table's.
TEST(HiddenCharacterSetTest, ParsingKeepsKnownCharactersOnceAndFormattingUsesTheTableOrder) {
    struct Case {
        const char* what;
        LPCWSTR text;
        const char16_t* canonical;
    };
    const Case cases[] = {
        {"null", nullptr, u""},
        {"empty", TEXT(""), u""},
        {"in order", TEXT("#$&"), u"#$&"},
        {"reversed, all", TEXT("'][`|}{~><&^$#"), u"#$^&<>~{}|`[]'"},
        {"repeats and strangers", TEXT("~x~@2~"), u"~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WString formatted = FormatHiddenCharacters(ParseHiddenCharacters(c.text));
        ASSERT_TRUE(formatted.IsSet()) << "no character is an empty text, not a null one";
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(formatted.Buffer())), c.canonical);
    }
}

// What the hook looks up by virtual key: "@" always, each enabled character
// at its own key and [Shift] state, nothing anywhere else.
TEST(HiddenKeyTableTest, HoldsAtAndExactlyTheEnabledCharacters) {
    struct Case {
        const char* what;
        LPCWSTR enabled;
    };
    const Case cases[] = {{"none", TEXT("")}, {"two on one key", TEXT("~`")}, {"all", TEXT("#$^&<>~{}|`[]'")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HiddenKeyTable table;
        // Whatever an earlier build left must go.
        BuildHiddenKeyTable(ParseHiddenCharacters(TEXT("#$^&<>~{}|`[]'")), table);
        BuildHiddenKeyTable(ParseHiddenCharacters(c.enabled), table);
        HiddenKeyTable expected = {};
        expected.keys[0x32].shifted = u'@';
        for (LPCWSTR at = c.enabled; *at != 0; ++at)
            for (const HiddenCharacter& hidden : kHiddenCharacters)
                if (hidden.character == *at)
                    (hidden.shift ? expected.keys[hidden.virtualKey].shifted : expected.keys[hidden.virtualKey].plain) =
                        hidden.character;
        for (int vk = 0; vk < 256; ++vk) {
            EXPECT_EQ(table.keys[vk].shifted, expected.keys[vk].shifted) << "key " << vk;
            EXPECT_EQ(table.keys[vk].plain, expected.keys[vk].plain) << "key " << vk;
        }
    }
    // The keys the table names are the US layout's.
    const std::pair<WCHAR, BYTE> keys[] = {{u'<', VK_OEM_COMMA}, {u'>', VK_OEM_PERIOD}, {u'~', VK_OEM_3},
                                           {u'{', VK_OEM_4},     {u'}', VK_OEM_6},      {u'|', VK_OEM_5},
                                           {u'`', VK_OEM_3},     {u'[', VK_OEM_4},      {u']', VK_OEM_6},
                                           {u'\'', VK_OEM_7}};
    for (const auto& [character, vk] : keys)
        for (const HiddenCharacter& hidden : kHiddenCharacters)
            if (hidden.character == character) {
                EXPECT_EQ(hidden.virtualKey, vk) << static_cast<char>(character);
            }
}

// A set stored by an earlier run is in force from the start.
TEST_F(ProgramTest, StoredCharactersWorkFromTheStart) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, TEXT("Software\\Ostrelix\\Vintra\\Options\\Common"), 0, nullptr, 0,
                              KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const WCHAR stored[] = TEXT("`x`");
    ASSERT_EQ(RegSetValueExW(key, TEXT("Chars"), 0, REG_SZ, reinterpret_cast<const BYTE*>(stored), sizeof(stored)),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_TRUE(app().InitInstance());
    const auto editor = simdesk::StartOtherProgram("editor", simdesk::kLayoutRussian);
    HWND window = simdesk::OpenWindow(editor);
    simdesk::Focus(window);

    simdesk::PressKeys({VK_LWIN, VK_OEM_3});
    simdesk::PressKeys({VK_LWIN, VK_SHIFT, VK_OEM_3});

    EXPECT_EQ(simdesk::CountReceived(window, WM_CHAR, u'`'), 1);
    EXPECT_EQ(simdesk::CountReceived(window, WM_CHAR, u'~'), 0) << "\"~\" is off";
    EXPECT_EQ(KeyMessages(window, VK_OEM_3, true), 1) << "its key passed";
}

}  // namespace
