#include "dialogs/VersionInfo.h"

#include "dialogs/SystemLibrary.h"

#include <iterator>
#include <memory>
#include <new>

namespace {

constexpr int kResultLength = 128;
WCHAR result[kResultLength];

const LPCWSTR kKeyNames[] = {
    TEXT("CompanyName"),  TEXT("FileDescription"), TEXT("FileVersion"), TEXT("InternalName"),
    TEXT("LegalCopyright"), TEXT("OriginalFilename"), TEXT("ProductName"), TEXT("ProductVersion"),
};

struct Translation {
    WORD language;
    WORD codePage;
};

// Copies at most kResultLength - 1 units of a value that need not be
// terminated within `length`.
void CopyResult(LPCWSTR value, UINT length) {
    int count = 0;
    while (count < kResultLength - 1 && static_cast<UINT>(count) < length && value[count] != 0) {
        result[count] = value[count];
        ++count;
    }
    result[count] = 0;
}

}  // namespace

LPCWSTR ReadVersionString(LPCWSTR fileName, int keyIndex) {
    result[0] = 0;
    if (fileName == nullptr || keyIndex < 0 || keyIndex >= static_cast<int>(std::size(kKeyNames))) return result;
    const SystemLibrary version(TEXT("version.dll"));
    const auto getInfoSize = version.Get<decltype(&GetFileVersionInfoSizeW)>("GetFileVersionInfoSizeW");
    const auto getInfo = version.Get<decltype(&GetFileVersionInfoW)>("GetFileVersionInfoW");
    const auto queryValue = version.Get<decltype(&VerQueryValueW)>("VerQueryValueW");
    if (getInfoSize == nullptr || getInfo == nullptr || queryValue == nullptr) return result;
    DWORD ignored = 0;
    const DWORD size = getInfoSize(fileName, &ignored);
    if (size == 0) return result;
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[size]);
    if (block == nullptr) return result;
    if (!getInfo(fileName, 0, size, block.get())) return result;

    void* translations = nullptr;
    UINT translationBytes = 0;
    if (!queryValue(block.get(), TEXT("\\VarFileInfo\\Translation"), &translations, &translationBytes) ||
        translations == nullptr)
        return result;
    const auto* pairs = static_cast<const Translation*>(translations);
    const UINT pairCount = translationBytes / sizeof(Translation);
    for (UINT i = 0; i < pairCount; ++i) {
        WCHAR query[64];
        wsprintfW(query, TEXT("\\StringFileInfo\\%04X%04X\\%s"), pairs[i].language, pairs[i].codePage,
                  kKeyNames[keyIndex]);
        void* value = nullptr;
        UINT valueLength = 0;
        if (queryValue(block.get(), query, &value, &valueLength) && value != nullptr) {
            CopyResult(static_cast<LPCWSTR>(value), valueLength);
            break;
        }
    }
    return result;
}
