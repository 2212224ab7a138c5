// user32: SystemParametersInfoW, as far as the non-client metrics and the
// work area.
#include "DpiState.h"
#include "GdiState.h"
#include "MonitorState.h"
#include "WindowManager.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

using simdesk::detail::ScaleToDpi;

LOGFONTW MetricsFont(LONG height, LONG weight) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = 1;  // DEFAULT_CHARSET
    constexpr std::u16string_view face = u"Segoe UI";
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return font;
}

// The desktop's metrics at 96 DPI; ScaledMetrics gives them at another.
NONCLIENTMETRICSW DesktopMetrics() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    metrics.iBorderWidth = 1;
    metrics.iScrollWidth = 17;
    metrics.iScrollHeight = 17;
    metrics.iCaptionWidth = 36;
    metrics.iCaptionHeight = 22;
    metrics.lfCaptionFont = MetricsFont(-12, 400);
    metrics.iSmCaptionWidth = 22;
    metrics.iSmCaptionHeight = 22;
    metrics.lfSmCaptionFont = MetricsFont(-12, 400);
    metrics.iMenuWidth = 19;
    metrics.iMenuHeight = 19;
    metrics.lfMenuFont = MetricsFont(-12, 400);
    metrics.lfStatusFont = MetricsFont(-12, 400);
    metrics.lfMessageFont = MetricsFont(-12, 400);
    metrics.iPaddedBorderWidth = 4;
    return metrics;
}

void ScaleFont(LOGFONTW& font, UINT dpi) {
    font.lfHeight = ScaleToDpi(font.lfHeight, dpi);
}

NONCLIENTMETRICSW ScaledMetrics(UINT dpi) {
    NONCLIENTMETRICSW metrics = DesktopMetrics();
    for (int* length : {&metrics.iBorderWidth, &metrics.iScrollWidth, &metrics.iScrollHeight, &metrics.iCaptionWidth,
                        &metrics.iCaptionHeight, &metrics.iSmCaptionWidth, &metrics.iSmCaptionHeight,
                        &metrics.iMenuWidth, &metrics.iMenuHeight, &metrics.iPaddedBorderWidth}) {
        *length = ScaleToDpi(*length, dpi);
    }
    for (LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont,
                           &metrics.lfStatusFont, &metrics.lfMessageFont}) {
        ScaleFont(*font, dpi);
    }
    return metrics;
}

}  // namespace

BOOL WINAPI SystemParametersInfoW(UINT action, UINT param, PVOID value, UINT winIni) {
    if (action == SPI_GETWORKAREA && value != nullptr) {
        // The primary monitor's, as "SystemParametersInfoW function"
        // (learn.microsoft.com) says for SPI_GETWORKAREA.
        const RECT workArea = simdesk::detail::PrimaryMonitor().workArea;
        std::memcpy(value, &workArea, sizeof(workArea));
        return TRUE;
    }
    return SystemParametersInfoForDpi(action, param, value, winIni, simdesk::detail::SystemDpi());
}

// Only the non-client metrics here: the work area is not scaled. The
// caller's structure may be the full one or the older one without the
// padded border width; only as many bytes as it declares are written.
BOOL WINAPI SystemParametersInfoForDpi(UINT action, UINT, PVOID value, UINT, UINT dpi) {
    if (action != SPI_GETNONCLIENTMETRICS || value == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UINT declared = 0;
    std::memcpy(&declared, value, sizeof(declared));
    constexpr UINT kOlderSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    if (declared != sizeof(NONCLIENTMETRICSW) && declared != kOlderSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    NONCLIENTMETRICSW metrics = ScaledMetrics(dpi);
    metrics.cbSize = declared;
    std::memcpy(value, &metrics, declared);
    return TRUE;
}
