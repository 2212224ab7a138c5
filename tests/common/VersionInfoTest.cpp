// Reading texts of a file's version record. This program carries a record
// of its own (tests/common/res/VersionTests.rc) with three translations, so
// the same suite reads it on both builds through the program's own path.
#include "common/OptionRecorders.h"
#include "dialogs/VersionInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string Digits(std::size_t count) {
    std::u16string text;
    while (text.size() < count) text += u"0123456789";
    return text.substr(0, count);
}

std::u16string OwnPath() {
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return Text(path);
}

LPCWSTR Path(const std::u16string& path) {
    return reinterpret_cast<LPCWSTR>(path.c_str());
}

TEST(VersionInfoTest, EachKeyComesFromTheFirstListedTranslationThatHasIt) {
    struct Case {
        const char* what;
        int key;
        std::u16string expected;
    };
    const Case cases[] = {
        {"in the first and the last translation: the first wins, though its table comes second in the record",
         kVersionCompanyName, u"First translation's company"},
        {"only under the last translation, after one without a table", kVersionFileDescription,
         u"Только в третьем переводе"},
        {"only under the first", kVersionFileVersion, u"9.8"},
        {"empty in the first translation: found there, so the later value is not used", kVersionProductVersion,
         u""},
        {"under no translation", kVersionProductName, u""},
        {"127 characters: whole", kVersionInternalName, Digits(127)},
        {"128 characters: cut to 127", kVersionOriginalFilename, Digits(127)},
        {"200 characters: cut to 127", kVersionLegalCopyright, Digits(127)},
        {"an index below the table", -1, u""},
        {"an index past the table", 8, u""},
    };
    const std::u16string path = OwnPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(ReadVersionString(Path(path), c.key)), c.expected);
    }
}

TEST(VersionInfoTest, AFileWithoutARecordGivesTheEmptyText) {
    // A plain file in the user's application data.
    WCHAR appData[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData)));
    const std::u16string plain = Text(appData) + u"\\version-test-plain.txt";
    HANDLE file = CreateFileW(Path(plain), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const char contents[] = "no version record here";
    DWORD written = 0;
    WriteFile(file, contents, sizeof(contents) - 1, &written, nullptr);
    CloseHandle(file);

    const std::u16string missing = plain + u".missing";
    struct Case {
        const char* what;
        LPCWSTR fileName;
    };
    const Case cases[] = {
        {"a file without a record", Path(plain)},
        {"no such file", Path(missing)},
        {"no file name", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value left from an earlier call must not show through.
        ASSERT_NE(Text(ReadVersionString(Path(OwnPath()), kVersionFileVersion)), u"");
        EXPECT_EQ(Text(ReadVersionString(c.fileName, kVersionFileVersion)), u"");
    }
    DeleteFileW(Path(plain));
}

TEST(VersionInfoTest, TheNextCallOverwritesTheText) {
    const std::u16string path = OwnPath();
    LPCWSTR first = ReadVersionString(Path(path), kVersionFileVersion);
    EXPECT_EQ(Text(first), u"9.8");
    LPCWSTR second = ReadVersionString(Path(path), kVersionCompanyName);
    EXPECT_EQ(second, first) << "one buffer for every call";
    EXPECT_EQ(Text(first), u"First translation's company");
    // A shorter value leaves nothing of the longer one behind.
    ReadVersionString(Path(path), kVersionFileVersion);
    EXPECT_EQ(Text(first), u"9.8");
}

}  // namespace
