// What one display of the tray menu costs on the simulated desktop: built
// through the registry with its four owner-drawn entries, rebuilt, shown and
// dismissed at once by the user, cleared and released; next to building and
// destroying a plain native menu of the same four entries. Both run in the
// same process and the same run; the ratio is printed at the end.
//
// The owner window hands WM_MEASUREITEM and WM_DRAWITEM to the program's own
// routines, as the main window does, so the cost includes the menu font made
// for each entry and the painting.
#include "menus/MenuItemDraw.h"
#include "menus/PopupMenu.h"
#include "simdesk/Desktop.h"
#include "simdesk/Menus.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <string>

namespace {

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MEASUREITEM) {
        MeasureMenuItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        DrawMenuItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND PrepareDesktop() {
    simdesk::Reset();
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.lpszClassName = TEXT("BenchOwner");
    RegisterClassExW(&windowClass);
    HWND owner = CreateWindowExW(0, TEXT("BenchOwner"), TEXT("Vintra Light"), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    // As for the tray icon's menu: the click that dismisses a menu reaches it
    // only when its owner is the foreground window.
    SetForegroundWindow(owner);
    return owner;
}

void BM_TrayMenu_Shown(benchmark::State& state) {
    HWND owner = PrepareDesktop();
    for (auto _ : state) {
        PopupMenu* menu = CreateNamedMenu(TEXT("TrayIcon"));
        menu->AddItem(TEXT("О программе..."), 1007, MF_OWNERDRAW);
        menu->AddItem(TEXT("Настройки"), 1001, MF_OWNERDRAW);
        menu->AddItem(TEXT("---"), 0, MF_SEPARATOR);
        menu->AddItem(TEXT("Выход"), 2, MF_OWNERDRAW);
        menu->Rebuild();
        simdesk::Then([] { simdesk::DismissMenu(); });
        benchmark::DoNotOptimize(TrackPopupMenuEx(menu->MenuHandle(), TPM_RETURNCMD, 640, 512, owner, nullptr));
        menu->ClearItems();
        ReleaseNamedMenu(TEXT("TrayIcon"));
    }
    if (simdesk::LiveMenus() != 0) state.SkipWithError("a menu was left behind");
    simdesk::Reset();
}

// The tray menu's four entries as plain native entries.
HMENU BuildNativeMenu() {
    HMENU menu = CreatePopupMenu();
    InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 1007, TEXT("О программе..."));
    InsertMenuW(menu, 1, MF_BYPOSITION | MF_STRING, 1001, TEXT("Настройки"));
    InsertMenuW(menu, 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    InsertMenuW(menu, 3, MF_BYPOSITION | MF_STRING, 2, TEXT("Выход"));
    return menu;
}

void BM_NativeMenu_Built(benchmark::State& state) {
    PrepareDesktop();
    for (auto _ : state) {
        HMENU menu = BuildNativeMenu();
        benchmark::DoNotOptimize(menu);
        DestroyMenu(menu);
    }
    simdesk::Reset();
}

// The same native menu shown and dismissed: what the simulated menu loop
// costs without owner-drawn entries, to tell it from the program's share.
void BM_NativeMenu_Shown(benchmark::State& state) {
    HWND owner = PrepareDesktop();
    for (auto _ : state) {
        HMENU menu = BuildNativeMenu();
        simdesk::Then([] { simdesk::DismissMenu(); });
        benchmark::DoNotOptimize(TrackPopupMenuEx(menu, TPM_RETURNCMD, 640, 512, owner, nullptr));
        DestroyMenu(menu);
    }
    simdesk::Reset();
}

BENCHMARK(BM_TrayMenu_Shown);
BENCHMARK(BM_NativeMenu_Built);
BENCHMARK(BM_NativeMenu_Shown);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("tray menu shown through the registry / native menu built", "BM_TrayMenu_Shown",
                        "BM_NativeMenu_Built");
    reporter.PrintRatio("tray menu shown through the registry / native menu shown", "BM_TrayMenu_Shown",
                        "BM_NativeMenu_Shown");
    benchmark::Shutdown();
    return 0;
}
