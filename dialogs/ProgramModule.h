// The module that holds the program's templates, icons and pictures: the
// executable itself, which is also the instance handle its entry function
// receives. Lower layers ask here instead of the application object.
#pragma once

#include "Platform.h"

inline HMODULE ProgramModule() {
    return GetModuleHandleW(nullptr);
}
