// Stories on the simulated desktop: its script runs the steps, and a loop
// that would wait forever fails the test instead.
#include "scenario/Story.h"
#include "scenario/StoryPlatform.h"

#include "simdesk/Desktop.h"
#include "simdesk/Menus.h"
#include "simdesk/Storage.h"

namespace story {

void Then(std::function<void()> step) {
    simdesk::Then(std::move(step));
}

void Pause() {}

// Nothing on the simulated desktop answers later: the state is there already.
void PauseUntil(std::function<bool()>) {}

bool Done() {
    return simdesk::ScriptIsEmpty();
}

// The simulated menu stays open until the user acts.
void InMenu(std::function<void()> open, std::function<void()> inMenu) {
    Then(std::move(open));
    Then(std::move(inMenu));
}

void AnswerMessageBox(const std::u16string& caption, int answer) {
    const auto& shown = simdesk::MessageBoxesShown();
    ASSERT_FALSE(shown.empty()) << "no message box to answer";
    EXPECT_EQ(simdesk::ToUtf8(shown.back().caption), simdesk::ToUtf8(caption));
    simdesk::AnswerMessageBox(answer);
}

void PressEnterInMessageBox(const std::u16string& caption) {
    const auto& shown = simdesk::MessageBoxesShown();
    ASSERT_FALSE(shown.empty()) << "no message box to press Enter in";
    EXPECT_EQ(simdesk::ToUtf8(shown.back().caption), simdesk::ToUtf8(caption));
    simdesk::PressEnterInMessageBox();
}

void KeysDown(std::initializer_list<BYTE> keys) {
    for (BYTE key : keys) simdesk::KeyDown(key);
}

void KeysUp(std::initializer_list<BYTE> keys) {
    for (BYTE key : keys) simdesk::KeyUp(key);
}

bool EndSession(bool anotherProgramRefuses) {
    return simdesk::EndSession(anotherProgramRefuses);
}

void TurnToAnotherWindow() {
    HWND other = simdesk::OpenWindow(simdesk::StartOtherProgram("editor"), "Другая программа");
    simdesk::Focus(other);
}

std::u16string MessageBoxText(const std::u16string& caption) {
    const auto& shown = simdesk::MessageBoxesShown();
    if (shown.empty() || shown.back().caption != caption) return {};
    return shown.back().text;
}

bool SecondMonitor(RECT& workArea) {
    // Right of the primary, smaller, with a taskbar along its bottom edge.
    const RECT area{1280, 0, 1280 + 1024, 768};
    constexpr int kTaskbar = 40;
    simdesk::AttachSecondMonitor(area, kTaskbar);
    workArea = RECT{area.left, area.top, area.right, area.bottom - kTaskbar};
    return true;
}

void MovePointerTo(POINT point) {
    simdesk::SetCursorPosition(point.x, point.y);
}

}  // namespace story

namespace story::detail {

void BeginStory() {
    simdesk::Reset();
    simdesk::SetStallHandler([](const std::string& reason) { ADD_FAILURE() << "simulated desktop: " << reason; });
}

void EndStory() {
    simdesk::Reset();
}

void StartNextRun() {
    simdesk::StartNextRun();
}

}  // namespace story::detail
