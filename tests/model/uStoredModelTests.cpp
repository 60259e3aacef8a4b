// The stored form of the model, and what sharing parameters and constants with a task does to it.
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "standins/tasks/uTask.h"
#include "uModelFixtures.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Written by hand, in the order in which the model writes.
constexpr const wchar_t* kSingleCells =
    LR"(
<singlecells valuestyle="" valuestyleprint="" titlestyle="Т" titlestyleprint="" usestylesforchildren="true"
             permitediting="false">
  <singlecell id="i3" permitediting="true" providerid="2" valuestyle="Свой" valuestyleprint="Отдельная ячейка [печать]"
              titlestyle="" titlestyleprint="" totaltype="1" format="1" digits="2" totalsinthousand="true"
              name="Выручка &quot;нетто&quot;" userexcelname="Отдельная_Мера_4">
    <caption>Итог &amp; прочее</caption>
    <cubename>Продажи</cubename>
    <measurename>Сумма</measurename>
    <typeformula template="=p0*2" isenabled="true">
      <p0 paramtype="1" paramvalue="S_i9" offset="gsRow" isothersheet="true"/>
    </typeformula>
    <filters valuestyle="" valuestyleprint="" titlestyle="" titlestyleprint="" usestylesforchildren="false"
             permitediting="true">
      <filter id="i4" permitediting="false" providerid="2" valuestyle="а" valuestyleprint="б" titlestyle="в"
              titlestyleprint="г" ispartial="-1">
        <dimension>Нет в каталоге</dimension>
        <hierarchy/>
        <scope><total id="i20"/><total id="i21"/></scope>
        <properties><property name="Код района" mask="000" checked="-1"/><property name="x" mask="" checked="0"/></properties>
      </filter>
      <filter id="i5" permitediting="false" providerid="2" valuestyle="а" valuestyleprint="б" titlestyle="в"
              titlestyleprint="г" ispartial="0">
        <dimension>Период</dimension>
        <hierarchy/>
        <properties/>
        <paramProperties id="-1" pid="7" name="Год" comment="Отчётный" dimension="Период" multiSelect="1" isInherited="0"/>
      </filter>
    </filters>
  </singlecell>
  <singlecell id="i9" permitediting="false" providerid="0" valuestyle="Отдельная ячейка - константа"
              valuestyleprint="Отдельная ячейка - константа [печать]" titlestyle="" titlestyleprint="" totaltype="3"
              format="0" digits="0" totalsinthousand="false" name="Курс" userexcelname="">
    <caption/>
    <typeformula template="" isenabled="false"/>
    <filters valuestyle="" valuestyleprint="" titlestyle="" titlestyleprint="" usestylesforchildren="false"
             permitediting="false"/>
  </singlecell>
  <counters free="0" measure="4" result="1" const="2"/>
</singlecells>)";

// Feeds the sheet stored text directly, so a test can load forms that the model itself would not
// write.
class StoredModel : public ModelTest {
protected:
    // Puts the collections under the metadata key of the host's items and reads them. Member lists
    // are separate items, so a test has to set those before it calls this.
    void Load(const std::wstring& collections) {
        sheet.items[MetadataPropertyName] = L"<metadata>" + collections + L"</metadata>";
        sheet.LoadMetadata();
    }

    // Runs a full save first, so the member lists are written to the host's items as well, not
    // just the collection that is returned.
    std::wstring Saved(const wchar_t* collection) {
        sheet.SaveMetadata();
        return XMLText(sheet.LoadXml(MetadataPropertyName)->first_child().child(collection));
    }

    // Each call loads a new document. Finish with the cell from one call before making the next.
    TSheetSingleCell& LoadCell(const std::wstring& attributes, const std::wstring& children = L"") {
        Load(L"<singlecells><singlecell " + attributes + L">" + children + L"</singlecell></singlecells>");
        return sheet.GetSingleCells().GetItem(0);
    }
};

