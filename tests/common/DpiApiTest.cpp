// What a per-monitor aware program is told of the screen's DPI: the icon
// sizes and the non-client metrics at any DPI, and a window's, a monitor's
// and the session's DPI on a single-monitor desktop. The program sizes its
// icons and its menu entries from these answers.
#include "Platform.h"
#include "common/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

NONCLIENTMETRICSW MetricsAt(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    EXPECT_TRUE(SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi)) << dpi;
    return metrics;
}

TEST(DpiApiTest, IconSizesFollowTheDpiAsTheScaleDoes) {
    struct Case {
        UINT dpi;
        int small;
        int big;
    };
    for (const Case& c : {Case{96, 16, 32}, Case{120, 20, 40}, Case{144, 24, 48}, Case{192, 32, 64}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(GetSystemMetricsForDpi(SM_CXSMICON, c.dpi), c.small);
        EXPECT_EQ(GetSystemMetricsForDpi(SM_CYSMICON, c.dpi), c.small);
        EXPECT_EQ(GetSystemMetricsForDpi(SM_CXICON, c.dpi), c.big);
        EXPECT_EQ(GetSystemMetricsForDpi(SM_CYICON, c.dpi), c.big);
    }
    // The plain call answers for the DPI the session started with.
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), GetSystemMetricsForDpi(SM_CXSMICON, GetDpiForSystem()));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), GetSystemMetricsForDpi(SM_CXICON, GetDpiForSystem()));
}

TEST(DpiApiTest, TheMenuFontAndHeightAreScaledWithTheDpi) {
    const NONCLIENTMETRICSW at96 = MetricsAt(96);
    ASSERT_LT(at96.lfMenuFont.lfHeight, 0) << "a character height";
    ASSERT_GT(at96.iMenuHeight, 0);
    for (UINT dpi : {120u, 144u, 192u}) {
        SCOPED_TRACE(dpi);
        const NONCLIENTMETRICSW scaled = MetricsAt(dpi);
        EXPECT_LE(std::abs(scaled.lfMenuFont.lfHeight - MulDiv(at96.lfMenuFont.lfHeight, dpi, 96)), 1);
        EXPECT_LE(std::abs(scaled.iMenuHeight - MulDiv(at96.iMenuHeight, dpi, 96)), 1);
    }
    // The plain call answers for the session's DPI.
    NONCLIENTMETRICSW plain{};
    plain.cbSize = sizeof(plain);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, plain.cbSize, &plain, 0));
    const NONCLIENTMETRICSW atSystem = MetricsAt(GetDpiForSystem());
    EXPECT_EQ(plain.iMenuHeight, atSystem.iMenuHeight);
    EXPECT_EQ(plain.lfMenuFont.lfHeight, atSystem.lfMenuFont.lfHeight);
}

TEST(DpiApiTest, OneMonitorOneDpiForEveryWindowAndPoint) {
    const UINT system = GetDpiForSystem();
    EXPECT_GE(system, 96u);
    HWND window = winmgr_test::CreateTestWindow(WS_OVERLAPPEDWINDOW, 100, 100, 200, 150);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetDpiForWindow(window), system);
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), monitor);
    EXPECT_EQ(MonitorFromPoint(POINT{-30000, -30000}, MONITOR_DEFAULTTONEAREST), monitor);
    EXPECT_EQ(MonitorFromPoint(POINT{-30000, -30000}, MONITOR_DEFAULTTONULL), nullptr);
    UINT dpiX = 0, dpiY = 0;
    EXPECT_EQ(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY), S_OK);
    EXPECT_EQ(dpiX, system);
    EXPECT_EQ(dpiY, system);
    DestroyWindow(window);
    EXPECT_EQ(GetDpiForWindow(window), 0u) << "a window that is gone";
}

}  // namespace
