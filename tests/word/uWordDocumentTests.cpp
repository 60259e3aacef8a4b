// What the add-in does to a document and to Word without a model: scripts, fields, macros, properties and bars.
#include <gmock/gmock.h>

#include "platform/uRegistry.h"
#include "support/uDialogDriver.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uWordDriver.h"
#include "word/uCommandBarUtils.h"
#include "word/uDocumentFields.h"
#include "word/uDocumentScripts.h"
#include "word/uEvents.h"
#include "word/uFieldComments.h"
#include "word/uWordUtils.h"

namespace qv::test {
namespace {

using office::ScriptLocation;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::wstring>;

// Google Test cases that call the add-in's document and command bar functions on a Word supplied
// by WordDriver and then read back what they left behind. Except for the check of script names, a
// case starts from a fixture with its own Word and a new document; the derived fixtures add stored
// scripts, macro modules or command bars. A case prepares that state, sometimes tells the driver
// to fail a call or a member, calls the function and compares scripts, fields, variables or bars.
// Failures must be switched off again before a case uses Word for further preparation.
class WordDocument : public testing::Test {
protected:
    word::Selection Selection() const { return document.ActiveWindow().Selection(); }

    // The default value has six characters, so cursor tests can step one or two positions into a
    // field's result and still be inside it.
    word::Field AppendField(const std::wstring& variable, const std::wstring& value = L"123456") const {
        return WordDriver::AppendField(document, variable, value);
    }

    // The names keep the order of the Variables collection, which the ElementsAre checks rely on.
    Texts VariableNames() const {
        Texts names;
        for (const word::Variable& variable : document.Variables().All()) {
            names.push_back(variable.Name());
        }
        return names;
    }

    DialogDriver dialogs;
    WordDriver word;
    // Initialised from word, so it has to stay declared after it; destruction then runs in
    // reverse, and the document goes before its Word.
    word::Document document = word.NewDocument();
};

TEST(ScriptIds, OnlyTheFixedNamesAndNumberedListsAreOurs) {
    // A numbered id is i or p followed by a whole number, which may be negative or have spaces
    // around it.
    for (const wchar_t* id : {L"i1", L"p27", L"p-1", L" i3 ", L"norvel_qv_metadataXML", L"norvel_qv_Events",
                              L"norvel_SheetHistory", L"norvel_qv_consts"}) {
        EXPECT_TRUE(IsAddinScript(id)) << id;
    }
    // Each id misses by one detail: no number, a word that merely starts with i or p, a trailing
    // letter, a capital, a sign without digits. Fixed names are compared whole and with their
    // case, so neither the upper-case form nor the bare prefix passes.
    for (const wchar_t* id : {L"", L"i", L"init", L"print", L"i1x", L"I1", L"p-", L"NORVEL_QV_EVENTS", L"norvel"}) {
        EXPECT_FALSE(IsAddinScript(id)) << id;
    }
}

class ScriptMoves : public WordDocument {
protected:
    // texts is declared further down but is already built here, since all members are initialised
    // before the constructor body runs. Every script starts in the head.
    ScriptMoves() {
        for (const auto& [id, text] : texts) {
            document.Scripts().Add(ScriptLocation::Head, id, text);
        }
    }

    // Ids come in the order of the Scripts collection, so a test can check the order as well as
    // the set.
    Texts InBody() const {
        Texts ids;
        for (const office::Script& script : document.Scripts().All()) {
            if (script.Location() == ScriptLocation::Body) {
                ids.push_back(script.Id());
            }
        }
        return ids;
    }

    // What the add-in would read.
    std::map<std::wstring, std::wstring> ReadTexts() const {
        std::map<std::wstring, std::wstring> read;
        for (const auto& [id, text] : texts) {
            read[id] = ReadScriptText(document, id);
            // There are two ways to read a script, directly and through a ScriptStore, and they
            // must agree on every id, including when a spare copy is involved.
            EXPECT_EQ(ScriptStore(document).Read(id), read[id]) << id;
        }
        return read;
    }

