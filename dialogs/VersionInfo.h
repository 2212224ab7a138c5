// One text of an executable file's version record, for the About dialog and
// the tray icon's tip.
#pragma once

#include "Platform.h"

enum VersionKey {
    kVersionCompanyName = 0,
    kVersionFileDescription = 1,
    kVersionFileVersion = 2,
    kVersionInternalName = 3,
    kVersionLegalCopyright = 4,
    kVersionOriginalFilename = 5,
    kVersionProductName = 6,
    kVersionProductVersion = 7,
};

// The value of key `keyIndex` under the first translation of the record that
// has it, in one process-wide buffer of 128 characters that the next call
// overwrites; a longer value is cut to 127 characters. The empty text when the
// file has no record, the record no such value, or memory runs out.
LPCWSTR ReadVersionString(LPCWSTR fileName, int keyIndex);
