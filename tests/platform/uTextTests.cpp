/*
 * Checks the conversions between text and values, and the file write that must not lose old
 * content. Each conversion runs through a table of inputs, and the ones that read numbers return
 * an empty result for bad text instead of throwing. Lists are also written and read back, so the
 * two directions are held to the same rules.
 */
#include <gmock/gmock.h>

#include "platform/uCommaText.h"
#include "platform/uError.h"
#include "platform/uFiles.h"
#include "platform/uLocale.h"
#include "platform/uText.h"

namespace qv {
namespace {

using Texts = std::vector<std::wstring>;

TEST(Text, IntegersAreWholeDecimalsInRange) {
    EXPECT_EQ(ParseInt(L"-2147483648"), INT_MIN);
    EXPECT_EQ(ParseInt(L" +2147483647"), INT_MAX);
    // The long run of nines goes far beyond a wider integer type too, so overflow has to be caught
    // while the digits are read.
    for (const wchar_t* bad : {L"", L"-", L"2147483648", L"-2147483649", L"99999999999999999999999", L"1,5", L"1x"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
}

TEST(Text, OnlyAnOccurrenceThatStandsAloneIsReplaced) {
    // A letter or digit next to the match rules it out, but an underscore doesn't. In "ба-а-а" the
    // first match follows a letter and is rejected; the second overlaps it and counts, so the
    // search must go on from the next character, not from the end of the rejected match.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"Ошибка 401: неверный пароль", L"1", L"Ошибка 401: неверный пароль"},
        {L"1 из 1", L"1", L"*** из ***"},
        {L"Пароль «Secret7» неверен", L"Secret7", L"Пароль «***» неверен"},
        {L"Secret77, Secret7я, _Secret7_", L"Secret7", L"Secret77, Secret7я, _***_"},
        {L"ба-а-а", L"а-а", L"ба-***"},
        {L"", L"1", L""},
        {L"1", L"", L"1"}};
    for (const auto& [text, pattern, replaced] : cases) {
        EXPECT_EQ(ReplaceStandalone(text, pattern, L"***"), replaced) << text;
    }
}

TEST(Text, CommaTextKeepsEveryItem) {
    EXPECT_EQ(ParseCommaText(L"a,,\"b \"\"c\"\", d\" e,"), (Texts{L"a", L"", L"b \"c\", d", L"e"}));
    EXPECT_EQ(ParseCommaText(L"a b,\tc|d\r\n", Blanks::AreText), (Texts{L"a b", L"c|d"}));
    EXPECT_EQ(ParseCommaText(L"\"open"), Texts{L"open"});
    // A comma at the end adds no item when a list is read, so an empty last item, or a list of one
    // empty item, has to be written in a way that reading can tell apart.
    for (const Texts& items : {Texts{}, Texts{L""}, Texts{L"http://a/b c", L"x,\"y\"", L"", L"z", L""}}) {
        EXPECT_EQ(ParseCommaText(ToCommaText(items)), items);
    }
}

TEST(Locale, FloatsAreWrittenWithFifteenDigits) {
    // Rounding to 15 digits comes before the choice of form: 999999999999999.6 becomes a 1 with 15
    // zeros and gets an exponent, while 999999999999999 still fits as it is.
    const std::pair<long double, const wchar_t*> cases[] = {{0, L"0"},
                                                            {-0.0L, L"0"},
                                                            {2.5L, L"2,5"},
                                                            {-1200, L"-1200"},
                                                            {0.00001L, L"0,00001"},
                                                            {0.0000015L, L"1,5E-6"},
                                                            {1.0L / 3, L"0,333333333333333"},
                                                            {999999999999999.0L, L"999999999999999"},
                                                            {999999999999999.6L, L"1E15"},
                                                            {-1.25e20L, L"-1,25E20"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FloatToText(value), text);
    }
    EXPECT_EQ(FloatToFixedText(1.5e15L, L','), L"1500000000000000");
    EXPECT_EQ(FloatToFixedText(-1.5e-7L, L'.'), L"-0.00000015");
}

TEST(Locale, OnlyPlainNumbersAreRead) {
    EXPECT_EQ(ParseFloat(L" -1234,565 "), -1234.565L);
    EXPECT_EQ(ParseFloat(L",5E+3"), 500);
    EXPECT_EQ(ParseFloat(L"1.5e-1", L'.'), 0.15L);
    for (const wchar_t* bad : {L"", L",", L"1.5", L"1,2,3", L"1 000", L"1e", L"1e 2", L"e5", L"1e99999", L"INF"}) {
        EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    }
}

TEST(Files, AFailedWriteLeavesTheFileAsItWas) {
    WriteFileBytes(L"файл.txt", "old");
    // The open handle shares reading alone, so the file can't be written or replaced until it is
    // closed.
    HANDLE lock = CreateFileW(L"файл.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_THROW(WriteFileBytes(L"файл.txt", "new"), Error);
    CloseHandle(lock);
    EXPECT_EQ(ReadFileBytes(L"файл.txt"), "old");
}

}  // namespace
}  // namespace qv