    // "init" is not an add-in id although it starts with i. It stands for somebody else's script:
    // moves must leave it in the head, yet it must never get lost.
    const std::map<std::wstring, std::wstring> texts{
        {L"i2", L"<a/>"}, {L"init", L"alert()"}, {ModelScriptId, L"<metadata/>"}, {L"p1", L"<b/>"}};
};

TEST_F(ScriptMoves, GoToTheBodyAndBackUnnoticed) {
    WordDriver::Append(document, L"Отчёт о бюджете");
    // "Отчёт о " takes positions 0 to 7, so 8 to 15 selects exactly "бюджете".
    Selection().SetRange(8, 15);
    // Set last, after the text was changed, so that a move which marks the document as modified
    // shows up as false below.
    document.SetSaved(true);

    // The second round moves scripts that are already in the body, and must neither duplicate nor
    // reorder them.
    for (int save = 0; save < 2; ++save) {
        MoveScriptsToBody(document);
        // The model script comes first, and "init" is absent because it was not moved.
        EXPECT_THAT(InBody(), ElementsAre(ModelScriptId, L"i2", L"p1"));
        EXPECT_EQ(StoredScripts(document), texts);
        EXPECT_EQ(Selection().Range().Text(), L"бюджете");
        EXPECT_TRUE(document.Saved());
    }

    MoveScriptsToHead(document);
    EXPECT_THAT(InBody(), IsEmpty());
    EXPECT_EQ(StoredScripts(document), texts);
    // Only the text and Word's closing paragraph mark remain, so the scripts leave no characters
    // behind in the body.
    EXPECT_EQ(document.Content().Text(), L"Отчёт о бюджете\r");
    EXPECT_EQ(Selection().Start(), 8);
    EXPECT_TRUE(document.Saved());
}

TEST_F(ScriptMoves, LeaveAFieldAtTheStartOfTheTextWhole) {
    const word::Field field = AppendField(L"norvel_scm_i1");
    // Taken before the move: a script placed inside the field, which begins at position 0, would
    // change its code text.
    const std::wstring code = field.Code().Text();
    MoveScriptsToBody(document);
    EXPECT_EQ(field.Code().Text(), code);
}

TEST_F(ScriptMoves, LoseNothingWhicheverCallFails) {
    WordDriver::Append(document, L"Отчёт");
    for (const auto move : {MoveScriptsToBody, MoveScriptsToHead}) {
        // Fails the first call of the move, then the second, and so on. calls is refreshed each
        // round, so the loop grows with the move: if an undisturbed move needs 5 calls, round 6
        // fails nothing, and 7 <= 6 ends the loop. Starting calls at 1 lets the first rounds in.
        for (int n = 1, calls = 1; n <= calls + 1; ++n) {
            // Puts the scripts on the side opposite to the move's target, so that the tested move
            // has real work to do.
            MoveScriptsToBody(document);
            if (move == MoveScriptsToBody) {
                MoveScriptsToHead(document);
            }
            // Read after the preparation, so that only the calls of the tested move are counted.
            const int before = word.Calls();
            word.FailCall(n);
            move(document);
            calls = word.Calls() - before;
            word.StopFailing();
            // A failed move may have reported a problem; it is taken here because this test cares
            // only about the scripts.
            dialogs.TakeProblems();
            // After a failure extra copies may remain, but each original id must still be there
            // with its text.
            ASSERT_THAT(StoredScripts(document), testing::IsSupersetOf(texts)) << n;

            // An undisturbed trip to the head and back must clean up whatever the failure left,
            // hence the exact comparison at the end.
            MoveScriptsToHead(document);
            ASSERT_THAT(InBody(), IsEmpty()) << n;
            MoveScriptsToBody(document);
            ASSERT_EQ(StoredScripts(document), texts) << n;
        }
    }
}

TEST_F(ScriptMoves, LoseNothingWhenWordTakesNoNewScript) {
    word.FailMember(L"Office.Scripts.Add");
    dialogs.ExpectMessage(L"Ошибка", L"Ошбика при конвертации скриптов в видимые.");
    MoveScriptsToBody(document);
    EXPECT_EQ(StoredScripts(document), texts);

    // Adding has to work again for this move, otherwise nothing would be in the body for the
    // second half to bring back.
    word.StopFailing();
    MoveScriptsToBody(document);
    word.FailMember(L"Office.Scripts.Add");
    dialogs.ExpectMessage(L"Ошибка", L"Ошибка при конвертации скриптов в скрытые.");
    MoveScriptsToHead(document);
    EXPECT_EQ(StoredScripts(document), texts);
}

TEST_F(ScriptMoves, LeaveThemInTheHeadOfAProtectedDocument) {
    WordDriver::Protect(document, L"пароль");
    // The refusal is reported with the same message as a failed Add, and no exception reaches the
    // caller.
    dialogs.ExpectMessage(L"Ошибка", L"Ошбика при конвертации скриптов в видимые.");
    MoveScriptsToBody(document);
    EXPECT_EQ(StoredScripts(document), texts);
}

// A spare is a copy stored under the prefix plus the script's own id. The model script has only
// its spare left, so that must be read; i2 has both, so its stale spare must be ignored.
TEST_F(ScriptMoves, ASpareAnswersOnlyForAMissingScriptAndGoesWithTheNextMove) {
    const std::wstring spare = L"norvel_moving_";
    FindScript(document, ModelScriptId).Delete();
    document.Scripts().Add(ScriptLocation::Head, spare + ModelScriptId, texts.at(ModelScriptId));
    // i2 is deleted and added again after its spare, so the spare comes first in the collection. A
    // reader that took the first match would return the stale text.
    FindScript(document, L"i2").Delete();
    document.Scripts().Add(ScriptLocation::Head, spare + L"i2", L"<stale/>");
    document.Scripts().Add(ScriptLocation::Head, L"i2", texts.at(L"i2"));
    EXPECT_EQ(ReadTexts(), texts);

    MoveScriptsToBody(document);
    // Exact equality shows that both spares are gone and the model script is back under its own
    // id.
    EXPECT_EQ(StoredScripts(document), texts);
    // The model script, i2 and p1; "init" stays in the head.
    EXPECT_THAT(InBody(), testing::SizeIs(3));
}

TEST_F(WordDocument, FindsTheFieldUnderTheCursorAndAtAPosition) {
    const word::Field first = AppendField(L"norvel_scm_i1");
    WordDriver::Append(document, L" руб. и ");
    const word::Field second = AppendField(L"norvel_scc_i2");
    WordDriver::Append(document, L" в конце");

    // The cursors stand before the first field, in its code, at both ends of its result, in the
    // text between, in the second result and at the end of the document. An empty name means no
    // field was found.
    const std::pair<int, const wchar_t*> cursors[]{{0, L"norvel_scm_i1"},
                                                   {first.Code().Start() + 3, L"norvel_scm_i1"},
                                                   {first.Result().Start(), L"norvel_scm_i1"},
                                                   {first.Result().End() - 1, L"norvel_scm_i1"},
                                                   {first.Result().End() + 3, L""},
                                                   {second.Result().Start() + 2, L"norvel_scc_i2"},
                                                   {document.Content().End() - 1, L""}};
    for (const auto& [position, name] : cursors) {
        Selection().SetRange(position, position);
        EXPECT_EQ(GetDocVariableFieldName(FieldAtSelection(Selection())), name) << position;
    }
    // A selection that is not collapsed finds a field lying inside it, even though it starts in
    // plain text.
    Selection().SetRange(first.Result().End() + 3, document.Content().End() - 1);
    EXPECT_EQ(GetDocVariableFieldName(FieldAtSelection(Selection())), L"norvel_scc_i2");

    EXPECT_EQ(GetDocVariableFieldName(FieldAtPosition(document, second.Result().Start())), L"norvel_scc_i2");
    // Unlike the cursor search, this lookup accepts the start of the result but not one character
    // further. Positions outside the document give an empty field and do not throw.
    for (const int position : {-1, second.Result().Start() + 1, 10000}) {
        EXPECT_FALSE(FieldAtPosition(document, position)) << position;
    }
}

TEST_F(WordDocument, TheVariableGoesWithItsLastField) {
    const word::Field first = AppendField(L"norvel_scm_i1", L"1");
    const word::Field copy = AppendField(L"norvel_scm_i1", L"1");
    // i10 begins with i1, so comparing names by prefix would take this field for another copy and
    // keep the i1 variable too long.
    AppendField(L"norvel_scm_i10", L"2");
    AppendField(L"автор", L"Иванова");
    AppendField(L"norvel_scm_i10", L"2");

    DeleteField(first);
    // The second copy still shows the variable, so deleting the first field must not remove it.
    EXPECT_THAT(VariableNames(), testing::Contains(L"norvel_scm_i1"));
    DeleteField(copy);
    EXPECT_EQ(word.Text(document), L"2Иванова2");
    DeleteAllCopiesByName(document, L"norvel_scm_i10");
    EXPECT_EQ(word.Text(document), L"Иванова");
    EXPECT_THAT(VariableNames(), ElementsAre(L"автор"));
}

TEST_F(WordDocument, InsertingReplacesTheOldFieldsAndLeavesNothingWhenItFails) {
    AppendField(L"norvel_scc_i1");
    WordDriver::Append(document, L"Курс: ");
    // The earlier field of the same variable disappears from the start of the text, and the empty
    // value is shown as a placeholder sentence.
    InsertVariableField(WordDriver::EndOf(document), L"norvel_scc_i1", L"");
    EXPECT_EQ(word.Text(document), L"Курс: Значение переменой не задано");

    // Update fails once the insertion is under way, so the new field and its variable both have to
    // be taken back; the one remaining field belongs to i1.
    word.FailMember(L"Word.Field.Update");
    EXPECT_THROW(InsertVariableField(WordDriver::EndOf(document), L"norvel_scc_i2", L"1"), Error);
    EXPECT_EQ(document.Fields().Count(), 1);
    EXPECT_THAT(VariableNames(), ElementsAre(L"norvel_scc_i1"));
}

TEST_F(WordDocument, AFieldThatWordDoesNotUpdateIsAFailureUnlessItIsLocked) {
    const word::Field copies[]{AppendField(L"norvel_scm_i1", L"1"), AppendField(L"norvel_scm_i1", L"1")};
    copies[0].Put(L"Locked", true);
    SetFieldValueEverywhere(document, L"norvel_scm_i1", copies, L"2");
    // The locked copy keeps its 1 without counting as a failure, while the other copy takes the 2.
    EXPECT_EQ(word.Text(document), L"12");

    // Word raises nothing for a field that it cannot fill: it only answers false.
    document.Variables().Item(L"norvel_scm_i1").Delete();
    // The copies' codes still name the deleted variable, so giving a value to another one cannot
    // fill them, and the unlocked copy turns that into an error.
    EXPECT_THROW(SetFieldValueEverywhere(document, L"другая", copies, L"3"), Error);
}

// A comment is removed only if it starts with a line break followed by one of the add-in's
// phrases, and hangs on this add-in field. Of the four on the middle field, the two with "Своя"
// go. "\nКонстанта" has both signs; "Константа" lacks the break, and "\nПроверить" lacks the
// phrase.
TEST_F(WordDocument, RemovesOnlyItsOwnCommentsOfThatField) {
    const word::Field before = AppendField(L"norvel_scm_i1");
    const word::Field field = AppendField(L"norvel_scm_i2");
    const word::Field after = AppendField(L"norvel_scm_i3");
    const word::Field users = AppendField(L"автор");
    const auto comment = [](const word::Field& on, const std::wstring& text) {
        on.Result().Comments().Add(on.Result(), text);
    };
    comment(before, L"\nМера из куба: \"До\"");
    comment(field, L"Константа \"Курс\" устарела");
    comment(field, L"\nРезультат расчета: \"Своя\"");
    comment(field, L"\nПроверить");
    comment(field, L"\nКонстанта \"Своя\"");
    comment(after, L"\nМера из куба: \"После\"");
    comment(users, L"\nМера из куба: \"Чужая\"");

    RemoveFieldComments(field);
    // The variable "автор" is not the add-in's, so even a comment worded like the add-in's stays
    // on its field.
    RemoveFieldComments(users);
    // Word gives the line break back as "\r", which is why the expected texts differ from those
    // added.
    EXPECT_THAT(WordDriver::CommentTexts(document),
                testing::UnorderedElementsAre(L"\rМера из куба: \"До\"", L"Константа \"Курс\" устарела", L"\rПроверить",
                                              L"\rМера из куба: \"После\"", L"\rМера из куба: \"Чужая\""));
}

TEST_F(WordDocument, IsTheAddinsWithAModelOrALinkToAWorkbook) {
    EXPECT_FALSE(IsAddinDocument({}));
    // All links name the same Excel class, so the file name decides, and the extension is matched
    // with its case.
    const std::pair<std::wstring, bool> links[]{{L"book.xls", true}, {L"BOOK.XLS", false}, {L"map.bmp", false}};
    for (const auto& [file, isSheet] : links) {
        const word::Document linked = word.NewDocument();
        linked.Fields().AddWithCode(WordDriver::EndOf(linked), L" LINK Excel.Sheet.8 \"" + file + L"\" \"Лист1!А\" ");
        EXPECT_EQ(IsAddinDocument(linked), isSheet) << file;
        // This link would qualify on its own, so an unchanged answer proves that later links are
        // not looked at.
        linked.Fields().AddWithCode(WordDriver::EndOf(linked), L" LINK Excel.Sheet.8 \"next.xls\" \"Лист1!А\" ");
        EXPECT_EQ(IsAddinDocument(linked), isSheet) << "only the first link counts: " << file;
    }
    EXPECT_FALSE(IsAddinDocument(document));
    WriteScriptText(document, ModelScriptId, L"<metadata/>");
    EXPECT_TRUE(IsAddinDocument(document));
}

class Macros : public WordDocument {
protected:
    void AddModule(const std::wstring& name, office::ComponentType type, const std::wstring& code) const {
        const auto module = document.VBProject().VBComponents().Call<office::VBComponent>(L"Add", type);
        module.Put(L"Name", name);
        module.CodeModule().Call(L"AddFromString", code);
    }

