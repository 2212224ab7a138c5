// Scoped ownership of what a drawing routine takes from GDI: a device context
// of the screen, a memory device context, a created object, and an object
// selected into a device context. Each is given back on every way out.
// Declare them in the order they are taken, so that an object is selected
// out before it is deleted and the device context goes last.
#pragma once

#include "Platform.h"

#include <utility>

// The screen's device context (GetDC with no window), released by the guard.
class ScreenDC {
public:
    ScreenDC() : dc(GetDC(nullptr)) {}
    ~ScreenDC() { reset(); }
    ScreenDC(ScreenDC&& other) noexcept : dc(other.release()) {}
    ScreenDC& operator=(ScreenDC&& other) noexcept {
        if (this != &other) {
            reset();
            dc = other.release();
        }
        return *this;
    }
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;

    HDC get() const { return dc; }
    HDC release() { return std::exchange(dc, nullptr); }
    void reset() {
        if (dc != nullptr) ReleaseDC(nullptr, release());
    }

private:
    HDC dc = nullptr;
};

// A memory device context (CreateCompatibleDC), deleted by the guard.
class MemoryDC {
public:
    MemoryDC() = default;
    explicit MemoryDC(HDC owned) : dc(owned) {}
    ~MemoryDC() { reset(); }
    MemoryDC(MemoryDC&& other) noexcept : dc(other.release()) {}
    MemoryDC& operator=(MemoryDC&& other) noexcept {
        if (this != &other) {
            reset();
            dc = other.release();
        }
        return *this;
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    HDC get() const { return dc; }
    HDC release() { return std::exchange(dc, nullptr); }
    void reset() {
        if (dc != nullptr) DeleteDC(release());
    }

private:
    HDC dc = nullptr;
};

// A font, bitmap or brush the routine created, deleted by the guard. It must
// not be selected into a device context any more by then.
template <class Handle>
class UniqueGdiObject {
public:
    UniqueGdiObject() = default;
    explicit UniqueGdiObject(Handle owned) : object(owned) {}
    ~UniqueGdiObject() { reset(); }
    UniqueGdiObject(UniqueGdiObject&& other) noexcept : object(other.release()) {}
    UniqueGdiObject& operator=(UniqueGdiObject&& other) noexcept {
        if (this != &other) {
            reset();
            object = other.release();
        }
        return *this;
    }
    UniqueGdiObject(const UniqueGdiObject&) = delete;
    UniqueGdiObject& operator=(const UniqueGdiObject&) = delete;

    Handle get() const { return object; }
    Handle release() { return std::exchange(object, nullptr); }
    void reset() {
        if (object != nullptr) DeleteObject(release());
    }

private:
    Handle object = nullptr;
};

using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;

// Selects an object into a device context; the guard selects the previous
// one back. A failed selection (null object, or one the device context does
// not take) leaves nothing to undo: check `selected()`.
class SelectedObject {
public:
    SelectedObject() = default;
    SelectedObject(HDC target, HGDIOBJ object)
        : dc(target), previous(target != nullptr && object != nullptr ? SelectObject(target, object) : nullptr) {}
    ~SelectedObject() { reset(); }
    SelectedObject(SelectedObject&& other) noexcept : dc(other.dc), previous(other.release()) {}
    SelectedObject& operator=(SelectedObject&& other) noexcept {
        if (this != &other) {
            reset();
            dc = other.dc;
            previous = other.release();
        }
        return *this;
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    bool selected() const { return previous != nullptr && previous != HGDI_ERROR; }
    // The object that was selected before; the guard no longer puts it back.
    HGDIOBJ release() { return std::exchange(previous, nullptr); }
    void reset() {
        HGDIOBJ restore = release();
        if (restore != nullptr && restore != HGDI_ERROR) SelectObject(dc, restore);
    }

private:
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
};
