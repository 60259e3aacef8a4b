// The task system's calls, and those of other programs.
#include <cstring>

#include "contracts/uTools.h"
#include "e2e/uAddinTest.h"
#include "platform/uBstr.h"
#include "platform/uRegistry.h"
#include "shared/uQVAddinRegUtils.h"
#include "standins/tasks/uTask.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::wstring>;

constexpr const wchar_t* kTerritoryFilter = L"Территории.Районы";

// Calls a method that takes texts and gives a text, a Boolean or a variant.
template <class Result, class Interface, class Method, class... Text>
auto Ask(const ComPtr<Interface>& object, Method method, const Text&... texts) {
    // The temporary strings live until the end of the whole call expression, so the pointers taken
    // from them are valid while the method runs. The result's address comes last, as the methods
    // expect.
    Result result{};
    if constexpr (std::same_as<Result, VARIANT_BOOL>) {
        CheckCall((object.Get()->*method)(Bstr(texts).Get()..., &result));
        // A Boolean counts as true only when it is exactly VARIANT_TRUE.
        return result == VARIANT_TRUE;
    } else {
        CheckCall((object.Get()->*method)(Bstr(texts).Get()..., result.Put()));
        return result;
    }
}

// Each as "unique name=name"; "Null" for Null.
Texts Members(const Variant& value) {
    // Null is kept apart from an empty array, which gives an empty list.
    if (value.Type() == VT_NULL) {
        return {L"Null"};
    }
    Texts members;
    for (const Variant& pair : value.AsArray()) {
        members.push_back(pair.AsArray().at(0).AsText() + L"=" + pair.AsArray().at(1).AsText());
    }
    return members;
}

// Short forms of the automation calls. They fetch the interface anew each time and throw when a
// call fails, so a test that wants to see the failure code calls the method directly.
class Automating : public AddinTest {
protected:
    std::wstring Property(const wchar_t* name) const {
        return Ask<Bstr>(Planning(), &IQVPlanningExtension::GetProperty, name).Text();
    }
    std::wstring Const(const wchar_t* name) const {
        return Ask<Bstr>(DocumentAutomation(), &IDocumentAutomation::GetConstValue, name).Text();
    }
    bool SetConst(const wchar_t* name, const wchar_t* value) const {
        return Ask<VARIANT_BOOL>(DocumentAutomation(), &IDocumentAutomation::SetConstValue, name, value);
    }
    Texts Filter(const wchar_t* name) const {
        return Members(Ask<Variant>(DocumentAutomation(), &IDocumentAutomation::GetFilterValue, name));
    }
    Texts Param(const wchar_t* name) const {
        return Members(Ask<Variant>(DocumentAutomation(), &IDocumentAutomation::GetParamValue, name));
    }
    LONG SetConnection(const std::wstring& url, const std::wstring& scheme) const {
        // Starts at a value that the tests don't expect, so that a call that leaves the result
        // unset is noticed.
        LONG result = 1;
        CheckCall(Planning()->SetConnection(Bstr(url).Get(), Bstr(scheme).Get(), &result));
        return result;
    }
    // "URL|scheme|found"
    std::wstring Connection() const {
        Bstr url;
        Bstr scheme;
        VARIANT_BOOL found = VARIANT_FALSE;
        CheckCall(DocumentAutomation()->GetConnection(url.Put(), scheme.Put(), &found));
        // VARIANT_TRUE is -1, so a connection that was found ends in "|-1" and a missing one in
        // "|0".
        return url.Text() + L"|" + scheme.Text() + L"|" + std::to_wstring(found);
    }
    void SetTask(const standin::Task& task) const {
        CheckCall(Planning()->SetTaskContext(task.Context().Interface().Get()));
    }

