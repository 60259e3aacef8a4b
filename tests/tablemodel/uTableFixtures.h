/*
 * Gives the table model tests a sheet wired to a small fixed catalog, with helpers that fill its
 * axes and totals. The constructor loads the metadata and hands the catalog to the sheet; the
 * tests then work through references to the sheet's own collections. Elements are sketched as text
 * and take their levels from the catalog, so they must name a dimension it holds.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/uText.h"
#include "support/sheet/uTestSheet.h"
#include "support/uMemberSketch.h"
#include "support/uProcessWindow.h"

namespace qv::test {

using testing::ElementsAre;
using testing::IsEmpty;

// The levels are named as in a sketch. The dimension N has no all member.
inline constexpr const wchar_t* kTableMetadata =
    LR"(<function_result>
  <Providers><Provider providerId="0"/></Providers>
  <SharedDimensions>
    <Dimension name="X"><Hierarchy name="" all_member="x">
      <Levels><Level name="a"/><Level name="b"/><Level name="c"/></Levels>
      <Properties><Property name="Код"/><Property name="ИНН"/></Properties>
    </Hierarchy></Dimension>
    <Dimension name="Y"><Hierarchy name="" all_member="y">
      <Levels><Level name="a"/><Level name="b"/></Levels>
    </Hierarchy></Dimension>
    <Dimension name="Z"><Hierarchy name="" all_member="z">
      <Levels><Level name="a"/><Level name="b"/></Levels>
    </Hierarchy></Dimension>
    <Dimension name="N"><Hierarchy name=""><Levels><Level name="a"/></Levels></Hierarchy></Dimension>
  </SharedDimensions>
  <Cubes>
    <Cube name="Продажи" full_name="Сбыт.Продажи">
      <Measures><Measure name="Сумма"/></Measures>
      <Dimensions>
        <Dimension name="X"><Hierarchy name=""/></Dimension>
        <Dimension name="Y"><Hierarchy name=""/></Dimension>
      </Dimensions>
    </Cube>
  </Cubes>
</function_result>)";

// The sheet type is a parameter, so a test can put in one that overrides what the host answers.
template <class Sheet>
class TableTest : public testing::Test {
protected:
    template <class... Host>
    explicit TableTest(const Host&... host) : sheet(host...) {
        catalog.Load(NodeOf(ParseXML(kTableMetadata)));
        // The sheet keeps only a pointer, which is why the catalog is declared before it and
        // destroyed after it.
        sheet.catalog = &catalog;
    }

    // Each member's local id is its letter in lower case.
    static TSheetAxisElement& AddElement(TSheetAxisCollection& axis, const std::wstring& dimension,
                                         std::wstring_view sketch, std::size_t levelCount = 1) {
        // One digit 1 for each level, so a count of 2 gives 11 and includes the first two.
        const XmlDocument list = List(sketch, std::wstring(levelCount, L'1'));
        ForEachMember(*list, [](XmlNode member) {
            // Range names are built from local ids, so B below A ends in a_b.
            SetNodeAttribute(member, L"local_id", ToLower(GetNodeAttribute(member, L"name")));
        });
        TSheetAxisElement& element = axis.Add();
        element.providerId = L"0";
        element.dimensionName = dimension;
        // Provider and dimension are set first, because UpdateLevels looks the levels up by them.
        element.SetMembers(*list);
        element.UpdateLevels();
        return element;
    }

    TSheetTotal& AddTotal(const std::wstring& caption, TotalType type = TotalType::Measure) {
        TSheetTotal& total = totals.Add();
        total.SetTotalType(type);
        total.caption = caption;
        total.providerId = L"0";
        total.cubeName = L"Продажи";
        total.measureName = L"Сумма";
        // Needed for redundant summaries to be dropped; tests switch it off to keep them.
        total.summariesByVisible = true;
        return total;
    }

    void ShowProcessWindow() {
        // Tests call this before they read messages.
        sheet.processForm = ProcessForm::Create();
        sheet.processForm.OpenProcess(nullptr, L"Таблица", L"", L"");
    }

    TXMLCatalog catalog;
    Sheet sheet;
    // These refer into the sheet, so they have to be declared after it.
    TSheetTotalCollection& totals = sheet.GetTotals();
    TSheetAxisCollection& rows = sheet.GetRows();
    TSheetAxisCollection& columns = sheet.GetColumns();
};

}  // namespace qv::test
