// Vintra.exe's process entry (MinGW), in place of the compiler's start-up
// code. That code prepares what a C program may use: arguments and
// environment, stdio modes, math-error and invalid-parameter handlers,
// thread-local data, pseudo relocations of data imported from DLLs, an
// exception filter that turns faults into signals. The program uses none of
// it (9 KB); it needs its static objects built before wWinMain and their
// destructors run after it, in reverse order. msvcrt.dll initialises itself
// when it is loaded, so malloc and the string functions need nothing here.
//
// cmake/ReleaseSize.cmake links Vintra.exe with -nostartfiles and this entry,
// and refuses pseudo relocations, which nothing here would apply. The test
// command fails if the executable carries start-up initialisers (.CRT) or
// thread-local data (.tls), which nothing here would run either.

#include <windows.h>

// libmingw32: runs the static constructors (.ctors) once and registers the
// .dtors list with atexit.
extern "C" void __main();

namespace {

// Each static object with a destructor registers one handler: a handful in
// the program. A registration past the end fails, as atexit may.
constexpr int kMaxExitHandlers = 32;
void (*exitHandlers[kMaxExitHandlers])();
int exitHandlerCount = 0;

void RunExitHandlers() {
    while (exitHandlerCount > 0) exitHandlers[--exitHandlerCount]();
}

}  // namespace

extern "C" int atexit(void (*handler)()) {
    if (exitHandlerCount == kMaxExitHandlers) return -1;
    exitHandlers[exitHandlerCount++] = handler;
    return 0;
}

extern "C" [[noreturn]] void VintraProcessEntry() {
    __main();
    // The program takes no command line and ignores the show command.
    static wchar_t noArguments[] = L"";
    const int code = wWinMain(GetModuleHandleW(nullptr), nullptr, noArguments, SW_SHOWDEFAULT);
    RunExitHandlers();
    ExitProcess(static_cast<UINT>(code));
}
