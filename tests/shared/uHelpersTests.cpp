// Texts, numbers, tags, settings and the query log.
#include <gmock/gmock.h>

#include <cmath>

#include "platform/uCodePage.h"
#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uLocale.h"
#include "platform/uRegistry.h"
#include "platform/uText.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uMDXLog.h"
#include "shared/uNumbers.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinRegUtils.h"
#include "shared/uSystemInfo.h"

namespace qv {
namespace {

TEST(Texts, TokensAreCutOffTheFront) {
    // CutToken changes its argument: it returns the text before the separator and removes both
    // from the front. The last call takes the whole rest.
    std::wstring text = L"a$$b$$c";
    EXPECT_EQ(CutToken(text, L"$$"), L"a");
    EXPECT_EQ(text, L"b$$c");
    EXPECT_EQ(CutToken(text, L""), L"b$$c");
    EXPECT_EQ(text, L"");
}

TEST(Texts, ReplacementsRunInTheirOrder) {
    // The backslash has to be doubled before the quote gets its own. The other way round, the
    // backslash added for the quote would be doubled too, giving four backslashes instead of
    // three.
    EXPECT_EQ(EscapeXPathLiteral(LR"(\")"), LR"(\\\")");
    EXPECT_EQ(EncodeAttributeName(L"Код (ОКТМО)"), L"КодChar20Char40ОКТМОChar41");
    // ISERROR must be replaced before ISERR, which is its beginning; otherwise ЕОШ would be left
    // with a stray OR behind it. Matching is case-sensitive, so the final if stays.
    EXPECT_EQ(LocalizeFormulaFunctions(L"IF(ISERROR(A1),ISERR(SORT),if)"), L"ЕСЛИ(ЕОШИБКА(A1),ЕОШ(SИЛИT),if)");
}

TEST(Tags, DataAndNameComeBack) {
    // The tag is found behind other text, so it need not start the string.
    const auto tag = ParseTag(L"before " + MakeTag(L"i12", L"refresh"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->data, L"i12");
    EXPECT_EQ(tag->name, L"refresh");
    EXPECT_EQ(ParseTag(MakeTag(L"7", L""))->name, L"");
    EXPECT_FALSE(ParseTag(L"norvel i12"));
}

TEST(Numbers, TextIsPaddedAndGrouped) {
    // Decimals are a minimum: 1234,5 is padded to two places, but 789 is not cut. Grouping leaves
    // the sign out of the count, so -123 gets no separator after the minus. The underscore in the
    // expected text stands for a no-break space.
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {{L"1234567", 2, L"1_234_567,00"},
                                                                     {L"1234,5", 2, L"1_234,50"},
                                                                     {L"-123", 2, L"-123,00"},
                                                                     {L"-123456,789", 2, L"-123_456,789"},
                                                                     {L"12", 0, L"12"},
                                                                     {L"1000,5", 0, L"1_000,5"},
                                                                     {L" ", 2, L""}};
    for (const auto& [number, decimals, text] : cases) {
        EXPECT_EQ(FormatNumberText(number, decimals), ReplaceAll(text, L"_", L"\u00A0"));
    }
}

TEST(Numbers, RoundingGoesToTheNearestAndSparesHugeValues) {
    // Halves go away from zero, and -0.4 must not show as -0. The value 1234.56499999999 lies just
    // under a half and has to stay below it. Scaling 1e12 by eight digits gives 1e20, too much for
    // a 64-bit integer, and -1e4000 exceeds the range of a double, so both must come through
    // unchanged.
    const std::tuple<long double, int, const wchar_t*> cases[] = {{2.5L, 0, L"3"},
                                                                  {-2.5L, 0, L"-3"},
                                                                  {-0.4L, 0, L"0"},
                                                                  {1234.5678L, 2, L"1234,57"},
                                                                  {1234.56499999999L, 2, L"1234,56"},
                                                                  {1e12L, 8, L"1000000000000"},
                                                                  {-1e4000L, 12, L"-1E4000"}};
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(FloatToText(RoundToDecimals(value, digits)), text);
    }
}

// Roubles shown in thousands to two places meet a half once in ten: 16005 must show as 16,01.
TEST(Numbers, EveryDecimalHalfRoundsAwayFromZero) {
    int wrong = 0;
    // The step is a multiple of 10, so the last digit stays 5 and each value is an exact half at
    // two places. It grows by about one percent, which keeps the loop to a few thousand rounds;
    // from 16005 it is 16 * 10 + 10 = 170.
    for (long long roubles = 5; roubles < 100'000'000'000'000; roubles += roubles / 1000 * 10 + 10) {
        // Counting the misses gives one failure with a total instead of thousands of messages.
        wrong += std::llround(RoundToDecimals(roubles / 1000.0L, 2) * 1000) == roubles + 5 ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Settings, DefaultsAreWrittenBackOnlyIntoAKeyThatExists) {
    // Without the key, reading gives defaults and must not create it.
    EXPECT_TRUE(IsLogEnabled());
    EXPECT_EQ(GetLogPath(), L"");
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, ExcelAddInKey));

    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, ExcelAddInKey);
    EXPECT_EQ(GetLogPath(), L".\\");
    EXPECT_TRUE(IsLogEnabled());
    EXPECT_EQ(SheetProtectionPassword(), L"velmor.tq.zandrix");
    // The two log settings were written back by being read. The password was read as well, but its
    // default is not stored.
    EXPECT_THAT(key.ValueNames(), testing::UnorderedElementsAre(L"LogPath", L"LogEnable"));
    EXPECT_EQ(key.ReadInt(L"LogEnable"), 1);

