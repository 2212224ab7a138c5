// "О программе...": the name and version from the program's own version
// record, the copyright line, the small icon it holds while open, and the
// ways it ends.
#include "common/ModalScript.h"
#include "common/OptionRecorders.h"
#include "dialogs/AboutDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string ItemText(HWND dialog, int id) {
    WCHAR buffer[1024] = {};
    GetDlgItemTextW(dialog, id, buffer, 1024);
    return Text(buffer);
}

class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override { UseProgramModule(); }
};

TEST_F(AboutDialogTest, ShowsTheNameWithTheFileVersionAndTheFirmsCopyright) {
    // The application object the program is built with names these.
    ASSERT_EQ(Text(TheApp().appName), u"Vintra");
    ASSERT_EQ(Text(TheApp().firmName), u"Ostrelix");
    AboutDialog dialog(TheApp().appName, TheApp().firmName);
    HICON smallIcon = nullptr;
    const INT_PTR result = ModalScript::Run(dialog, AboutDialog::templateId, {[&] {
        HWND about = dialog.Handle();
        EXPECT_EQ(ItemText(about, AboutDialog::versionControl), u"Vintra, 1.0");
        const std::u16string copyright = ItemText(about, AboutDialog::copyrightControl);
        EXPECT_NE(copyright.find(u"Ostrelix"), std::u16string::npos) << "the firm is named";
        EXPECT_NE(copyright.find(u"©"), std::u16string::npos);
        smallIcon = reinterpret_cast<HICON>(SendMessageW(about, WM_GETICON, ICON_SMALL, 0));
        EXPECT_NE(smallIcon, nullptr);
        // Its own small icon only; the big one stays the system's business.
        EXPECT_EQ(SendMessageW(about, WM_GETICON, ICON_BIG, 0), 0);
        EXPECT_EQ(GetFocus(), GetDlgItem(about, IDOK)) << "the first control that takes the focus";
        SendMessageW(GetDlgItem(about, IDOK), BM_CLICK, 0, 0);
    }});
    EXPECT_EQ(result, IDOK);
    // The dialog destroyed it on its way out, so there is nothing left to
    // destroy.
    ASSERT_NE(smallIcon, nullptr);
    EXPECT_FALSE(DestroyIcon(smallIcon));
}

TEST_F(AboutDialogTest, EnterEndsItWithOkEscAndTheCloseBoxWithCancel) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        INT_PTR result;
    };
    const Case cases[] = {
        {"Enter", WM_KEYDOWN, VK_RETURN, IDOK},
        {"Esc", WM_KEYDOWN, VK_ESCAPE, IDCANCEL},
        {"the close box", WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AboutDialog dialog(TheApp().appName, TheApp().firmName);
        const INT_PTR result = ModalScript::Run(dialog, AboutDialog::templateId, {[&] {
            // The dialog's loop routes a key sent to any of its controls; the
            // focus itself may still be on its way from a window manager.
            HWND target = c.message == WM_KEYDOWN ? GetDlgItem(dialog.Handle(), IDOK) : dialog.Handle();
            PostMessageW(target, c.message, c.wParam, 0);
        }});
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