// Filter i4 has no parameter and keeps its list under its own id, while i5 is bound to the
// parameter with pid 7 and keeps its list under p7. The single cells must come back exactly as
// they were.
TEST_F(StoredModel, IsWrittenBackWithNothingLost) {
    const std::wstring list = XMLText(NodeOf(ParseXML(ListOf(Checked(L"A"), L"<Level name='Год'/>"))));
    sheet.items = {{L"i4", list}, {L"p7", list}};
    Load(kSingleCells + std::wstring(LR"(<consts counter="5"><const id="12" name="Курс" comment="ЦБ" value="24,5"
        isInherited="1" uniqueID="1" issheetconst="true"/></consts>)"));
    // Emptied so that the lists checked below can only come from the save, not from the text put
    // in before.
    sheet.items.clear();

    EXPECT_EQ(Saved(L"singlecells"), XMLText(NodeOf(ParseXML(kSingleCells))));
    EXPECT_EQ(sheet.items[L"i4"], list);
    EXPECT_EQ(sheet.items[L"p7"], list);
    // Without a task the constant loses its task id and its inherited mark, so 12 becomes -1 and 1
    // becomes 0. Its unique id is given out anew on loading: the counter goes from 5 to 6, and the
    // constant gets 6.
    EXPECT_EQ(Saved(L"consts"),
              LR"(<consts counter="6"><const id="-1" name="Курс" comment="ЦБ" value="24,5" )"
              LR"(isInherited="0" uniqueID="6" issheetconst="true"/></consts>)");
}

// Flags are read strictly, and in two ways: "True" does not count as true for totalsinthousand,
// and ispartial takes the number 1 but not the word true. An unknown format falls back to General
// and absent digits to 1.
TEST_F(StoredModel, BadAttributesTakeTheirDefaults) {
    TSheetSingleCell& bare = LoadCell(L"totaltype='2' valuestyle='' totalsinthousand='True' format='9'",
                                      L"<filters><filter ispartial='true'/><filter ispartial='1'/></filters>");
    EXPECT_EQ(bare.providerId, L"2");
    EXPECT_EQ(bare.GetDigits(), 1);
    EXPECT_EQ(bare.GetFormat(), FormatKind::General);
    EXPECT_FALSE(bare.totalsInThousand);
    EXPECT_EQ(bare.styles.GetStyle(StyleKind::Value), L"Отдельная ячейка-результат");
    EXPECT_FALSE(bare.filters.GetItem(0).isPartial);
    EXPECT_TRUE(bare.filters.GetItem(1).isPartial);
    EXPECT_EQ(bare.filters.GetItem(0).styles.GetStyle(StyleKind::TitlePrint), L"Заголовки полей [печать]");

    // Digits are held between 0 and 12, so 2000000000 becomes 12 and -3 becomes 0.
    EXPECT_EQ(LoadCell(L"digits='2000000000' format='1'").GetDigits(), 12);
    EXPECT_EQ(LoadCell(L"digits='-3'").GetDigits(), 0);
    // The default provider id comes from the catalog, and without one it is 0 instead of 2.
    sheet.catalog = nullptr;
    EXPECT_EQ(LoadCell(L"").providerId, L"0");
    // The kind of indicator has no fallback: an unknown one stops the load with an error.
    EXPECT_EQ(ErrorOf([&] { LoadCell(L"totaltype='7'"); }), L"Неизвестный тип показателя: 7");
    // Putting defaults in place of bad values while reading must not write to the host.
    EXPECT_THAT(sheet.stores, IsEmpty());
}

// With no stored counters, the next ids follow the highest ones in use: i9 gives i10, and pid 7
// gives 8. The totals i20 and i21 inside the scope are references, not elements, and do not count.
TEST_F(StoredModel, LostCountersDoNotHandOutStoredIds) {
    Load(kSingleCells);
    EXPECT_EQ(sheet.NewElementId(), L"i10");
    EXPECT_EQ(sheet.NewPid(), 8);
}

// The list of i4 is cut off and cannot be parsed. The save writes the metadata only, so the text
// in the host is not replaced by an empty list.
TEST_F(StoredModel, UnreadableSelectionStaysInTheHost) {
    sheet.items[L"i4"] = L"<function_result><Members>";
    Load(kSingleCells);
    sheet.SaveMetadata();
    EXPECT_THAT(sheet.stores, ElementsAre(MetadataPropertyName));
}

// The catalog decides which properties there are and in what order, and the stored text supplies
// the choices. КОД matches Код despite its case and keeps its mask 0.0; Старое is not in the
// catalog and goes. ИНН has an empty mask and takes the catalog's 99 999 in converted form, and
// its "true" is not read as checked.
TEST_F(StoredModel, MemberPropertiesFollowTheCatalogAndKeepTheChoices) {
    const auto& properties = LoadCell(L"",
                                      LR"(<filters><filter><dimension>Регион</dimension><properties>
        <property name="КОД" mask="0.0" checked="1"/><property name="Старое" checked="-1"/>
        <property name="ИНН" mask="" checked="true"/></properties></filter></filters>)")
                                 .filters.GetItem(0)
                                 .propertyChoices;
    EXPECT_THAT(properties,
                ElementsAre(testing::FieldsAre(L"ИНН", L"##_$###", false), testing::FieldsAre(L"Код", L"0.0", true)));
}

// Only the first asterisk of the title is replaced by the name; the second stays as text.
TEST_F(StoredModel, SummaryOptions) {
    TSummaryOptions options{.title = L"Итого по * и *", .font = {.bold = true, .size = 8}};
    EXPECT_EQ(options.FormatTitle(L"Регион"), L"Итого по Регион и *");
    const XmlDocument stored = ParseXML(L"<o/>");
    options.WriteXml(stored->first_child());
    EXPECT_EQ(
        XMLText(*stored),
        LR"(<o deployment="2" title="Итого по * и *" allcapitals="false"><fontoptions italic="false" bold="true" )"
        LR"(underline="false" strikethrough="false" colorindex="0" size="8" name="Arial"/></o>)");
    TSummaryOptions copy;
    copy.ReadXml(stored->first_child());
    EXPECT_TRUE(copy.font.bold && copy.font.size == 8 && copy.title == options.title);
    // Reading replaces the former values instead of merging with them: the size goes from 8 back
    // to 10. Absent deployment means not deployed, although a new object is written with 2. The
    // temporary document lives until the end of the statement, long enough for the read.
    copy.ReadXml(ParseXML(L"<o/>")->first_child());
    EXPECT_FALSE(copy.IsDeployed());
    EXPECT_EQ(copy.font.size, 10);
}

// The sheet starts without a task, so parameters made before Attach have no task id yet.
class Parameter : public ModelTest {
protected:
    // The member matters only for the first filter of a name. Later ones on the same hierarchy
    // take over the selection that the parameter already has.
    TSheetFilter& AddBound(const std::wstring& name, const std::wstring& member) {
        TSheetFilter& filter = AddRegion(Checked(member));
        sheet.GetParams().AddDimensionParam(filter, name);
        return filter;
    }

    // Reads the document as one of the task.
    void Attach() {
        // Saved while there is no task, then read with one, because it is on loading that
        // parameters and constants are matched with the task.
        sheet.SaveMetadata();
        sheet.taskContext = task.Context();
        sheet.LoadMetadata();
    }

    standin::Task task;
};

// The ids run cell, filter, cell, filter, so the third filter is i6. The two bound filters have no
// item of their own; their list is stored and loaded once as p1. A save writes the metadata last,
// and a load reads it first.
TEST_F(Parameter, HasOneSelectionThatIsLoadedAndStoredOnce) {
    AddBound(L"Место", L"A");
    EXPECT_EQ(AddBound(L"Место", L"B").GetMDXSet(), L"uA");
    AddRegion(Checked(L"C"));
    sheet.loads.clear();
    Reopen();
    EXPECT_THAT(sheet.stores, ElementsAre(L"p1", L"i6", MetadataPropertyName));
    EXPECT_THAT(sheet.loads, ElementsAre(MetadataPropertyName, L"p1", L"i6"));
    EXPECT_EQ(sheet.GetParams().Count(), 1);

    // Setting the list through one bound filter changes it for the other too, while the unbound
    // third filter keeps C.
    FilterOf(1).SetMembers(NodeOf(ParseXML(ListOf(Checked(L"D")))));
    Reopen();
    EXPECT_EQ(FilterOf(0).GetMDXSet() + FilterOf(1).GetMDXSet() + FilterOf(2).GetMDXSet(), L"uDuDuC");
}

TEST_F(Parameter, OutlivesAnyOfItsElementsButTheLast) {
    for (int count = 0; count < 3; ++count) {
        AddBound(L"Место", L"A");
    }
    sheet.GetSingleCells().Delete(0);
    ASSERT_NE(sheet.GetParams().FindByName(L"Место"), nullptr);
    // The first filter went with its cell, so the parameter now refers to the next one, which has
    // moved to index 0.
    EXPECT_EQ(&sheet.GetParams().FindByName(L"Место")->GetDimension(), &FilterOf(0));

    // An element that leaves takes a copy of the selection with it.
    sheet.GetParams().RemoveParam(FilterOf(0));
    // Edits the parameter's list in place. The filter that left must still read uA, which proves
    // that it got a copy and not the same nodes.
    FilterOf(1).GetMembers().select_node(L"//Member").node().attribute(L"unique_name") = L"uB";
    Reopen();
    EXPECT_FALSE(FilterOf(0).IsParamBound());
    EXPECT_EQ(FilterOf(0).GetMDXSet() + FilterOf(1).GetMDXSet(), L"uAuB");

    sheet.GetSingleCells().Delete(1);
    EXPECT_EQ(sheet.GetParams().Count(), 0);
}

// Two parameters get the same name on one hierarchy, and a third gets it on Период. After
// reopening, C set on the first cell reaches the second as well, but the third keeps 2008.
TEST_F(Parameter, SameNameSharesTheSelectionOnlyWithinAHierarchy) {
    AddBound(L"Место", L"A");
    // Renamed through the object, because binding the filter under the name Место would have
    // joined it to the first parameter and lost B.
    AddBound(L"Другое", L"B").GetParam()->name = L"Место";
    sheet.GetParams().AddDimensionParam(AddFilter(AddSales().filters, L"Период", L"", ListOf(Checked(L"2008"))),
                                        L"Место");
    Reopen();
    EXPECT_EQ(FilterOf(1).GetMDXSet(), L"uB");
    FilterOf(0).SetMembers(NodeOf(ParseXML(ListOf(Checked(L"C")))));
    EXPECT_EQ(FilterOf(1).GetMDXSet() + FilterOf(2).GetMDXSet(), L"uCu2008");
}

// Five filters give three parameters. Известный matches by name and hierarchy and takes the id,
// comment and flags of the task's entry. Новый is unknown and is added once for its two filters.
// Занятый belongs to Период in the task, as does Занятый (1), so the next free name, Занятый (2),
// is used.
TEST_F(Parameter, JoinsTheTaskByNameOrIsAddedToItOnce) {
    const int knownId = task.Params()
                            .Add({.name = L"Известный",
                                  .comment = L"К",
                                  .isInherited = true,
                                  .dimension = L"Регион.Округа",
                                  .multiSelect = true})
                            .id;
    task.Params().Add({.name = L"Занятый", .dimension = L"Период"});
    task.Params().Add({.name = L"Занятый (1)", .dimension = L"Период"});
    for (const wchar_t* name : {L"Известный", L"Новый", L"Занятый", L"Новый", L"Занятый"}) {
        AddBound(name, L"A");
    }
    Attach();

    const TParam& known = *FilterOf(0).GetParam();
    EXPECT_EQ(known.id, knownId);
    EXPECT_TRUE(known.comment == L"К" && known.multiSelect);
    EXPECT_EQ(known.GetCaption(), L"Известный (от родительской задачи)");
    EXPECT_THAT(task.Params().Names(), ElementsAre(L"Известный", L"Занятый", L"Занятый (1)", L"Новый", L"Занятый (2)"));
    EXPECT_EQ(task.Params().Find(L"Новый")->dimension, L"Регион.Округа");
    // Новый is the second parameter, so its list is the item p2, and the task gets that same text
    // as its value.
    EXPECT_EQ(task.Params().Find(L"Новый")->value, sheet.items[L"p2"]);

    // The new name is only in the task at first. The document takes it over at the next load, when
    // the parameter is found by its id.
    EXPECT_EQ(FilterOf(4).GetParam()->name, L"Занятый");
    Reopen();
    EXPECT_EQ(FilterOf(4).GetParam()->name, L"Занятый (2)");
    EXPECT_EQ(sheet.GetParams().Count(), 3);
}

TEST_F(Parameter, DeletedInTheTaskLeavesItsFiltersTheirSelection) {
    AddBound(L"Место", L"A");
    AddBound(L"Место", L"A");
    Attach();
    // Attach saves before the ids are known, so a second save is needed to store the id that the
    // task gave.
    sheet.SaveMetadata();
    task.Params().entries.clear();
    task.Params().Add({.name = L"Место", .dimension = L"Регион.Округа"});

    // Either flag makes the load look for the parameter by name, and it then gets the id of the
    // new entry. Nothing is saved inside the loop, so the old id is still stored for the second
    // pass and for the load after it.
    for (bool* matchByName : {&sheet.resetServerIds, &sheet.lookupTaskByName}) {
        *matchByName = true;
        sheet.LoadMetadata();
        EXPECT_EQ(sheet.GetParams().FindByName(L"Место")->id, task.Params().lastId);
        *matchByName = false;
    }
    // With both flags off the stored id decides. It is gone from the task, so the parameter is
    // dropped although its name exists there.
    sheet.LoadMetadata();
    EXPECT_EQ(sheet.GetParams().Count(), 0);
    sheet.SaveMetadata();
    // With the parameter's item removed, the lists can only come from the copies that the two
    // filters were left with.
    sheet.items.erase(L"p1");
    sheet.LoadMetadata();
    EXPECT_EQ(FilterOf(0).GetMDXSet() + FilterOf(1).GetMDXSet(), L"uAuA");
}

// A read-only task is no error: the parameter stays in the document without a task id. A refused
// name, or a task that has died, makes the load throw.
TEST_F(Parameter, TaskThatIsReadOnlyRefusesOrHasDied) {
    AddBound(L"Место", L"A");
    task.Params().isReadOnly = true;
    Attach();
    EXPECT_EQ(FilterOf(0).GetParam()->id, kNoTaskId);
    EXPECT_THAT(task.Params().Names(), IsEmpty());

    task.Params().isReadOnly = false;
    task.Params().refusedNames = {L"Место"};
    EXPECT_EQ(ErrorOf([&] { sheet.LoadMetadata(); }), L"Имя \"Место\" уже занято");

    EXPECT_TRUE(sheet.taskContext.IsAlive());
    task.Die();
    EXPECT_FALSE(sheet.taskContext.IsAlive());
    EXPECT_THROW(sheet.LoadMetadata(), Error);
}

class Constant : public Parameter {
protected:
    // Marked as the document's own constant, one that the task does not hold yet.
    void Add(const std::wstring& name, const std::wstring& value) {
        TConst& constant = sheet.GetConsts().Add();
        constant.name = name;
        constant.value = value;
        constant.isSheetConst = true;
    }

    // Keeps the order of the collection, so tests check the order as well as the values.
    std::wstring Listing() {
        std::vector<std::wstring> parts;
        for (const TConst& constant : sheet.GetConsts()) {
            parts.push_back(constant.name + L"=" + constant.value);
        }
        return Join(parts, L" ");
    }
};

// The second constant with id 4 is skipped, but -1 and an absent id mean no task id and do not
// count as repeats. With the counter at 5, a, c and d get the unique ids 6, 7 and 8, so deleting 7
// removes c.
TEST_F(Constant, RepeatedTaskIdIsReadOnce) {
    sheet.GetConsts().ReadXml(ParseXML(LR"(<consts counter="5"><const id="4" name="a"/><const id="4" name="b"/>
        <const id="-1" name="c"/><const name="d"/></consts>)")
                                  ->first_child());
    EXPECT_EQ(Listing(), L"a= c= d=");
    sheet.GetConsts().Delete(*sheet.GetConsts().FindByUniqueId(7));
    EXPECT_EQ(Listing(), L"a= d=");
}

// The task's value wins, as with 30 over 24, unless it is empty, as for Год, where 2008 stays.
// Своя is added to the task, and Ставка comes from it and goes to the end.
TEST_F(Constant, IsReconciledWithTheTask) {
    task.Consts().Add({.name = L"Курс", .value = L"30", .isInherited = true});
    task.Consts().Add({.name = L"Год"});
    task.Consts().Add({.name = L"Ставка", .value = L"13"});
    Add(L"Курс", L"24");
    Add(L"Год", L"2008");
    Add(L"Своя", L"1");
    Attach();
    EXPECT_EQ(Listing(), L"Курс=30 Год=2008 Своя=1 Ставка=13");
    EXPECT_TRUE(sheet.GetConsts().FindByName(L"Курс")->isInherited);
    EXPECT_EQ(task.Consts().Find(L"Своя")->value, L"1");

    sheet.AddConstCell(L"Год");
    // An ordinary indicator with the name of a constant does not count as its use. Once the task's
    // entries are gone, Своя disappears, while Год is kept by its cell and added to the task
    // again.
    AddSales(L"Своя");
    task.Consts().entries.clear();
    Reopen();
    EXPECT_EQ(Listing(), L"Год=2008");
    EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Год"));
}

// The constants are followed by task id, so after the swap 1 is called Факт and 2 is called План.
// Renaming the cells one constant after another would turn the first to Факт and then back to
// План, so both changes must apply to the old names. The third cell is no constant and keeps its
// name.
TEST_F(Constant, IndicatorsFollowNamesThatTheTaskSwapped) {
    Add(L"План", L"1");
    Add(L"Факт", L"2");
    sheet.AddConstCell(L"План");
    sheet.AddConstCell(L"Факт");
    AddSales(L"План");
    Attach();
    std::swap(task.Consts().entries.front().name, task.Consts().entries.back().name);
    Reopen();
    EXPECT_EQ(Listing(), L"Факт=1 План=2");
    EXPECT_THAT(sheet.GetSingleCells().GetItem(0).GetName() + sheet.GetSingleCells().GetItem(1).GetName() +
                    sheet.GetSingleCells().GetItem(2).GetName(),
                L"ФактПланПлан");
}

TEST_F(Constant, IsWrittenBackUnlessInheritedOrReadOnly) {
    task.Consts().Add({.name = L"Курс", .value = L"30", .isInherited = true});
    task.Consts().Add({.name = L"Год", .value = L"2008"});
    Attach();
    for (TConst& constant : sheet.GetConsts()) {
        constant.value = L"0";
    }
    Add(L"Своя", L"1");

    // While the task is read-only, writing back leaves Своя marked as the document's own, so the
    // later attempt can still add it.
    task.Consts().isReadOnly = true;
    sheet.GetConsts().WriteBackAll();
    EXPECT_TRUE(sheet.GetConsts().FindByName(L"Своя")->isSheetConst);

    task.Consts().isReadOnly = false;
    sheet.GetConsts().WriteBackAll();
    EXPECT_FALSE(sheet.GetConsts().FindByName(L"Своя")->isSheetConst);
    // Reading again shows what reached the task: Курс is inherited and returns as 30, while the 0
    // given to Год was written.
    Reopen();
    EXPECT_EQ(Listing(), L"Курс=30 Год=0 Своя=1");

    const TaskConsts consts = sheet.taskContext.Consts();
    consts.Remove(consts.ItemByName(L"Год"));
    EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Курс", L"Своя"));
}

}  // namespace
}  // namespace qv::test
