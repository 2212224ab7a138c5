// The parts of a story that are the same on both builds: finding the
// program's windows and acting on their controls through Win32 calls.
#include "scenario/Story.h"
#include "scenario/StoryPlatform.h"

#include "app/InserterApp.h"

#include <memory>
#include <vector>

namespace story {

HWND FindProgramWindow(const std::u16string& caption, const std::u16string& className) {
    const auto* wantedClass = className.empty() ? nullptr : reinterpret_cast<LPCWSTR>(className.c_str());
    return FindWindowW(wantedClass, reinterpret_cast<LPCWSTR>(caption.c_str()));
}

std::u16string TextOf(HWND window) {
    if (window == nullptr) return {};
    const int length = GetWindowTextLengthW(window);
    std::vector<WCHAR> text(static_cast<size_t>(length) + 1, 0);
    GetWindowTextW(window, text.data(), length + 1);
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()));
}

std::u16string ControlText(HWND dialog, int controlId) {
    return TextOf(GetDlgItem(dialog, controlId));
}

void PressKey(WPARAM key) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr) << "no window has the keyboard focus";
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void Click(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    ASSERT_NE(control, nullptr) << "no control " << controlId;
    // A real click does nothing on a disabled control; BM_CLICK would still
    // deliver the command.
    if (!IsWindowEnabled(control)) return;
    SendMessageW(control, BM_CLICK, 0, 0);
}

HWND ShownMenu() {
    return FindWindowW(TEXT("#32768"), nullptr);
}

namespace {

// Keys posted to the menu window reach the menu's own loop, whichever
// window is in the foreground.
void PressInMenu(UINT key) {
    HWND menu = ShownMenu();
    ASSERT_NE(menu, nullptr) << "no menu is shown";
    PostMessageW(menu, WM_KEYDOWN, key, 0);
}

}  // namespace

void ChooseMenuEntry(int downPresses) {
    for (int i = 0; i < downPresses; ++i) PressInMenu(VK_DOWN);
    PressInMenu(VK_RETURN);
}

void DismissMenu() {
    PressInMenu(VK_ESCAPE);
}

}  // namespace story

namespace {

void RestartProgramObject() {
    std::destroy_at(&theApp);
    std::construct_at(&theApp);
}

}  // namespace

void StoryTest::RestartProgram() {
    TheApp().RemoveHooks();
    story::detail::StartNextRun();
    RestartProgramObject();
}

void StoryTest::SetUp() {
    story::detail::BeginStory();
    RestartProgramObject();
}

void StoryTest::TearDown() {
    EXPECT_TRUE(story::Done()) << "the story ended before the user finished it";
    TheApp().RemoveHooks();
    story::detail::EndStory();
}
