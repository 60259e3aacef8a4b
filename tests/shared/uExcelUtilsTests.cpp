/*
 * Checks the helpers that build add-in names and those that read, name, mark and protect ranges
 * and sheets. The name tests work on plain strings; the others share a fixture with an ExcelDriver
 * and one sheet, and some use FailMember to make a chosen Excel member fail. Ranges are stored
 * under names that begin with norvel_, but some helpers take the bare name, such as t, and others
 * the full one. Absent sheets and ranges give empty objects, false or -1 instead of errors.
 */
#include <gmock/gmock.h>

#include "shared/uQVAddinExcelUtils.h"
#include "shared/uQVAddinRegUtils.h"
#include "standins/workbook/uWorkbook.h"
#include "support/uExcelDriver.h"
#include "support/uSandbox.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(AddinNames, APrefixIsAddedOnceAndNeverToABlankName) {
    EXPECT_EQ(AddAddinNamePrefix(L"r"), L"norvel_r");
    // The prefix is looked for after the sheet part, and the comparison is case-sensitive:
    // NORVEL_r on the next line counts as unprefixed and gets a second one.
    EXPECT_EQ(AddAddinNamePrefix(L"Лист1!norvel_r"), L"Лист1!norvel_r");
    EXPECT_EQ(AddAddinNamePrefix(L"NORVEL_r"), L"norvel_NORVEL_r");
    EXPECT_EQ(AddAddinNamePrefix(L"  "), L"");
    EXPECT_EQ(AddLocalNamePrefix(L"Таблица"), L"Норвел_Таблица");
    EXPECT_EQ(AddLocalNamePrefix(L"Норвел_Таблица"), L"Норвел_Таблица");
    EXPECT_EQ(AddLocalNamePrefix(L"ОбластьИмпорта"), L"ОбластьИмпорта");
}

TEST(AddinNames, AreBuiltFromPiecesAndSplitAgain) {
    EXPECT_EQ(BuildAddinName(L"tf", L"i7", L"", L"t"), L"norvel_tf_i7_t");
    EXPECT_EQ(BuildAddinName(L"amember", L"i7", L"true", L"1_2"), L"norvel_amember_i7_true_1_2");
    // Parsing skips the sheet part, whose own underscore must not count as a separator, and
    // returns the two pieces after the prefix. The trailing t is dropped.
    EXPECT_THAT(ParseAddinName(L"my_sheet!norvel_scm_i12_t"), FieldsAre(L"scm", L"i12"));
    EXPECT_THAT(ParseAddinName(L"norvel_t"), FieldsAre(L"t", L""));
    EXPECT_THAT(ParseAddinName(L"scm_i12"), FieldsAre(L"", L""));
}

class ExcelUtils : public testing::Test {
protected:
    // Must stay declared before sheet_, which is created from it.
    ExcelDriver excel_;
    const excel::Worksheet sheet_ = excel_.AddSheet();
};

TEST_F(ExcelUtils, AnExcelThatCannotBeSetUpIsNotLeftRunning) {
    // The failure strikes after the application has been started, so the helper has to shut it
    // down itself before it returns an empty object.
    excel_.FailMember(L"Excel.Application.DisplayAlerts");
    EXPECT_FALSE(CreateExcelApplication());
    EXPECT_EQ(excel_.RunningInstances(), 0);
}

TEST_F(ExcelUtils, AWorkbookIsMadeFromAFileAndSavedAsACopy) {
    standin::Workbook content;
    content.AddSheet(L"Диаграмма").isChart = true;
    content.AddSheet(L"План");
    standin::SaveWorkbook(content, SandboxPath(L"a.xls"));

    const excel::Workbook book = AddWorkbookFromFile(excel_.Application(), SandboxPath(L"a.xls"));
    // A chart sheet is found by name but is no worksheet, so the conversion gives an empty object.
    EXPECT_FALSE(AsWorksheet(book.Sheet(L"Диаграмма")));
    SetValue(GetCellRange(AsWorksheet(book.Sheet(L"План")), 2, 3), L"7");
    ASSERT_TRUE(SaveWorkbookCopy(book, SandboxPath(L"b.xls")));
    EXPECT_THAT(standin::ReadLinkedCells(SandboxPath(L"b.xls"), L"План!R2C3"), ElementsAre(ElementsAre(L"7")));

    EXPECT_FALSE(SaveWorkbookCopy(book, SandboxPath(L"no\\folder.xls")));
    EXPECT_FALSE(AddWorkbookFromFile(excel_.Application(), SandboxPath(L"missing.xls")));
    EXPECT_FALSE(AddWorkbookFromFile(excel_.Application(), L""));
}

