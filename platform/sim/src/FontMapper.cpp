// The font mapper: which face a logical font is realised with.
//
// Modelled on an English edition of Windows 10 or 11:
// - A name listed in the FontSubstitutes key of HKLM (under Windows NT's
//   CurrentVersion) is replaced first. "MS Shell Dlg" maps to "Microsoft Sans
//   Serif" and "MS Shell Dlg 2" to "Tahoma" ("Using MS Shell Dlg and MS Shell
//   Dlg 2", learn.microsoft.com/windows/win32/intl/using-ms-shell-dlg-and-ms-shell-dlg-2).
// - "MS Sans Serif" and "System" are raster fonts (sserife.fon, vgasys.fon).
//   An edition for a Western code page installs their code page 1252 copies,
//   which have no Cyrillic glyphs and no font linking ("Font Linking",
//   learn.microsoft.com/globalization/fonts-layout/font-support): Russian text
//   in them shows as question marks or boxes.
// - Every other face the program names is TrueType; an unknown name gets the
//   mapper's closest TrueType match, simplified here to "Arial".
#include "GdiState.h"

#include <algorithm>
#include <string_view>

namespace simdesk::detail {

namespace {

struct Substitute {
    std::u16string_view from;
    std::u16string_view to;
};

constexpr Substitute kSubstitutes[] = {
    {u"MS Shell Dlg", u"Microsoft Sans Serif"},
    {u"MS Shell Dlg 2", u"Tahoma"},
    {u"Helv", u"MS Sans Serif"},
};

constexpr std::u16string_view kRasterFaces[] = {u"MS Sans Serif", u"System"};

constexpr std::u16string_view kTrueTypeFaces[] = {
    u"Microsoft Sans Serif", u"Tahoma", u"Segoe UI", u"Arial", u"Times New Roman", u"Courier New",
};

bool SameFace(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - u'a' + u'A');
        if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - u'a' + u'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

RealisedFace RealiseFace(const LOGFONTW& font) {
    std::u16string_view name(reinterpret_cast<const char16_t*>(font.lfFaceName));
    name = name.substr(0, std::min<std::size_t>(name.find(u'\0'), LF_FACESIZE));
    for (const Substitute& substitute : kSubstitutes)
        if (SameFace(name, substitute.from)) {
            name = substitute.to;
            break;
        }
    for (std::u16string_view face : kRasterFaces)
        if (SameFace(name, face)) return RealisedFace{std::u16string(face), false};
    for (std::u16string_view face : kTrueTypeFaces)
        if (SameFace(name, face)) return RealisedFace{std::u16string(face), true};
    return RealisedFace{u"Arial", true};
}

}  // namespace simdesk::detail