    // "?; ?; ?": the plan for 2007, the plan for the parameter "Год" (2008) and the constant "Курс".
    word::Document OpenWithParameter() {
        return OpenReport([&](ReportBuilder& report) {
            report.Indicator(PlanOf(L"2007", 7));
            report.Text(L"; ");
            StoredIndicator bound = PlanOf(L"2008", 8);
            // Binds the second indicator's filter to the parameter. The first one stays unbound,
            // so tests can tell a change of the parameter from a change of a filter.
            bound.filters[0].parameter = L"Год";
            report.Indicator(bound);
            report.Text(L"; ");
            report.Constant(L"Курс", L"24");
            // No indicator shows 2009 yet. This only puts its figure on the server, for the tests
            // that switch to that year.
            PlanOf(L"2009", 9);
        });
    }
};

// A client is built against the positions, not against our header.
TEST_F(Automating, TheSlotsAreWhereClientsExpectThem) {
    const auto slotOf = [](auto method) {
        // The first word of a pointer to a virtual member is its offset in the table, plus one.
        std::size_t offset = 0;
        std::memcpy(&offset, &method, sizeof offset);
        // The division also drops the added one: with pointers of 8 bytes, slot 7 is stored as 57,
        // and 57 / 8 is 7.
        return offset / sizeof(void*);
    };
    const auto expectFromSeven = [&](auto... methods) {
        // IUnknown takes the first three positions and IDispatch the next four, so an interface's
        // own methods begin at 7.
        std::size_t slot = 7;
        for (const std::size_t actual : {slotOf(methods)...}) {
            EXPECT_EQ(actual, slot++);
        }
    };
    using P = IQVPlanningExtension;
    // The reserved methods are listed too, since leaving one out would shift every count after it.
    // Their numbers are their slots: Reserved19 is the thirteenth method, at 7 + 12.
    expectFromSeven(&P::GetProperty, &P::SetProperty, &P::SetConnection, &P::SetTaskContext, &P::Get_SilentMode,
                    &P::Set_SilentMode, &P::Get_ProcessForm, &P::Set_ProcessForm, &P::SetTaskAttached,
                    &P::Get_InTaskOperation, &P::Set_InTaskOperation, &P::RefreshSheet, &P::Reserved19, &P::Reserved20,
                    &P::RefreshAll, &P::Writeback, &P::SetAuthentication, &P::Reserved24, &P::WritebackEx,
                    &P::Reserved26);
    using D = IDocumentAutomation;
    expectFromSeven(&D::GetProperty, &D::SetProperty, &D::GetConstValue, &D::SetConstValue, &D::RefreshAll,
                    &D::Writeback, &D::GetConnection, &D::Reserved14, &D::GetFilterMemberAttribute, &D::GetFilterValue,
                    &D::SetFilterValue, &D::GetParamValue, &D::SetParamValue, &D::Reserved20, &D::GetSingleCellValue);
}

TEST_F(Automating, WithoutADocumentEveryCallGivesNothing) {
    // Setting a property succeeds without a document, but nothing keeps the value.
    EXPECT_EQ(Planning()->SetProperty(Bstr(L"DocPath").Get(), Bstr(L"C:\\").Get()), S_OK);
    EXPECT_EQ(Property(L"DocPath"), L"");
    // Property names are case-sensitive: the same name in small letters gives an empty text and
    // not "null".
    EXPECT_EQ(Property(L"PlanningSheetType"), L"null");
    EXPECT_EQ(Property(L"planningsheettype"), L"");
    EXPECT_FALSE(RefreshAll());
    EXPECT_EQ(Const(L"Курс"), L"");
    EXPECT_FALSE(SetConst(L"Курс", L"1"));
    EXPECT_THAT(Filter(sample::kPeriod), ElementsAre(L"Null"));
    // With no document to ask, the connection comes from the user's stored settings. Once their
    // registry key is gone, nothing is found.
    EXPECT_EQ(Connection(), server.URL() + L"|" + sample::kScheme + L"|-1");
    DeleteRegistryTree(HKEY_CURRENT_USER, ConnectionKey);
    EXPECT_EQ(Connection(), L"||0");
    EXPECT_EQ(Planning()->SetTaskContext(nullptr), S_OK);
    EXPECT_EQ(Planning()->SetTaskAttached(VARIANT_FALSE), S_OK);
    // Null is accepted as a context, but an object without the context's interface is refused.
    EXPECT_EQ(Planning()->SetTaskContext(word.App().Dispatch()), E_NOINTERFACE);
}