    // Goes through the stored settings: the event is written to the document and RunEvent reads it
    // from there. The result is true also when there was nothing to run.
    bool Run(const std::wstring& macro, bool enabled = true) const {
        TWordEvents events;
        events.GetEvent(EventKind::AfterRefresh) = {enabled, macro};
        events.SaveToDocument(document);
        return RunEvent(document, EventKind::AfterRefresh, window);
    }

    ProcessForm window = ProcessForm::Create();
};

TEST_F(Macros, SettingsAreStoredWholeAndReadLeniently) {
    WriteScriptText(document, EventsScriptId,
                    L"<events><beforerefresh enabled='True' macrosname='А'/>"
                    L"<afterwriteback enabled='true' macrosname='Б'/></events>");
    // Loading and saving at once shows the reading rules: "True" with a capital counts as false,
    // the macro name is kept, and missing events are written with defaults in a fixed order.
    TWordEvents::LoadFromDocument(document).SaveToDocument(document);
    EXPECT_EQ(ReadScriptText(document, EventsScriptId),
              L"<events><beforerefresh enabled=\"false\" macrosname=\"А\"/>"
              L"<afterrefresh enabled=\"false\" macrosname=\"\"/><beforewriteback enabled=\"false\" macrosname=\"\"/>"
              L"<afterwriteback enabled=\"true\" macrosname=\"Б\"/></events>");

    WriteScriptText(document, EventsScriptId, L"<events");
    // AfterWriteback was enabled a moment ago, so false here comes from the defaults that replace
    // unreadable XML.
    EXPECT_FALSE(TWordEvents::LoadFromDocument(document).GetEvent(EventKind::AfterWriteback).enabled);
}

TEST_F(Macros, AreListedPastDeclarationsAndWithoutTheAddinsModule) {
    using office::ComponentType;
    AddModule(L"Расчёт", ComponentType::StandardModule, L"Option Explicit\nSub One()\nEnd Sub\n\nSub Two()\nEnd Sub");
    AddModule(L"NorvelOmbrinVBModule", ComponentType::StandardModule, L"Sub Hidden()\nEnd Sub");
    AddModule(L"ThisDocument", ComponentType::Document, L"Sub Three()\nEnd Sub");
    AddModule(L"Приложение", ComponentType::Document, L"Sub Four()\nEnd Sub");
    // Macros of ThisDocument are listed by bare name, as in standard modules, while another
    // document module puts its own name in front.
    EXPECT_EQ(GetDocumentMacros(document), (Texts{L"One", L"Two", L"Three", L"Приложение.Four"}));

    word.TrustMacroProjects(false);
    // No list at all, as opposed to an empty one, tells the caller that the macros could not be
    // looked up.
    EXPECT_EQ(GetDocumentMacros(document), std::nullopt);
}

TEST_F(Macros, RunWhenEnabledAndTellTheProcessWindowOfFailures) {
    int runs = 0;
    word.DefineMacro(document, L"SumИтог", [&] { ++runs; });
    word.DefineMacro(document, L"Broken", [] { throw Error(L"Деление на ноль"); });
    // Run before the process window is opened: the failure is returned, but does not appear among
    // the warnings checked at the end.
    EXPECT_FALSE(Run(L"Broken"));

    window.OpenProcess(nullptr, L"Обновление", L"Да", L"Нет");
    EXPECT_TRUE(Run(L"SumИтог", false));
    EXPECT_TRUE(Run(L""));
    EXPECT_EQ(runs, 0);
    // Latin letters match in either case, but Cyrillic ones must match exactly, so the next name
    // is reported as missing.
    EXPECT_TRUE(Run(L"SUMИтог"));
    EXPECT_FALSE(Run(L"SumИТОГ"));
    EXPECT_FALSE(Run(L"Broken"));
    word.TrustMacroProjects(false);
    // Without access to the project the name cannot be checked beforehand, so the macro is simply
    // run. This is the second of the two counted runs.
    EXPECT_TRUE(Run(L"SumИтог"));
    EXPECT_EQ(runs, 2);

    EXPECT_EQ(ReadProcessWindow().lines.at(0).text, L"Пользовательское событие после обновления");
    EXPECT_THAT(ReadProcessWindow().Warnings(), ElementsAre(L"Макрос с именем \"SumИТОГ\" не существует",
                                                            L"Во время выполнения события произошла ошибка"));
}

TEST_F(WordDocument, ATypeThatIsSetStaysWhicheverCallFails) {
    EnsureSheetTypeProperty(document);
    EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"2");

