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

#include <cstdio>
#include <map>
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
    return CreateWindowExW(0, TEXT("BenchOwner"), TEXT("Vintra Light"), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                           nullptr, nullptr, nullptr);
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

void BM_NativeMenu_Built(benchmark::State& state) {
    PrepareDesktop();
    for (auto _ : state) {
        HMENU menu = CreatePopupMenu();
        InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 1007, TEXT("О программе..."));
        InsertMenuW(menu, 1, MF_BYPOSITION | MF_STRING, 1001, TEXT("Настройки"));
        InsertMenuW(menu, 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        InsertMenuW(menu, 3, MF_BYPOSITION | MF_STRING, 2, TEXT("Выход"));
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
        HMENU menu = CreatePopupMenu();
        InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 1007, TEXT("О программе..."));
        InsertMenuW(menu, 1, MF_BYPOSITION | MF_STRING, 1001, TEXT("Настройки"));
        InsertMenuW(menu, 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        InsertMenuW(menu, 3, MF_BYPOSITION | MF_STRING, 2, TEXT("Выход"));
        simdesk::Then([] { simdesk::DismissMenu(); });
        benchmark::DoNotOptimize(TrackPopupMenuEx(menu, TPM_RETURNCMD, 640, 512, owner, nullptr));
        DestroyMenu(menu);
    }
    simdesk::Reset();
}

BENCHMARK(BM_TrayMenu_Shown);
BENCHMARK(BM_NativeMenu_Built);
BENCHMARK(BM_NativeMenu_Shown);

// Keeps each benchmark's CPU time per iteration to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians[name] = run.GetAdjustedCPUTime();
            } else {
                times[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio() {
        for (const auto& [name, value] : medians) times[name] = value;
        const std::string shown = "BM_TrayMenu_Shown", built = "BM_NativeMenu_Built";
        if (times.count(shown) == 0 || times.count(built) == 0 || times[built] <= 0) return;
        std::printf("tray menu shown through the registry / native menu built = %.1fx\n", times[shown] / times[built]);
        const std::string nativeShown = "BM_NativeMenu_Shown";
        if (times.count(nativeShown) != 0 && times[nativeShown] > 0)
            std::printf("tray menu shown through the registry / native menu shown = %.1fx\n",
                        times[shown] / times[nativeShown]);
    }

    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
