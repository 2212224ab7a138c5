// "Настройки": the tabs and pages, the six options shown in the controls of
// the three pages and changed by them, and what OK and the ways of cancelling do
// with the values. Acts from a timer while the dialog's own loop runs, so the
// same suite judges the simulated desktop and the platform.
#include "common/ModalScript.h"
#include "common/OptionRecorders.h"
#include "options/SettingsDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The six options the dialog edits.
struct Values {
    int hotKey2;
    bool ru;
    bool autostart;
    int startMinimize;
    bool minimizeToTray;
    HiddenCharacterSet chars;

    bool operator==(const Values&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Values& v) {
    return out << "{HotKey2 " << v.hotKey2 << ", Ru " << v.ru << ", autostart " << v.autostart << ", StartMinimize "
               << v.startMinimize << ", MinimizeToTray " << v.minimizeToTray << ", Chars \""
               << Narrow(FormatHiddenCharacters(v.chars)) << "\"}";
}

Values Current() {
    InserterApp& app = TheApp();
    return Values{app.hotKey2.GetValue(), app.ru.GetValue(), app.autostart.GetValue(), app.startMinimize.GetValue(),
                  app.minimizeToTray.GetValue(), app.chars.GetValue()};
}

// What a freshly constructed application object holds before any load.
const Values fresh{0, false, true, 2, true, 0};

HiddenCharacterSet Chars(LPCWSTR text) {
    return ParseHiddenCharacters(text);
}

// The box of a character on the page "Символы".
int BoxOf(WCHAR character) {
    for (int i = 0; i < kHiddenCharacterCount; ++i)
        if (kHiddenCharacters[i].character == character) return CharactersPage::firstBoxControl + i;
    ADD_FAILURE() << "no box for " << static_cast<int>(character);
    return 0;
}

std::u16string TabText(HWND tabs, int index) {
    WCHAR buffer[64] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return Text(buffer);
}

std::u16string WindowText(HWND window) {
    WCHAR buffer[256] = {};
    GetWindowTextW(window, buffer, 256);
    return Text(buffer);
}

// The page's own state, whether or not the dialog around it is on the
// screen yet: a modal dialog appears once its loop first runs out of
// messages, which may be after the first step.
bool Shown(HWND page) {
    return (GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT ScreenRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new application object, as in a new process of the program.
        std::destroy_at(&theApp);
        std::construct_at(&theApp);
        UseProgramModule();
        InitCommonControls();
    }

    static HWND Tabs(SettingsDialog& dialog) { return GetDlgItem(dialog.Handle(), SettingsDialog::tabControlId); }
    static HWND Program(SettingsDialog& dialog) { return dialog.programPage.Handle(); }
    static HWND General(SettingsDialog& dialog) { return dialog.generalPage.Handle(); }
    static HWND Characters(SettingsDialog& dialog) { return dialog.charactersPage.Handle(); }
    static HWND PageOf(SettingsDialog& dialog, int tab) {
        if (tab == SettingsDialog::programTab) return Program(dialog);
        return tab == SettingsDialog::generalTab ? General(dialog) : Characters(dialog);
    }
    // The tab control tells the dialog as it does when the user picks a tab.
    static void ChooseTab(SettingsDialog& dialog, int tab) {
        SendMessageW(Tabs(dialog), TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
    }
    static void Click(HWND page, int id) { SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0); }
    static UINT Check(HWND page, int id) { return IsDlgButtonChecked(page, id); }
};

TEST_F(SettingsDialogTest, OpensOnTheProgramPageShowingTheOptions) {
    ASSERT_EQ(Current(), fresh);
    SettingsDialog dialog(TheApp().SettingsOptions());
    HICON smallIcon = nullptr;
    const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {[&] {
        EXPECT_EQ(WindowText(dialog.Handle()), u"Настройки");
        HWND tabs = Tabs(dialog);
        EXPECT_EQ(dialog.tabControl, tabs);
        ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
        EXPECT_EQ(TabText(tabs, 0), u"Программа");
        EXPECT_EQ(TabText(tabs, 1), u"Общие");
        EXPECT_EQ(TabText(tabs, 2), u"Символы");
        EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
        EXPECT_TRUE(Shown(Program(dialog)));
        EXPECT_FALSE(Shown(General(dialog)));
        EXPECT_FALSE(Shown(Characters(dialog)));

        struct Shown {
            const char* what;
            HWND page;
            int id;
            UINT check;
        };
        const Shown shown[] = {
            {"HotKey2 0: [Win]", Program(dialog), ProgramPage::hotKeyControl, BST_CHECKED},
            {"HotKey2 0: not [Alt]", Program(dialog), ProgramPage::hotKeyAltControl, BST_UNCHECKED},
            {"Ru", Program(dialog), ProgramPage::russianOnlyControl, BST_UNCHECKED},
            {"autostart", General(dialog), GeneralPage::autostartControl, BST_CHECKED},
            {"StartMinimize 2", General(dialog), GeneralPage::startMinimizeControl, BST_INDETERMINATE},
            {"MinimizeToTray", General(dialog), GeneralPage::minimizeToTrayControl, BST_CHECKED},
        };
        for (const Shown& s : shown) EXPECT_EQ(Check(s.page, s.id), s.check) << s.what;
        for (int i = 0; i < kHiddenCharacterCount; ++i)
            EXPECT_EQ(Check(Characters(dialog), CharactersPage::firstBoxControl + i), BST_UNCHECKED) << i;
        EXPECT_EQ(dialog.bindings.Count(), 6);

        smallIcon = reinterpret_cast<HICON>(SendMessageW(dialog.Handle(), WM_GETICON, ICON_SMALL, 0));
        EXPECT_NE(smallIcon, nullptr);
        SendMessageW(GetDlgItem(dialog.Handle(), IDCANCEL), BM_CLICK, 0, 0);
    }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Current(), fresh);
    ASSERT_NE(smallIcon, nullptr);
    EXPECT_FALSE(DestroyIcon(smallIcon)) << "the dialog destroyed its icon";
}

TEST_F(SettingsDialogTest, ThePagesLieInsideTheTabControlBelowItsTabsAndUnderTheButtons) {
    SettingsDialog dialog(TheApp().SettingsOptions());
    ModalScript::Run(dialog, SettingsDialog::templateId, {[&] {
        HWND tabs = Tabs(dialog);
        const RECT control = ScreenRect(tabs);
        RECT firstTab = {};
        ASSERT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstTab)));
        MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&firstTab), 2);
        for (HWND page : {Program(dialog), General(dialog), Characters(dialog)}) {
            EXPECT_EQ(GetParent(page), dialog.Handle());
            const RECT area = ScreenRect(page);
            EXPECT_GE(area.left, control.left);
            EXPECT_GE(area.top, firstTab.bottom) << "below the tabs";
            EXPECT_LE(area.right, control.right);
            EXPECT_LE(area.bottom, control.bottom);
            EXPECT_GT(area.right - area.left, 0);
            EXPECT_GT(area.bottom - area.top, 0);
        }
        const RECT program = ScreenRect(Program(dialog));
        for (HWND other : {General(dialog), Characters(dialog)}) {
            const RECT area = ScreenRect(other);
            EXPECT_TRUE(program.left == area.left && program.top == area.top && program.right == area.right &&
                        program.bottom == area.bottom);
        }

        // Top to bottom: the buttons, the pages, the tab control.
        HWND top = GetWindow(dialog.Handle(), GW_CHILD);
        HWND second = GetWindow(top, GW_HWNDNEXT);
        EXPECT_TRUE((top == GetDlgItem(dialog.Handle(), IDOK) && second == GetDlgItem(dialog.Handle(), IDCANCEL)) ||
                    (top == GetDlgItem(dialog.Handle(), IDCANCEL) && second == GetDlgItem(dialog.Handle(), IDOK)));
        EXPECT_EQ(GetWindow(tabs, GW_HWNDNEXT), nullptr) << "the tab control is at the bottom";
        SendMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    }});
}

