/*
 * Gives the model tests a sheet held in memory with a small fixed catalog behind it, and helpers
 * that build member lists as XML. A test adds cells and filters through the fixture, changes or
 * reopens the sheet, then reads the MDX sets or the stored XML. The catalog is loaded before the
 * sheet gets a pointer to it. The helpers at the end turn errors and process window messages into
 * text that a test can compare.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/sheet/uTestSheet.h"
#include "support/uProcessWindow.h"

namespace qv::test {

// Tests rely on details here: a cell that names no provider gets id 2, the hierarchy of Период has
// an empty name, and ИНН stands before Код. Some entries are irregular, such as the empty
// Provider, the level cardinality "x" and the cube whose name holds a bracket and a quote.
inline constexpr const wchar_t* kMetadata =
    LR"(<function_result>
  <Providers><Provider providerId="2" DataSource="olap" Catalog="Сбыт"/><Provider/></Providers>
  <SharedDimensions>
    <Dimension name="Период" providerId="2">
      <Hierarchy name="" all_member="[Период].[Все]"><Levels><Level name="Год"/></Levels></Hierarchy>
    </Dimension>
    <Dimension name="Регион" providerId="2" cardinality="12">
      <Hierarchy name="Округа" cardinality="9" full_name="Регион.Округа" hierarchyId="h1" all_member="[Регион].[Все]">
        <Levels><Level name="Округ" cardinality="2"/><Level name="Город" cardinality="x"/></Levels>
        <Properties><Property name="ИНН" mask="99 999"/><Property name="Код" mask="###"/></Properties>
      </Hierarchy>
    </Dimension>
    <Dimension name="Товар"><Hierarchy name="Группы"><Levels><Level name="Группа"/></Levels></Hierarchy></Dimension>
  </SharedDimensions>
  <Cubes>
    <Cube name="Продажи" providerId="2" subClass="ВВОД">
      <Measures>
        <Measure name="Сумма" type="1" format="Currency" countmode="3"/>
        <Measure name="Доля" format="percent"/>
        <Measure name="д'Арк]"/>
      </Measures>
      <Dimensions>
        <Dimension name="Период"><Hierarchy name=""/></Dimension>
        <Dimension name="Регион"><Hierarchy name="Округа" cardinality="4" IsShared="True"/></Dimension>
        <Dimension name="Склад"><Hierarchy name="Залы"/></Dimension>
      </Dimensions>
    </Cube>
    <Cube name="Куб]'" providerId="2"><Measures><Measure name="Сумма"/></Measures></Cube>
  </Cubes>
</function_result>)";

// All three arguments are pasted in as raw XML, so the caller must escape them. The unique name is
// "u" plus the name, so a set with only A checked reads uA.
inline std::wstring Member(const std::wstring& name, const std::wstring& attributes = L"",
                           const std::wstring& children = L"") {
    return L"<Member name=\"" + name + L"\" unique_name=\"u" + name + L"\" " + attributes + L">" + children +
           L"</Member>";
}

inline std::wstring Checked(const std::wstring& name, const std::wstring& children = L"") {
    return Member(name, L"checked=\"true\"", children);
}

inline std::wstring ListOf(const std::wstring& members, const std::wstring& levels = L"") {
    return L"<function_result><Levels>" + levels + L"</Levels><Members>" + members + L"</Members></function_result>";
}

// A sheet without a host, with the catalog of kMetadata.
class ModelTest : public testing::Test {
protected:
    ModelTest() {
        catalog.Load(NodeOf(ParseXML(kMetadata)));
        sheet.catalog = &catalog;
    }

    TSheetSingleCell& AddSales(const std::wstring& name = L"Выручка") {
        return sheet.AddCell(name, L"Продажи", L"Сумма");
    }

    // The filter of a new indicator.
    TSheetFilter& AddRegion(const std::wstring& members) {
        return AddFilter(AddSales().filters, L"Регион", L"Округа", ListOf(members));
    }

    // The cell must have a filter. Indexes shift down when an earlier cell is deleted.
    TSheetFilter& FilterOf(int cell) { return sheet.GetSingleCells().GetItem(cell).filters.GetItem(0); }

    // Tests fetch their filters again afterwards, with FilterOf, instead of using references taken
    // before.
    void Reopen() {
        sheet.SaveMetadata();
        sheet.LoadMetadata();
    }

    // Declared before the sheet that points to it, so it is destroyed after the sheet.
    TXMLCatalog catalog;
    MemorySheet sheet;
};

// What the sheet posts from now on can be read with ReadProcessWindow.
inline void ShowProcessWindow(TSheetInterface& sheet) {
    sheet.processForm = ProcessForm::Create();
    sheet.processForm.OpenProcess(nullptr, L"Проверка", L"", L"");
}

// Catches only Error; other exceptions go on to the test framework.
template <class Body>
std::wstring ErrorOf(Body body) {
    try {
        body();
    } catch (const Error& error) {
        return error.Message();
    }
    return L"(no error)";
}

}  // namespace qv::test