TEST_F(ExcelUtils, OnlyAddressesWithTwoCornersAreUnderstood) {
    EXPECT_EQ(GetRangeByR1C1(sheet_, L"R2C3:R10C5").AddressLocal(), L"$C$2:$E$10");
    // The corners are given bottom right first; the address still comes out top left first.
    EXPECT_EQ(GetRangeAddressR1C1(GetRangeByCells(sheet_, 10, 5, 2, 3)), L"R2C3:R10C5");
    // Rejected are a single cell, a defined name, row 0, row 70000, which lies past the 65,536
    // rows of an xls sheet, and a corner without a column number.
    for (const wchar_t* address : {L"R2C3", L"", L"Норвел_Таблица", L"R0C1:R2C2", L"R1C1:R70000C2", L"R1C1:R2C"}) {
        EXPECT_FALSE(GetRangeByR1C1(sheet_, address)) << address;
    }
    EXPECT_EQ(GetRangeAddressR1C1({}), L"");
}

TEST_F(ExcelUtils, ARangeThatSticksOutOnAnySideIsNeitherInsideNorCovered) {
    const excel::Range outer = NameRange(sheet_, L"norvel_t", L"R2C2:R5C4");
    // The first four false cases each leave R2C2:R5C4 by one row or column: top, left, bottom,
    // right. R9C9 lies wholly outside.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"R2C2:R5C4", true},  {L"R3C3", true},       {L"R1C2:R5C4", false}, {L"R2C1:R5C4", false},
        {L"R2C2:R6C4", false}, {L"R2C2:R5C5", false}, {L"R9C9", false},
    };
    for (const auto& [address, isInside] : cases) {
        EXPECT_EQ(IsRangeInside(RangeAt(sheet_, address), outer), isInside) << address;
        EXPECT_EQ(IsRangeInNamedRange(sheet_, RangeAt(sheet_, address), L"t"), isInside) << address;
    }
    EXPECT_FALSE(IsRangeInside({}, outer));
    EXPECT_FALSE(IsRangeInNamedRange(sheet_, outer, L"missing"));
    // The coordinates would fit, but the cell is on another sheet.
    EXPECT_FALSE(IsRangeCoveredBy(RangeAt(excel_.AddSheet(L"Другой"), L"R3C3"), outer));
    // Rows 4 to 9 meet 2 to 5 in 4 to 5, and columns 1 to 3 meet 2 to 4 in 2 to 3, hence
    // R4C2:R5C3.
    EXPECT_EQ(GetRangeAddressR1C1(IntersectRanges(sheet_, outer, RangeAt(sheet_, L"R4C1:R9C3"))), L"R4C2:R5C3");
    EXPECT_FALSE(IntersectRanges(sheet_, outer, RangeAt(sheet_, L"R9C9")));
}

TEST_F(ExcelUtils, NamesAreFoundWhateverTheSheetIsCalled) {
    // The space, the leading digit and the apostrophe make Excel require quotes around the sheet
    // name in a reference, and an apostrophe inside must be doubled.
    for (const wchar_t* sheetName : {L"План_1", L"План 2008", L"2008", L"Д'Арк"}) {
        SCOPED_TRACE(testing::Message() << sheetName);
        const excel::Worksheet sheet = excel_.AddSheet(sheetName);
        EXPECT_EQ(AddSheetName(sheet, RangeAt(sheet, L"R2C2:R3C3"), L"t", false), 1);
        EXPECT_EQ(GetRangeAddressR1C1(GetNamedRange(sheet, L"norvel_t")), L"R2C2:R3C3");
        EXPECT_FALSE(FindSheetNameObject(sheet, L"norvel_t").Get<bool>(L"Visible"));
    }
    EXPECT_FALSE(GetNamedRange(sheet_, L"norvel_t"));
    EXPECT_FALSE(GetNamedRange({}, L"norvel_t"));
    EXPECT_EQ(AddSheetName(sheet_, {}, L"t", true), -1);
}