    SetDocumentProperty(document, kSheetTypeProperty, L"1");
    // Whichever early call fails, a value that could not be read must not be taken for a missing
    // one and overwritten with the default "2".
    for (int n = 1; n <= 8; ++n) {
        word.FailCall(n);
        EnsureSheetTypeProperty(document);
        word.StopFailing();
        EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"1") << n;
    }
    EXPECT_EQ(document.CustomDocumentProperties().Count(), 1);
}

TEST_F(WordDocument, ProtectionIsRemovedSinceWord2003AndOnlyWithOurPassword) {
    const word::Document foreign = word.NewDocument();
    WordDriver::Protect(foreign, L"чужой");
    EXPECT_FALSE(RemoveDocumentProtection(foreign));

    word.ActAsOffice2002();
    // Under Office 2002 the function answers true without removing anything, so true does not mean
    // that the document is now unprotected.
    EXPECT_TRUE(RemoveDocumentProtection(foreign));
    EXPECT_EQ(foreign.ProtectionType(), word::ProtectionType::ReadOnly);
    EXPECT_NO_THROW(SetShadeEditableRanges(foreign, false));
}

class Bars : public WordDocument {
protected:
    office::CommandBar AddBar(const std::wstring& name) const {
        return word.App().CommandBars().AddTemporary(name, office::BarPosition::Floating);
    }
};