// Control parents, so that Tab reaches their controls from the dialog, with
// the tab control's themed background.
TEST_F(SettingsDialogTest, ThePagesAreThemedControlParents) {
    SettingsDialog dialog(TheApp().SettingsOptions());
    ModalScript::Run(dialog, SettingsDialog::templateId, {[&] {
        for (HWND page : {Program(dialog), General(dialog), Characters(dialog)}) {
            EXPECT_NE(GetWindowLongW(page, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);
            EXPECT_TRUE(IsThemeDialogTextureEnabled(page));
        }
        EXPECT_NE(GetWindowLongW(Tabs(dialog), GWL_STYLE) & WS_TABSTOP, 0);
        SendMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
    }});
}

TEST_F(SettingsDialogTest, ChoosingATabShowsItsPageAndHidesTheOther) {
    SettingsDialog dialog(TheApp().SettingsOptions());
    ModalScript::Run(dialog, SettingsDialog::templateId, {
        [&] { ChooseTab(dialog, SettingsDialog::generalTab); },
        [&] {
            EXPECT_EQ(SendMessageW(Tabs(dialog), TCM_GETCURSEL, 0, 0), 1);
            EXPECT_TRUE(Shown(General(dialog)));
            EXPECT_FALSE(Shown(Program(dialog)));
            ChooseTab(dialog, SettingsDialog::programTab);
        },
        [&] {
            EXPECT_TRUE(Shown(Program(dialog)));
            EXPECT_FALSE(Shown(General(dialog)));
            ChooseTab(dialog, SettingsDialog::charactersTab);
        },
        [&] {
            EXPECT_TRUE(Shown(Characters(dialog)));
            EXPECT_FALSE(Shown(Program(dialog)));
            EXPECT_FALSE(Shown(General(dialog)));
            ChooseTab(dialog, SettingsDialog::programTab);
        },
        [&] {
            EXPECT_TRUE(Shown(Program(dialog)));
            EXPECT_FALSE(Shown(Characters(dialog)));
            // Without a current tab there is no page to hide or show.
            SendMessageW(Tabs(dialog), TCM_DELETEALLITEMS, 0, 0);
            ASSERT_EQ(SendMessageW(Tabs(dialog), TCM_GETCURSEL, 0, 0), -1);
            for (int code : {TCN_SELCHANGING, TCN_SELCHANGE}) {
                NMHDR header = {};
                header.hwndFrom = Tabs(dialog);
                header.idFrom = SettingsDialog::tabControlId;
                header.code = static_cast<UINT>(code);
                SendMessageW(dialog.Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
            }
            EXPECT_TRUE(Shown(Program(dialog)));
            EXPECT_FALSE(Shown(General(dialog)));
            SendMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
        },
    });
}

// Identifiers 1004 and 1005 are on both pages: each control changes its own
// option and no other, at once, and Cancel takes the change back.
TEST_F(SettingsDialogTest, EachControlChangesOnlyItsOwnOption) {
    struct Case {
        const char* what;
        int tab;
        int id;
        std::function<void(Values&)> change;
    };
    const Case cases[] = {
        {"[Alt]", SettingsDialog::programTab, ProgramPage::hotKeyAltControl, [](Values& v) { v.hotKey2 = 1; }},
        {"[Win], already set: StartMinimize on the other page's 1004 stays", SettingsDialog::programTab,
         ProgramPage::hotKeyControl, [](Values&) {}},
        {"Ru", SettingsDialog::programTab, ProgramPage::russianOnlyControl, [](Values& v) { v.ru = true; }},
        {"autostart", SettingsDialog::generalTab, GeneralPage::autostartControl,
         [](Values& v) { v.autostart = false; }},
        {"StartMinimize, from indeterminate to clear: HotKey2 on the other page's 1004 stays",
         SettingsDialog::generalTab, GeneralPage::startMinimizeControl, [](Values& v) { v.startMinimize = 0; }},
        {"MinimizeToTray: the [Alt] button on the other page's 1005 stays clear", SettingsDialog::generalTab,
         GeneralPage::minimizeToTrayControl, [](Values& v) { v.minimizeToTray = false; }},
        {"the first character box: #", SettingsDialog::charactersTab, BoxOf(u'#'),
         [](Values& v) { v.chars = Chars(TEXT("#")); }},
        {"the last character box: '", SettingsDialog::charactersTab, BoxOf(u'\''),
         [](Values& v) { v.chars = Chars(TEXT("'")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Current(), fresh);
        Values expected = fresh;
        c.change(expected);
        SettingsDialog dialog(TheApp().SettingsOptions());
        const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {
            [&] { ChooseTab(dialog, c.tab); },
            [&] {
                HWND page = PageOf(dialog, c.tab);
                ASSERT_TRUE(Shown(page));
                Click(page, c.id);
            },
            [&] {
                EXPECT_EQ(Current(), expected);
                // The controls of the other options still show their values.
                EXPECT_EQ(Check(Program(dialog), ProgramPage::hotKeyAltControl),
                          expected.hotKey2 == 1 ? BST_CHECKED : BST_UNCHECKED);
                EXPECT_EQ(Check(General(dialog), GeneralPage::startMinimizeControl),
                          static_cast<UINT>(expected.startMinimize));
                SendMessageW(GetDlgItem(dialog.Handle(), IDCANCEL), BM_CLICK, 0, 0);
            },
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Current(), fresh) << "Cancel restores";
    }
}

TEST_F(SettingsDialogTest, OkKeepsTheNewValuesAndEveryOtherWayOutRestoresThem) {
    struct Case {
        const char* what;
        bool toDialog;  // else to the focused control
        UINT message;
        WPARAM wParam;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK", true, WM_COMMAND, IDOK, IDOK},
        {"Enter", false, WM_KEYDOWN, VK_RETURN, IDOK},
        {"Cancel", true, WM_COMMAND, IDCANCEL, IDCANCEL},
        {"Esc", false, WM_KEYDOWN, VK_ESCAPE, IDCANCEL},
        {"the close box", true, WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
    };
    const Values changed{1, true, false, 0, false, Chars(TEXT("$`"))};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::destroy_at(&theApp);
        std::construct_at(&theApp);
        UseProgramModule();
        SettingsDialog dialog(TheApp().SettingsOptions());
        const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {
            [&] {
                Click(Program(dialog), ProgramPage::hotKeyAltControl);
                Click(Program(dialog), ProgramPage::russianOnlyControl);
                ChooseTab(dialog, SettingsDialog::generalTab);
            },
            [&] {
                for (int id : {GeneralPage::autostartControl, GeneralPage::startMinimizeControl,
                               GeneralPage::minimizeToTrayControl})
                    Click(General(dialog), id);
                ChooseTab(dialog, SettingsDialog::charactersTab);
            },
            [&] {
                Click(Characters(dialog), BoxOf(u'$'));
                Click(Characters(dialog), BoxOf(u'`'));
                EXPECT_EQ(Current(), changed);
                HWND target = c.toDialog ? dialog.Handle() : GetFocus();
                ASSERT_NE(target, nullptr);
                PostMessageW(target, c.message, c.wParam, 0);
            },
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Current(), c.result == IDOK ? changed : fresh);
        EXPECT_EQ(dialog.bindings.Count(), 0) << "no option stays bound to the closed dialog";
        // The hook's copies are the caller's business after OK.
        EXPECT_EQ(TheApp().hotKeyMode, 0);
        EXPECT_FALSE(TheApp().ruOnly);
    }
}

// The boxes show the set the dialog opens with, each box adds or takes away
// its own character only, and Cancel gives the opening set back.
TEST_F(SettingsDialogTest, TheCharacterBoxesShowTheSetAndChangeOnlyTheirOwnCharacter) {
    const HiddenCharacterSet opening = Chars(TEXT("$`'"));
    TheApp().chars.SetValue(opening);
    SettingsDialog dialog(TheApp().SettingsOptions());
    const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {
        [&] { ChooseTab(dialog, SettingsDialog::charactersTab); },
        [&] {
            for (int i = 0; i < kHiddenCharacterCount; ++i) {
                // Each box is labelled with the character its bit stands for;
                // "&" is written twice in a button's text.
                const char16_t character = kHiddenCharacters[i].character;
                const std::u16string label = WindowText(GetDlgItem(Characters(dialog), CharactersPage::firstBoxControl + i));
                const std::u16string start = character == u'&' ? u"&&   " : std::u16string(1, character) + u"   ";
                EXPECT_EQ(label.substr(0, start.size()), start) << static_cast<char>(character);
                const bool on = (opening & (HiddenCharacterSet{1} << i)) != 0;
                EXPECT_EQ(Check(Characters(dialog), CharactersPage::firstBoxControl + i),
                          on ? BST_CHECKED : BST_UNCHECKED)
                    << static_cast<char>(kHiddenCharacters[i].character);
            }
            Click(Characters(dialog), BoxOf(u'#'));
            EXPECT_EQ(TheApp().chars.GetValue(), Chars(TEXT("#$`'")));
            Click(Characters(dialog), BoxOf(u'$'));
            EXPECT_EQ(TheApp().chars.GetValue(), Chars(TEXT("#`'")));
            Click(Characters(dialog), BoxOf(u'\''));
            EXPECT_EQ(TheApp().chars.GetValue(), Chars(TEXT("#`")));
            EXPECT_EQ(Check(Characters(dialog), BoxOf(u'#')), BST_CHECKED);
            EXPECT_EQ(Check(Characters(dialog), BoxOf(u'$')), BST_UNCHECKED);
            SendMessageW(GetDlgItem(dialog.Handle(), IDCANCEL), BM_CLICK, 0, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(TheApp().chars.GetValue(), opening);
}

// Another program can send OK or Cancel with a notification code; the
// dialog stays open then, and so must the bindings.
TEST_F(SettingsDialogTest, AnOkOrCancelWithANotificationCodeLeavesTheDialogWorking) {
    for (WPARAM command : {MAKEWPARAM(IDOK, 1), MAKEWPARAM(IDCANCEL, 1)}) {
        SCOPED_TRACE(LOWORD(command));
        ASSERT_EQ(Current(), fresh);
        SettingsDialog dialog(TheApp().SettingsOptions());
        const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {
            [&] { Click(Program(dialog), ProgramPage::hotKeyAltControl); },
            [&] { SendMessageW(dialog.Handle(), WM_COMMAND, command, 0); },
            [&] {
                EXPECT_TRUE(IsWindow(dialog.Handle()));
                EXPECT_EQ(dialog.bindings.Count(), 6);
                EXPECT_EQ(TheApp().hotKey2.GetValue(), 1) << "the change is still there";
                Click(Program(dialog), ProgramPage::russianOnlyControl);
            },
            [&] {
                EXPECT_TRUE(TheApp().ru.GetValue()) << "the controls still change their options";
                SendMessageW(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
            },
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Current(), fresh);
    }
}

// Ended by anything but OK or Cancel, the dialog gives the options back and
// leaves none of them bound to its controls.
TEST_F(SettingsDialogTest, EndedAnotherWayTheOptionsGoBack) {
    SettingsDialog dialog(TheApp().SettingsOptions());
    const INT_PTR result = ModalScript::Run(dialog, SettingsDialog::templateId, {
        [&] { Click(Program(dialog), ProgramPage::hotKeyAltControl); },
        [&] {
            ASSERT_EQ(TheApp().hotKey2.GetValue(), 1);
            EndDialog(dialog.Handle(), 7);
        },
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(Current(), fresh);
    EXPECT_EQ(dialog.bindings.Count(), 0);
    EXPECT_EQ(TheApp().hotKey2.GetDialog(), nullptr);
}

}  // namespace
