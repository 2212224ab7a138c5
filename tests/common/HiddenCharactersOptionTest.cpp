// "Chars" through both backends of the settings store: what is written, what
// a load makes of any stored text, and that the default stores nothing.
#include "options/HiddenCharactersOption.h"
#include "common/BothBackendsFixture.h"

#include <gtest/gtest.h>

using namespace storage_test;

namespace {

constexpr WCHAR kSection[] = TEXT("Options\\Common");
constexpr WCHAR kKey[] = TEXT("Chars");
constexpr char16_t kMissing[] = u"<missing>";

class HiddenCharactersOptionTest : public BothBackendsTest {
protected:
    void SetUp() override {
        BothBackendsTest::SetUp();
        option.SetKey(WString(kKey));
    }

    std::u16string Stored() {
        WString text(TEXT(""));
        if (!Store().ReadString(WString(kSection), WString(kKey), text)) return kMissing;
        return Text(text);
    }

    // What a fresh option, holding `initial`, loads.
    std::u16string Loaded(HiddenCharacterSet initial = 0) {
        HiddenCharactersOption fresh;
        fresh.SetKey(WString(kKey));
        fresh.SetValue(initial);
        EXPECT_TRUE(fresh.Load(&Store(), WString(kSection)));
        return Text(FormatHiddenCharacters(fresh.GetValue()));
    }

    HiddenCharactersOption option;
};

TEST_P(HiddenCharactersOptionTest, SavedSetsReadBackCanonical) {
    struct Case {
        const char* what;
        LPCWSTR chosen;
        const char16_t* stored;
    };
    const Case cases[] = {
        {"one", TEXT("$"), u"$"},
        {"chosen out of order", TEXT("&$#"), u"#$&"},
        {"all fourteen", TEXT("'][`|}{~><&^$#"), u"#$^&<>~{}|`[]'"},
        // An INI value in quotes loses them: one quote alone must survive.
        {"the apostrophe alone", TEXT("'"), u"'"},
        {"the brackets an INI file uses for sections", TEXT("[]"), u"[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        option.SetValue(ParseHiddenCharacters(c.chosen));
        ASSERT_TRUE(option.Save(&Store(), WString(kSection)));
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Loaded(), c.stored);
    }
}

TEST_P(HiddenCharactersOptionTest, TheEmptySetStoresNothing) {
    option.SetValue(ParseHiddenCharacters(TEXT("#")));
    ASSERT_TRUE(option.Save(&Store(), WString(kSection)));
    option.SetValue(0);
    EXPECT_TRUE(option.Save(&Store(), WString(kSection)));
    EXPECT_EQ(Stored(), kMissing);
    EXPECT_EQ(Loaded(ParseHiddenCharacters(TEXT("~"))), u"~") << "nothing stored keeps what the option holds";
}

TEST_P(HiddenCharactersOptionTest, LoadingIgnoresUnknownCharactersAndRepeats) {
    struct Case {
        const char* what;
        LPCWSTR stored;
        const char16_t* loaded;
        // An INI file's empty value reads as no value: the set held stays.
        const char16_t* loadedFromIni;
    };
    const Case cases[] = {
        {"canonical", TEXT("#$&"), u"#$&", u"#$&"},
        {"out of order", TEXT("]#"), u"#]", u"#]"},
        {"repeats", TEXT("##$#"), u"#$", u"#$"},
        {"\"@\" and letters are not in the set", TEXT("@a#Z"), u"#", u"#"},
        {"nothing known", TEXT("abc@%"), u"", u""},
        {"what the Russian layout types on those keys", TEXT("\x0451\x0445\x044A\x044D"), u"", u""},
        {"empty text", TEXT(""), u"", u"~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Store().WriteString(WString(kSection), WString(kKey), WString(c.stored)));
        EXPECT_EQ(Loaded(ParseHiddenCharacters(TEXT("~"))), OnRegistry() ? c.loaded : c.loadedFromIni);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, HiddenCharactersOptionTest, ::testing::Values(Backend::Registry, Backend::Ini),
                         BackendName);

}  // namespace