TEST_F(Bars, ComeBackToTheirPlaces) {
    const office::CommandBar old = AddBar(L"Прежняя");
    // With nothing stored, restoring just shows the bar and must not create the registry key.
    RestoreToolBarPosition(old);
    EXPECT_TRUE(old.Visible());
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, ToolBarSettingsKey));

    old.SetPosition(office::BarPosition::Top);
    old.SetRowIndex(3);
    old.SetLeft(-20);
    old.SetTop(55);
    old.SetVisible(false);
    SaveToolBarPosition(old);

    const office::CommandBar bar = AddBar(L"Новая");
    // Status bar values have their own names in the same key, so the hidden state saved for the
    // tool bar does not apply here.
    RestoreStatusBarPosition(bar);
    EXPECT_TRUE(bar.Visible());
    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, ToolBarSettingsKey);
    EXPECT_EQ(key.ReadString(L"StatusBar_Top"), L"");

    // The place belongs to the role and not to the bar's name: what was saved from one bar is
    // applied to another, including a negative left edge.
    RestoreToolBarPosition(bar);
    EXPECT_EQ(std::tuple(bar.Position(), bar.RowIndex(), bar.Left(), bar.Top(), bar.Visible()),
              std::tuple(office::BarPosition::Top, 3, -20, 55, false));

    key.WriteString(L"StatusBar_Left", L"слева");
    EXPECT_THROW(RestoreStatusBarPosition(bar), Error);
    // Still hidden from the restore above, so the bad number stops the work before the bar is
    // shown.
    EXPECT_FALSE(bar.Visible());
}

