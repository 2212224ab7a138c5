// Other programs' windows as classic Win32 programs run them: a message loop
// that calls TranslateMessage and DispatchMessage, and a window procedure that
// leaves keys to DefWindowProc. Each keeps, in order, the key messages that
// reached it and what its loop and default procedure made of them: the
// characters (WM_CHAR, or WM_SYSCHAR with [Alt]) and the menu bar activated
// by a lone [Alt] (WM_SYSCOMMAND with SC_KEYMENU).
#include "State.h"

using namespace simdesk::detail;

namespace {

constexpr LPARAM kPreviousDown = LPARAM{1} << 30;

// The punctuation keys of the US and Russian layouts, unshifted and shifted
// ("Keyboard: US" and "Keyboard: Russian" in Microsoft's keyboard layout
// reference, learn.microsoft.com/globalization/windows-keyboard-layouts).
struct PunctuationKey {
    WPARAM virtualKey;
    char16_t us[2];
    char16_t russian[2];
};
constexpr PunctuationKey kPunctuationKeys[] = {
    {VK_OEM_1, {u';', u':'}, {u'ж', u'Ж'}},      {VK_OEM_PLUS, {u'=', u'+'}, {u'=', u'+'}},
    {VK_OEM_COMMA, {u',', u'<'}, {u'б', u'Б'}},  {VK_OEM_MINUS, {u'-', u'_'}, {u'-', u'_'}},
    {VK_OEM_PERIOD, {u'.', u'>'}, {u'ю', u'Ю'}}, {VK_OEM_2, {u'/', u'?'}, {u'.', u','}},
    {VK_OEM_3, {u'`', u'~'}, {u'ё', u'Ё'}},      {VK_OEM_4, {u'[', u'{'}, {u'х', u'Х'}},
    {VK_OEM_5, {u'\\', u'|'}, {u'\\', u'/'}},    {VK_OEM_6, {u']', u'}'}, {u'ъ', u'Ъ'}},
    {VK_OEM_7, {u'\'', u'"'}, {u'э', u'Э'}},
};

// What the key types in that layout. Digits follow the main row of the US
// and Russian layouts, and so do letters and punctuation; [Ctrl] types
// nothing, which no story needs otherwise.
WCHAR TypedCharacter(WPARAM virtualKey, LPARAM keyData, DWORD layout) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (virtualKey == VK_PACKET) return static_cast<WCHAR>((static_cast<std::uint64_t>(keyData) >> 32) & 0xFFFF);
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) return 0;
    if (virtualKey >= '0' && virtualKey <= '9') {
        if (!shift) return static_cast<WCHAR>(virtualKey);
        static const char16_t us[] = u")!@#$%^&*(";
        static const char16_t russian[] = u")!\"№;%:?*(";
        return (IsRussianLayout(layout) ? russian : us)[virtualKey - '0'];
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') return LetterOfKey(virtualKey, shift, layout);
    for (const PunctuationKey& key : kPunctuationKeys) {
        if (key.virtualKey != virtualKey) continue;
        return static_cast<WCHAR>((IsRussianLayout(layout) ? key.russian : key.us)[shift ? 1 : 0]);
    }
    switch (virtualKey) {
        case VK_SPACE:
        case VK_BACK:
        case VK_TAB:
        case VK_ESCAPE:
            return static_cast<WCHAR>(virtualKey);
        case VK_RETURN:
            return u'\r';
        default:
            return 0;
    }
}

void Record(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    window.received.push_back(MSG{window.handle, message, wParam, lParam, Now(), {}});
}

// DefWindowProc's menu key: [Alt] pressed and released with no other key
// between activates the menu bar (the system menu when there is none).
// Any other key, [Shift] too, cancels it; a repeated [Alt] keeps it.
void DefaultMenuKey(Window& window, UINT message, WPARAM virtualKey, LPARAM keyData) {
    const bool alt = virtualKey == VK_MENU;
    switch (message) {
        case WM_SYSKEYDOWN:
            if (!alt)
                window.menuKeyPending = false;
            else if ((keyData & kPreviousDown) == 0)
                window.menuKeyPending = true;
            break;
        case WM_KEYDOWN:
            window.menuKeyPending = false;
            break;
        case WM_SYSKEYUP:
        case WM_KEYUP:
            if (alt && window.menuKeyPending) Record(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
            window.menuKeyPending = false;
            break;
        default:
            break;
    }
}

}  // namespace

namespace simdesk::detail {

void DeliverInputToOtherProgram(Window& window, UINT message, WPARAM virtualKey, LPARAM keyData) {
    Record(window, message, virtualKey, keyData);
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        const Thread* thread = FindThread(window.threadId);
        const WCHAR character = TypedCharacter(virtualKey, keyData, thread != nullptr ? thread->layout : kLayoutEnglishUs);
        const LPARAM charData = static_cast<LPARAM>(static_cast<std::uint64_t>(keyData) & 0xFFFFFFFFu);
        if (character != 0) Record(window, message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, character, charData);
    }
    DefaultMenuKey(window, message, virtualKey, keyData);
}

}  // namespace simdesk::detail