TEST_F(Automating, TheTaskSystemAttachesConnectsAndRefreshesWithoutADialog) {
    const auto document = OpenWithParameter();
    standin::Task task;
    // The task's values differ from the document's, 30 against 24 and 2009 against 2008, so the
    // text shows whose were used.
    task.Consts().Add({.name = L"Курс", .value = L"30"});
    task.Params().Add(
        {.name = L"Год", .value = server.MemberList(sample::kPeriod, {L"2009"}), .dimension = sample::kPeriod});
    const ProcessForm ownWindow = ProcessForm::Create();
    const auto planning = Planning();

    // The task number, the login and the window are handed over before the context, and all of
    // them before the refresh that relies on them.
    CheckCall(planning->SetProperty(Bstr(L"PlanningSheetTaskId").Get(), Bstr(L"42").Get()));
    CheckCall(planning->SetTaskAttached(VARIANT_TRUE));
    CheckCall(planning->SetAuthentication(0, Bstr(sample::kLogin).Get(), Bstr(sample::kPassword).Get()));
    CheckCall(planning->Set_ProcessForm(ownWindow.Interface().Get()));
    SetTask(task);
    EXPECT_EQ(word.BoxText(L"Задача"), L"42");

    // The test opens and closes the process itself, as the task system would, and the add-in's
    // operations report into it. The outcome is therefore the text given here.
    ownWindow.OpenProcess(nullptr, L"Задача", L"Готово", L"Сбой");
    EXPECT_TRUE(RefreshAll());
    // Writeback reports success although a Word document has nothing to write back. The window
    // gets a note that says so.
    EXPECT_TRUE(Ask<VARIANT_BOOL>(planning, &IQVPlanningExtension::Writeback));
    ownWindow.CloseProcess();
    // The unbound 2007 keeps its 7, the parameter now picks 2009 with 9, and the constant is the
    // task's 30.
    EXPECT_EQ(word.Text(document), L"7,00; 9,00; 30");
    const ProcessReport process = ReadProcessWindow();
    EXPECT_EQ(process.outcome, L"Готово");
    EXPECT_THAT(process.Text(), HasSubstr(L"Обновление показателей"));
    EXPECT_THAT(process.Infos(), testing::Contains(L"Для документов Word обратная запись не выполняется"));
    ComPtr<IProcessForm> given;
    CheckCall(planning->Get_ProcessForm(&given));
    EXPECT_EQ(given.Get(), ownWindow.Interface().Get());

    // The task's login was used, and the work goes on without any process window.
    CheckCall(planning->Set_ProcessForm(nullptr));
    // A wrong password makes the connection fail, which shows that the login given here is used
    // and not the user's stored one. The right one is then put back for the refresh.
    CheckCall(planning->SetAuthentication(0, Bstr(sample::kLogin).Get(), Bstr(L"не тот").Get()));
    EXPECT_EQ(SetConnection(server.URL(), L"Другая схема"), -1);
    CheckCall(planning->SetAuthentication(0, Bstr(sample::kLogin).Get(), Bstr(sample::kPassword).Get()));
    // Without a process window this notice comes as a message box, so it has to be expected. The
    // refresh still succeeds.
    dialogs.ExpectMessage(L"Информация", L"В документе не найдены ссылки на листы");
    EXPECT_TRUE(RefreshAll());

    CheckCall(planning->SetTaskAttached(VARIANT_FALSE));
    EXPECT_EQ(word.BoxText(L"Задача"), L"нет");
}