TEST_F(Bars, TheInformationBoxesAreWrittenAndStayDisabled) {
    // Without the box, writing does nothing and reading gives an empty string.
    SetLastRefreshText(word.App(), L"вчера");
    EXPECT_EQ(GetLastRefreshText(word.App()), L"");

    const auto box = AddBar(kInfoBarName).Controls().AddTemporaryEdit(kLastRefreshFieldTag, 1);
    box.SetTag(kLastRefreshFieldTag);
    box.SetEnabled(false);
    SetLastRefreshText(word.App(), L"сегодня");
    // No box exists for the task text, and writing it must not land in the last refresh box, which
    // is read next.
    SetTaskText(word.App(), L"нет");
    EXPECT_EQ(GetLastRefreshText(word.App()), L"сегодня");
    EXPECT_FALSE(box.Enabled());
}

TEST_F(Bars, OnlyTheFirstOfRepeatedButtonsStays) {
    const auto saved = GetTemplatesSaved(word.App());
    const office::CommandBar menu = FindCommandBar(word.App(), L"Text");
    // Added copies follow the menu's own controls, so this count separates the two; positions
    // start at 1, and the first copy is at builtIn + 1.
    const int builtIn = menu.Controls().Count();
    for (const int id : {266, 266, 268, 266, 26, 26}) {
        menu.Controls().AddTemporaryCopy(id);
    }
    // Only the listed ids are thinned out: 266 and 268 keep their first button, and the repeated
    // 26 stays twice.
    RemoveDuplicateButtons(menu, {266, 268});
    std::vector<int> ids;
    for (int position = builtIn + 1; position <= menu.Controls().Count(); ++position) {
        ids.push_back(menu.Controls().Item(position).Id());
    }
    EXPECT_THAT(ids, ElementsAre(266, 268, 26, 26));

    ResetCommandBar(word.App(), L"Text");
    // An unknown bar name is ignored.
    ResetCommandBar(word.App(), L"Нет такой");
    EXPECT_EQ(menu.Controls().Count(), builtIn);
    // Changing the bars altered the templates' saved state, so a caller has to take it beforehand
    // and put it back afterwards.
    EXPECT_NE(GetTemplatesSaved(word.App()), saved);
    SetTemplatesSaved(word.App(), saved);
    EXPECT_EQ(GetTemplatesSaved(word.App()), saved);
}

}  // namespace
}  // namespace qv::test