    key.WriteString(L"SheetProtectionPassword", L"北");
    EXPECT_EQ(SheetProtectionPassword(), L"北");
    // A value of the wrong registry type is an error, not a reason to fall back to the default.
    key.WriteString(L"LogEnable", L"1");
    EXPECT_THROW(IsLogEnabled(), Error);
}

TEST(Settings, ANewUserGetsTheValuesOfTheMachineOnce) {
    // Other test programs share the real machine hive.
    HKEY hive = nullptr;
    // If this fails the test ends here, before there is a redirection to undo.
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Machine", &hive), ERROR_SUCCESS);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, hive);
    // Runs on any exit from the test. The redirection is lifted before the handle it uses is
    // closed.
    const Finally restore([&] {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(hive);
    });

    RegistryKey::Create(HKEY_LOCAL_MACHINE, ConnectionKey).WriteString(L"URL", L"http://server/");
    // The machine has no add-in key yet, so nothing is created for the user.
    CopyMachineSettingsToUser();
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, ExcelAddInKey));

    const auto machine = RegistryKey::Create(HKEY_LOCAL_MACHINE, ExcelAddInKey);
    machine.WriteInt(L"LogEnable", 0);
    machine.WriteString(L"LogPath", L"D:\\Журналы\\");
    CopyMachineSettingsToUser();
    // The user already holds 0 from the first copy, and a later change on the machine must not
    // overwrite it.
    machine.WriteInt(L"LogEnable", 1);
    CopyMachineSettingsToUser();
    EXPECT_FALSE(IsLogEnabled());
    EXPECT_EQ(GetLogPath(), L"D:\\Журналы\\");
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, ConnectionKey));
}

TEST(MDXLog, RecordsAreAppendedOnlyWhereAndWhenTheSettingsAllow) {
    const auto log = [](const wchar_t* query) { MDXLog().WriteMDXLog(query, L"Отчёт.doc", L"0"); };
    // LogPath is put directly before MDXLog.txt, so my gives myMDXLog.txt and this value points
    // into a folder. As that folder does not exist, the record is dropped without an exception.
    WriteRegistryString(ExcelAddInKey, L"LogPath", L"missing\\");
    log(L"lost");
    WriteRegistryString(ExcelAddInKey, L"LogPath", L"my");
    log(L"SELECT\r\nодин");
    log(L"два");
    WriteRegistryBool(ExcelAddInKey, L"LogEnable", false);
    log(L"off");

    std::wstring text = Decode(ReadFileBytes(L"myMDXLog.txt"), CP_ACP);
    for (const std::wstring query : {L"SELECT\r\nодин", L"два"}) {
        EXPECT_THAT(Encode(CutToken(text, L"\r\n"), CP_ACP), testing::MatchesRegex(R"(\d+\.\d+\.\d+ \d+:\d+:\d+)"));
        // A query may contain line breaks itself, so a record is cut at its closing row of 51
        // dashes.
        EXPECT_EQ(CutToken(text, std::wstring(51, L'-') + L"\r\n\r\n"),
                  L"Компьютер: " + GetCurrentComputerName() + L"\r\nПользователь: " + GetCurrentUserName() +
                      L"\r\nКнига: Отчёт.doc\r\nПровайдер: 0\r\n \r\n" + query + L"\r\n");
    }
    // Nothing may remain after the two records, which also proves that lost and off were not
    // written.
    EXPECT_EQ(text, L"");
}

}  // namespace
}  // namespace qv