TEST_F(Automating, AContextServesOneDocumentForAsLongAsItsTaskLives) {
    const auto attached = OpenWithParameter();
    standin::Task task;
    SetTask(task);
    // The task began empty: attaching it has copied the document's constant into it.
    ASSERT_THAT(task.Consts().Names(), ElementsAre(L"Курс"));
    // Changed in the task alone. The document reads it from there, without a refresh.
    task.Consts().Find(L"Курс")->value = L"31";
    EXPECT_EQ(Const(L"Курс"), L"31");

    // The newly opened report is now the active document. It has no task, so its own 24 is given.
    OpenWithParameter();
    EXPECT_EQ(Const(L"Курс"), L"24");

    attached.Activate();
    // Detaching brings back the document's own value, so the task's 31 had not been written into
    // it.
    CheckCall(Planning()->SetTaskContext(nullptr));
    EXPECT_EQ(Const(L"Курс"), L"24");
    SetTask(task);
    // When the task dies while attached, its last value stays: 31 is still given, unlike after the
    // detaching above.
    task.Die();
    EXPECT_EQ(Const(L"Курс"), L"31");
}

TEST_F(Automating, SetConnectionMovesTheUserAndTheDocument) {
    Connect();
    const auto document = word.NewDocument();
    SampleServer other;
    // An empty scheme is refused, and the document is left without any stored script.
    EXPECT_EQ(SetConnection(other.URL(), L""), -1);
    EXPECT_THAT(StoredScripts(document), IsEmpty());

    EXPECT_EQ(SetConnection(other.URL(), sample::kScheme), 0);
    // The repeated call succeeds without a new login. The one Connect counted below covers all
    // three calls to this server.
    EXPECT_EQ(SetConnection(other.URL(), sample::kScheme), 0);
    EXPECT_THAT(other.Calls(L"Connect"), SizeIs(1));
    EXPECT_THAT(server.Calls(L"CloseSession"), SizeIs(1));
    EXPECT_THAT(StoredScripts(document).at(kModelScript), HasSubstr(other.URL()));
    const std::wstring found = other.URL() + L"|" + sample::kScheme + L"|-1";
    EXPECT_EQ(Connection(), found);
    // A new document has no connection of its own yet and is given the one that was just set.
    word.NewDocument();
    EXPECT_EQ(Connection(), found);

    server.RefuseLogin(L"Доступ закрыт");
    // The login fails, yet the new address and scheme are kept: the call reports -1, and the
    // connection read afterwards is the refused one.
    EXPECT_EQ(SetConnection(server.URL(), L"Архив"), -1);
    EXPECT_EQ(Connection(), server.URL() + L"|Архив|-1");
    ExpectAtRest();
}

TEST_F(Automating, ConstantsFiltersAndParametersShowAfterTheNextRefresh) {
    Connect();
    const auto document = OpenWithParameter();
    ASSERT_TRUE(RefreshAll());
    const auto automation = DocumentAutomation();
    EXPECT_THAT(Filter(sample::kPeriod), ElementsAre(L"[Период].[2007]=2007"));
    EXPECT_THAT(Param(L"Год"), ElementsAre(L"[Период].[2008]=2008"));
    // Parameter names are case-sensitive, and an unknown one gives Null, as does a filter that the
    // report doesn't have.
    EXPECT_THAT(Param(L"год"), ElementsAre(L"Null"));
    EXPECT_THAT(Filter(kTerritoryFilter), ElementsAre(L"Null"));

    EXPECT_TRUE(SetConst(L"Курс", L"25"));
    // An unknown constant is refused, not created.
    EXPECT_FALSE(SetConst(L"Ставка", L"1"));
    const Variant both = Variant::ArrayOfTexts({L"[Период].[2007]", L"[Период].[2009]"});
    CheckCall(automation->SetParamValue(Bstr(L"Год").Get(), both.Raw()));
    // The new parameter value reaches only the filter that is bound to it. The first indicator's
    // filter still has 2007.
    EXPECT_THAT(Filter(sample::kPeriod), ElementsAre(L"[Период].[2007]=2007"));
    CheckCall(
        automation->SetFilterValue(Bstr(sample::kPeriod).Get(), Variant::ArrayOfTexts({L"[Период].[2008]"}).Raw()));
    // The model has changed three times by now, but the text still shows the figures of the first
    // refresh.
    EXPECT_EQ(word.Text(document), L"7,00; 8,00; 24");

    EXPECT_TRUE(Ask<VARIANT_BOOL>(automation, &IDocumentAutomation::RefreshAll));
    // The first indicator now shows 2008, which is 8. The parameter's years 2007 and 2009 give 7 +
    // 9 = 16.
    EXPECT_EQ(word.Text(document), L"8,00; 16,00; 25");
}

