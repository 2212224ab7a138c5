// Not a test: a program that will not end with the session. It answers
// WM_QUERYENDSESSION with FALSE, ignores WM_ENDSESSION and runs until it is
// terminated. The installer test puts it in Vintra.exe's place, as a copy the
// installer's helper cannot close politely.
#include "Platform.h"

namespace {

LRESULT CALLBACK StubbornProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_QUERYENDSESSION) return FALSE;
    if (message == WM_ENDSESSION || message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain() {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = StubbornProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VintraE2eStubborn";
    if (RegisterClassExW(&windowClass) == 0) return 3;
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Vintra e2e: stubborn", WS_OVERLAPPEDWINDOW, 0, 0,
                                  200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return 3;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
