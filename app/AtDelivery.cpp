#include "app/AtDelivery.h"

#include "app/KeyState.h"

namespace {

constexpr LPARAM kRepeatOnce = 1;
constexpr WORD kAltScanCode = 0x38;
// Neutral key, both [Alt]s up, the character, both down again, neutral key.
constexpr UINT kMostEvents = 10;

// The events of one SendInput call: the system inserts them together, and
// nothing the user types comes in between.
class KeyEvents {
public:
    void Key(WORD virtualKey, WORD scanCode, DWORD flags) {
        if (count == kMostEvents) return;
        INPUT& event = events[count++];
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = virtualKey;
        event.ki.wScan = scanCode;
        event.ki.dwFlags = flags;
        event.ki.dwExtraInfo = kOwnInputMark;
    }
    void NeutralKey() {
        Key(kNeutralKey, 0, 0);
        Key(kNeutralKey, 0, KEYEVENTF_KEYUP);
    }
    // A typed character: VK_PACKET, which TranslateMessage turns into it.
    void Character(WCHAR character) {
        Key(0, character, KEYEVENTF_UNICODE);
        Key(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    }
    bool Send() { return SendInput(count, events, sizeof(INPUT)) == count; }

private:
    INPUT events[kMostEvents] = {};
    UINT count = 0;
};

struct AltKey {
    int virtualKey;
    DWORD flags;
};
constexpr AltKey kAltKeys[] = {{VK_LMENU, 0}, {VK_RMENU, KEYEVENTF_EXTENDEDKEY}};

// The neutral key goes first: an [Alt] released right after [Alt]+[Shift]
// with nothing between would be the language hotkey. It comes again after
// [Alt] is pressed anew, or the user's own release of [Alt] would find
// nothing since that press and activate the menu bar.
bool TypeThroughInputQueue(WCHAR character, bool altHeld) {
    KeyEvents events;
    events.NeutralKey();
    bool held[2] = {};
    for (int i = 0; i < 2 && altHeld; ++i) {
        held[i] = IsKeyDown(kAltKeys[i].virtualKey);
        if (held[i]) events.Key(static_cast<WORD>(kAltKeys[i].virtualKey), kAltScanCode, kAltKeys[i].flags | KEYEVENTF_KEYUP);
    }
    events.Character(character);
    if (held[0] || held[1]) {
        for (int i = 0; i < 2; ++i)
            if (held[i]) events.Key(static_cast<WORD>(kAltKeys[i].virtualKey), kAltScanCode, kAltKeys[i].flags);
        events.NeutralKey();
    }
    return events.Send();
}

bool InForeground(HWND target) {
    const HWND foreground = GetForegroundWindow();
    return foreground != nullptr && GetAncestor(target, GA_ROOT) == foreground;
}

}  // namespace

void DeliverCharacter(HWND target, WCHAR character, bool altHeld) {
    if (InForeground(target) && TypeThroughInputQueue(character, altHeld)) return;
    KeyEvents neutral;
    neutral.NeutralKey();
    neutral.Send();
    PostMessageW(target, WM_CHAR, character, kRepeatOnce);
}