TEST_F(Automating, AMemberPropertyIsFoundByItsPlainName) {
    OpenReport([](ReportBuilder& report) { report.Indicator({.filters = {{sample::kTerritory, {L"Заречье"}}}}); });
    const auto population = [&](const wchar_t* filter, const wchar_t* member) {
        const auto method = &IDocumentAutomation::GetFilterMemberAttribute;
        return Ask<Bstr>(DocumentAutomation(), method, filter, member, L"Население (чел)").Text();
    };
    // The expected text is taken from the server's data, so the test holds no figure of its own.
    EXPECT_EQ(population(kTerritoryFilter, L"[Территории].[Районы].[Заречье]"),
              server.Data().FindDimension(sample::kTerritory).Find(L"Заречье")->properties.at(L"Население (чел)"));
    // An unknown member and a filter that the report doesn't have both give an empty text and no
    // error.
    EXPECT_EQ(population(kTerritoryFilter, L"[Территории].[Районы].[Нигде]"), L"");
    EXPECT_EQ(population(sample::kPeriod, L"[Период].[2008]"), L"");
}

TEST_F(Automating, AMacroMayChangeTheModelBeforeTheRefresh) {
    Connect();
    const auto document = OpenReport([](ReportBuilder& report) {
        report.Constant(L"Курс", L"24");
        report.Event(L"beforerefresh", L"Prepare");
    });
    word.DefineMacro(document, L"Prepare", [&] {
        // Runs inside the refresh. The constant can be set there, and the refresh that is under
        // way already shows 26.
        SetConst(L"Курс", L"26");
        // The refresh is still at work, although the call that the macro made has ended.
        const int calls = word.Calls();
        word.Click(0);
        EXPECT_EQ(word.Calls(), calls);
    });
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(document), L"26");
}

TEST_F(Automating, NothingTakesTheModelFromUnderARunningCommand) {
    Connect();
    const auto other = OpenReport([](ReportBuilder& report) { report.Constant(L"Чужая", L"1"); });
    const auto document = OpenWithParameter();
    const std::string otherContent = StoredContent(other);

    dialogs.Expect(L"Управление константами", [&](const ShownDialog& manager) {
        // All of this happens while the dialog is open. The click and the press on the other
        // document must do nothing, which the comparison at the end confirms.
        other.Activate();
        word.Click(0);
        word.Press(L"Обновить");
        VARIANT_BOOL done = VARIANT_TRUE;
        // Called directly to see the code, which tells the caller to try again later. SetConst
        // below turns its failure into an exception.
        EXPECT_EQ(Planning()->RefreshAll(&done), RPC_E_SERVERCALL_RETRYLATER);
        EXPECT_THROW(SetConst(L"Чужая", L"2"), Error);

        // The command carries on with the document it began in, although another one has been
        // activated since.
        manager.SelectRow(L"Курс");
        dialogs.Expect(L"Свойства константы", [](const ShownDialog& properties) {
            properties.Type(L"Значение", L"27");
            properties.Press(L"ОК");
        });
        manager.Press(L"Свойства константы");
        manager.Press(L"ОК");
    });
    word.Press(L"Константы...");

    // Only the constant is filled in. The indicators keep their "?" because nothing has refreshed
    // them, which also shows that the press on the refresh command had no effect.
    EXPECT_EQ(word.Text(document), L"?; ?; 27");
    EXPECT_EQ(word.Text(other), L"?");
    EXPECT_EQ(StoredContent(other), otherContent);
    // Once the command has ended, calls are served again and see what the dialog changed.
    EXPECT_EQ(Const(L"Курс"), L"27");
}

}  // namespace
}  // namespace qv::test
