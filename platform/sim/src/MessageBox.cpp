// user32: message boxes, answered by the user's script.
#include "WindowManager.h"

#include <deque>

using namespace simdesk::detail;

namespace {

struct Boxes {
    std::vector<simdesk::ShownMessageBox> shown;
    std::deque<int> answers;
};

Boxes& TheBoxes() {
    static Boxes boxes;
    return boxes;
}

const bool kRegistered = [] {
    OnReset([] { TheBoxes() = Boxes{}; });
    return true;
}();

}  // namespace

// The box is modal: its owner's top-level window is disabled while it is
// shown, and a modal loop runs (posted messages are delivered, the user acts)
// until the user answers.
int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    (void)kRegistered;
    auto& boxes = TheBoxes();
    boxes.shown.push_back({owner, text != nullptr ? text : u"", caption != nullptr ? caption : u"Error", type});
    HWND ownerRoot = RootOf(owner);
    // The box takes the activation and gives it back when it closes: the
    // owner's focused control has the focus again, as before.
    HWND focusBefore = GetFocus();
    const bool disabled = ownerRoot != nullptr && FindProgramWindow(ownerRoot) != nullptr && IsWindowEnabled(ownerRoot);
    if (disabled) EnableWindow(ownerRoot, FALSE);
    const bool answered = RunModalLoop([&] { return !TheBoxes().answers.empty(); },
                                       [](MSG& message) {
                                           TranslateMessage(&message);
                                           DispatchMessageW(&message);
                                       },
                                       "a message box");
    if (disabled && IsWindow(ownerRoot)) EnableWindow(ownerRoot, TRUE);
    if (focusBefore != nullptr && IsWindow(focusBefore) && IsWindowEnabled(RootOf(focusBefore)) && GetFocus() == nullptr)
        SetFocus(focusBefore);
    if (!answered) return 0;
    const int answer = TheBoxes().answers.front();
    TheBoxes().answers.pop_front();
    return answer;
}

namespace simdesk {

const std::vector<ShownMessageBox>& MessageBoxesShown() {
    return TheBoxes().shown;
}

void AnswerMessageBox(int answer) {
    TheBoxes().answers.push_back(answer);
}

// The buttons of the box types the program uses, left to right; Enter takes
// the default one (MB_DEFBUTTONn, else the first).
void PressEnterInMessageBox() {
    const auto& shown = TheBoxes().shown;
    const UINT type = shown.empty() ? MB_OK : shown.back().type;
    std::vector<int> buttons;
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            buttons = {IDOK, IDCANCEL};
            break;
        case MB_YESNO:
            buttons = {IDYES, IDNO};
            break;
        default:
            buttons = {IDOK};
            break;
    }
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    AnswerMessageBox(index < buttons.size() ? buttons[index] : buttons.front());
}

}  // namespace simdesk
