// The DPI the simulated desktop's parts size things for.
#pragma once

#include "simwin/Win32.h"

namespace simdesk::detail {

// The DPI the session started with.
UINT SystemDpi();
// A length of the 96-DPI screen at that DPI.
int ScaleToDpi(int pixelsAt96, UINT dpi);

}  // namespace simdesk::detail
