// The user with the settings and About dialogs on the simulated desktop:
// tabs and controls clicked with the mouse, Enter, Esc and the close box,
// and the icons the dialogs hold while open.
#include "dialogs/AboutDialog.h"
#include "options/SettingsDialog.h"
#include "simdesk/Resources.h"
#include "simdesk/User.h"
#include "support/ProgramFixture.h"

#include <functional>
#include <string>

namespace {

class SettingsAndAboutUser : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        app().instance = GetModuleHandleW(nullptr);
    }
};

TEST_F(SettingsAndAboutUser, ClicksOnTabsAndControlsChangeTheOptionsAndEnterKeepsThem) {
    SettingsDialog dialog(TheApp().SettingsOptions());
    simdesk::Then([&] {
        HWND settings = simdesk::FindWindowByTitle("Настройки");
        ASSERT_EQ(settings, dialog.Handle());
        HWND program = dialog.programPage.Handle();
        HWND general = dialog.generalPage.Handle();
        EXPECT_EQ(simdesk::CurrentTab(settings, SettingsDialog::tabControlId), "Программа");
        // The page under the other tab cannot be clicked.
        EXPECT_FALSE(simdesk::Click(general, GeneralPage::startMinimizeControl));
        EXPECT_EQ(app().startMinimize.GetValue(), 2);

        EXPECT_TRUE(simdesk::Click(program, "Кнопка [Alt]"));
        EXPECT_EQ(app().hotKey2.GetValue(), 1);
        EXPECT_EQ(simdesk::CheckState(program, ProgramPage::hotKeyControl), static_cast<UINT>(BST_UNCHECKED));

        EXPECT_TRUE(simdesk::ClickTab(settings, SettingsDialog::tabControlId, "Общие"));
        EXPECT_TRUE(simdesk::IsShown(general));
        EXPECT_FALSE(simdesk::IsShown(program));
        EXPECT_FALSE(simdesk::Click(program, ProgramPage::russianOnlyControl));
        EXPECT_TRUE(simdesk::Tick(general, GeneralPage::startMinimizeControl, BST_CHECKED));
        EXPECT_EQ(app().startMinimize.GetValue(), 1);
        EXPECT_EQ(app().hotKey2.GetValue(), 1) << "the other page's 1004 is not HotKey2";

        EXPECT_TRUE(simdesk::ClickTab(settings, SettingsDialog::tabControlId, "Программа"));
        EXPECT_TRUE(simdesk::IsShown(program));
        EXPECT_FALSE(simdesk::IsShown(general));
        simdesk::PressEnter();
    });
    EXPECT_EQ(dialog.ShowModal(SettingsDialog::templateId, nullptr), IDOK);
    EXPECT_EQ(app().hotKey2.GetValue(), 1);
    EXPECT_EQ(app().startMinimize.GetValue(), 1);
    EXPECT_FALSE(app().ru.GetValue());
    // Changing an option later reaches no control of the closed dialog.
    app().hotKey2.SetValue(0);
    EXPECT_EQ(app().hotKey2.GetControlWindow(), nullptr);
}

TEST_F(SettingsAndAboutUser, EscAndTheCloseBoxPutBackWhatTheUserChanged) {
    struct Case {
        const char* what;
        std::function<void(HWND settings)> close;
    };
    const Case cases[] = {
        {"Esc", [](HWND) { simdesk::PressEscape(); }},
        {"the close box", [](HWND settings) { EXPECT_TRUE(simdesk::CloseWithCloseBox(settings)); }},
        {"Cancel", [](HWND settings) { EXPECT_TRUE(simdesk::Click(settings, "Cancel")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsDialog dialog(TheApp().SettingsOptions());
        simdesk::Then([&] {
            HWND settings = dialog.Handle();
            EXPECT_TRUE(simdesk::Click(dialog.programPage.Handle(), "Работает только при включенной русской раскладке"));
            EXPECT_TRUE(simdesk::ClickTab(settings, SettingsDialog::tabControlId, "Общие"));
            EXPECT_TRUE(simdesk::Click(dialog.generalPage.Handle(), "Запускать при старте Windows"));
            EXPECT_TRUE(app().ru.GetValue());
            EXPECT_FALSE(app().autostart.GetValue());
            c.close(settings);
        });
        EXPECT_EQ(dialog.ShowModal(SettingsDialog::templateId, nullptr), IDCANCEL);
        EXPECT_FALSE(app().ru.GetValue());
        EXPECT_TRUE(app().autostart.GetValue());
    }
}

// Each dialog loads its small icon when it opens and destroys it when it
// closes; the icon shown inside the About dialog is the system's.
TEST_F(SettingsAndAboutUser, TheDialogsHoldTheirSmallIconOnlyWhileOpen) {
    struct Case {
        const char* what;
        std::function<INT_PTR(std::function<void(HWND)>)> run;
    };
    const Case cases[] = {
        {"About",
         [](std::function<void(HWND)> look) {
             AboutDialog about(TheApp().appName, TheApp().firmName);
             simdesk::Then([&] { look(about.Handle()); });
             return about.ShowModal(AboutDialog::templateId, nullptr);
         }},
        {"settings",
         [](std::function<void(HWND)> look) {
             SettingsDialog settings(TheApp().SettingsOptions());
             simdesk::Then([&] { look(settings.Handle()); });
             return settings.ShowModal(SettingsDialog::templateId, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = simdesk::LiveIconCount();
        const INT_PTR result = c.run([&](HWND dialog) {
            auto icon = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0));
            simdesk::IconFacts facts;
            ASSERT_TRUE(simdesk::DescribeIcon(icon, facts));
            EXPECT_EQ(facts.width, 16);
            EXPECT_EQ(facts.height, 16);
            EXPECT_EQ(facts.imageWidth, 16) << "the group's own 16-pixel image";
            simdesk::PressEscape();
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(simdesk::LiveIconCount(), before);
    }
}

// A path longer than the 260 characters the dialog asks for comes back cut,
// naming another file; the version is then left empty rather than read from
// whatever that file is.
TEST_F(SettingsAndAboutUser, AProgramPathTooLongToHoldShowsTheNameWithoutAVersion) {
    simdesk::SetProgramPath(u"C:\\" + std::u16string(300, u'd') + u"\\Vintra.exe");
    AboutDialog dialog(TheApp().appName, TheApp().firmName);
    std::string version;
    simdesk::Then([&] {
        version = simdesk::ControlText(dialog.Handle(), AboutDialog::versionControl);
        EXPECT_TRUE(simdesk::Click(dialog.Handle(), "OK"));
    });
    EXPECT_EQ(dialog.ShowModal(AboutDialog::templateId, nullptr), IDOK);
    EXPECT_EQ(version, "Vintra, ");
}

}  // namespace