TEST_F(ExcelUtils, ACellIsMarkedByTheNamesAtTheEdgesOfTheAxes) {
    EXPECT_FALSE(IsMarkedNotTrue(sheet_, 4, 3));

    // Markers sit on the edge next to the data: column 2 for the row axis, row 3 for the column
    // axis. Cell (5,3) is marked through its row and (4,4) through its column, while (6,5) has no
    // marker names and so counts as unmarked.
    NameRange(sheet_, L"norvel_r", L"R4C1:R8C2");
    NameRange(sheet_, L"norvel_c", L"R2C3:R3C5");
    NameRange(sheet_, L"norvel_amember_i1_true_1", L"R4C2");
    // The name covers a merged pair, so looking at R5C2 alone would miss it; the lookup has to use
    // the merged area.
    NameRange(sheet_, L"norvel_amember_i1_false_2", L"R5C1:R5C2").Call(L"Merge");
    NameRange(sheet_, L"norvel_amember_i2_true_1", L"R3C3");
    NameRange(sheet_, L"norvel_amember_i2_false_2", L"R3C4");

    EXPECT_EQ(GetRowMarkerName(sheet_, 5), L"norvel_amember_i1_false_2");
    EXPECT_FALSE(IsMarkedNotTrue(sheet_, 4, 3));
    EXPECT_FALSE(IsMarkedNotTrue(sheet_, 6, 5));
    EXPECT_TRUE(IsMarkedNotTrue(sheet_, 5, 3));
    EXPECT_TRUE(IsMarkedNotTrue(sheet_, 4, 4));

    // Without MergeArea the lookup must still manage with the cell itself.
    excel_.FailMember(L"Excel.Range.MergeArea");
    EXPECT_EQ(GetColumnMarkerName(sheet_, 3), L"norvel_amember_i2_true_1");
}

TEST_F(ExcelUtils, XmlIsKeptInACustomPropertyThatExists) {
    const XmlDocument model = ParseXML(L"<metadata a=\"Бюджет\"/>");
    // Writing does not create the property; only FindCustomProperty with true does. Until then
    // reading gives null, which differs from the document without nodes that a new property gives,
    // its first text not being XML.
    WriteCustomPropertyXML(sheet_, MetadataPropertyName, NodeOf(model));
    EXPECT_FALSE(HasMetadataProperty(sheet_));
    EXPECT_EQ(ReadCustomPropertyXML(sheet_, MetadataPropertyName), nullptr);

    EXPECT_EQ(FindCustomProperty(sheet_, MetadataPropertyName, true).Value(), L"eprst");
    EXPECT_TRUE(HasMetadataProperty(sheet_));
    EXPECT_FALSE(ReadCustomPropertyXML(sheet_, MetadataPropertyName)->first_child());

    WriteCustomPropertyXML(sheet_, MetadataPropertyName, NodeOf(model));
    FindCustomProperty(sheet_, MetadataPropertyName, true);
    EXPECT_EQ(sheet_.CustomProperties().Count(), 1);
    EXPECT_EQ(XMLText(NodeOf(ReadCustomPropertyXML(sheet_, MetadataPropertyName))), XMLText(NodeOf(model)));

    // A failing Excel call must not pass for a missing property, so it throws instead of returning
    // null.
    excel_.FailMember(L"Excel.CustomProperties.Item");
    EXPECT_THROW(ReadCustomPropertyXML(sheet_, MetadataPropertyName), Error);
}

TEST_F(ExcelUtils, ProtectionUsesThePasswordOfTheSettings) {
    ASSERT_TRUE(SetSheetProtection(sheet_, true));
    EXPECT_TRUE(SetSheetProtection(sheet_, true));
    EXPECT_THROW(sheet_.Unprotect(L""), Error);
    sheet_.Unprotect(SheetProtectionPassword());

    sheet_.Protect(SheetProtectionPassword());
    EXPECT_TRUE(SetSheetProtection(sheet_, false));
    EXPECT_FALSE(IsSheetProtected(sheet_));

    // The result tells whether the wanted state was reached. A sheet locked with a foreign
    // password stays locked and gives false.
    sheet_.Protect(L"the user's own");
    EXPECT_FALSE(SetSheetProtection(sheet_, false));
    EXPECT_FALSE(SetSheetProtection({}, false));
}

}  // namespace
}  // namespace qv::test
