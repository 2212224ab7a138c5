#include "menus/MenuLetters.h"

namespace {

// The Russian layout's letters and, at the same places, what the US layout
// types on those keys.
const WCHAR kRussianLetters[] = TEXT("йцукенгшщзхъфывапролджэячсмитьбюё");
const WCHAR kUsKeys[] = TEXT("qwertyuiop[]asdfghjkl;'zxcvbnm,.`");
static_assert(sizeof(kRussianLetters) == sizeof(kUsKeys));

// Compared as the user's locale compares text without regard to case.
bool SameLetter(WCHAR a, WCHAR b) {
    const WCHAR left[] = {a, 0};
    const WCHAR right[] = {b, 0};
    return lstrcmpiW(left, right) == 0;
}

WCHAR UsKeyOf(WCHAR russianLetter) {
    for (int i = 0; kRussianLetters[i] != 0; ++i)
        if (SameLetter(kRussianLetters[i], russianLetter)) return kUsKeys[i];
    return 0;
}

}  // namespace

bool TypedLetterStartsLabel(WCHAR typed, const WString& label) {
    if (typed == 0 || !label.IsSet() || label.Buffer()[0] == 0) return false;
    const WCHAR first = label.Buffer()[0];
    if (SameLetter(typed, first)) return true;
    const WCHAR usKey = UsKeyOf(first);
    return usKey != 0 && SameLetter(typed, usKey);
}
