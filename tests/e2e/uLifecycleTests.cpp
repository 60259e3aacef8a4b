// Loading and unloading, the bars, Word's events and the connection.
#include "e2e/uAddinTest.h"
#include "platform/uBstr.h"
#include "platform/uRegistry.h"
#include "platform/uText.h"
#include "shared/uQVAddinRegUtils.h"

#include "contracts/Extensibility.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::wstring>;

constexpr const wchar_t* kToolBar = L"Данные (Норвел) ";
constexpr const wchar_t* kInfoBar = L"Информация о документе (Норвел)";
constexpr const wchar_t* kNotConnected = L"Не установлено соединение с сервером.";

// "|" marks a separator, and a submenu follows its caption in brackets.
std::wstring Layout(const Automation& container) {
    Texts captions;
    for (const auto& control : container.Get<office::CommandBarControls>(L"Controls").All()) {
        const bool isPopup = control.Type() == office::ControlType::Popup;
        // A popup is laid out by the same function: "Обновить" with a separator before it becomes
        // "|Обновить[Все объекты, |Показатели, Листы (Норвел)]".
        captions.push_back((control.Get<bool>(L"BeginGroup") ? L"|" : L"") + control.Get<std::wstring>(L"Caption") +
                           (isPopup ? L"[" + Layout(control) + L"]" : L""));
    }
    return Join(captions, L", ");
}

bool CanUnload(const wchar_t* library) {
    // GetModuleHandleW neither loads the library nor adds a reference, so asking does not change
    // the answer. The library must already be in the process.
    const FARPROC entry = GetProcAddress(GetModuleHandleW(library), "DllCanUnloadNow");
    return reinterpret_cast<HRESULT(WINAPI*)()>(reinterpret_cast<void (*)()>(entry))() == S_OK;
}

// Makes every timer of this thread fire now.
void FireTimers() {
    // The windows are gathered before the first message goes out, because a handler may destroy
    // its window and the search goes on from the last one found.
    std::vector<HWND> timers;
    HWND window = nullptr;
    // HWND_MESSAGE limits the search to message-only windows, and passing the last result moves it
    // on to the next. Windows of other threads can turn up as well, hence the check.
    while ((window = FindWindowExW(HWND_MESSAGE, window, WC_STATICW, nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
            timers.push_back(window);
        }
    }
    for (const HWND timer : timers) {
        // SendMessageW returns after the handler has run, so a test can check the effects at once,
        // without waiting for the interval.
        SendMessageW(timer, WM_TIMER, 1, 0);
    }
}

// Fixture whose tests begin with the add-in loaded in Word and no session on the server.
// ConnectAddIn(false) unloads it and ConnectAddIn(true) loads it again. Tests of what is left
// behind unload it first, record WholeLayout() as the bare state, and compare with that string
// later.
class Lifecycle : public AddinTest {
protected:
    office::CommandBar Bar(const wchar_t* name) const { return word.App().CommandBars().Item(name); }

    // Of all of Word's bars.
    std::wstring WholeLayout() const {
        Texts bars;
        for (const office::CommandBar& bar : word.App().CommandBars().All()) {
            bars.push_back(bar.Get<std::wstring>(L"Name") + L": " + Layout(bar));
        }
        return Join(bars, L"\n");
    }

    Texts EnabledCommands() const {
        Texts commands{L"Соединение...",
                       L"Обновить",
                       L"Вставить константу...",
                       L"Вставить показатель...",
                       L"Вставить лист (Норвел)...",
                       L"Параметры...",
                       L"Константы...",
                       L"Свойства..."};
        // Erasing keeps the order of the list, so the expectations below name commands in that
        // order, and a size of 8 means that all are enabled.
        std::erase_if(commands, [&](const std::wstring& caption) { return !word.IsEnabled(caption); });
        return commands;
    }

    // The figure is not fetched yet: the document reads "План: ?" until a refresh turns it into
    // "План: 5,00". The version stored with it decides which commands the document allows.
    word::Document OpenPlan(const wchar_t* version = L"2.3.3") {
        return OpenReport([&](ReportBuilder& report) {
            report.Text(L"План: ");
            report.Indicator(PlanOf(L"2008", 5));
            report.InnerData(L"document_version", version);
        });
    }
};

TEST_F(Lifecycle, TheBarsAreBuiltOnceAndNoServerIsCalled) {
    word.ConnectAddIn(false);
    // What a run that was never disconnected has left.
    word.App().CommandBars().AddTemporary(kToolBar, office::BarPosition::Top).Controls().AddButton(L"", 1);
    // The start has to replace the leftover bar of the same name; if it added to it, the extra
    // button would show in the layout below.
    word.ConnectAddIn(true);

    const auto menus = word.App().CommandBars().ActiveMenuBar().Controls();
    const auto menu = menus.Item(menus.Count() - 1);
    EXPECT_EQ(menu.Get<std::wstring>(L"Caption"), L"Данные (Норвел)");
    EXPECT_EQ(Layout(menu),
              L"Соединение..., |Обновить[Все объекты, |Показатели, Листы (Норвел)], |Вставить константу..., "
              L"Вставить показатель..., Вставить лист (Норвел)..., |Параметры..., Константы..., Свойства...");
    EXPECT_EQ(Layout(Bar(kToolBar)),
              L"Обновить, |Вставить константу..., Вставить показатель..., Вставить лист (Норвел)..., |Свойства...");
    EXPECT_EQ(Layout(Bar(kInfoBar)), L"Последнее обновление, |Задача");
    EXPECT_TRUE(Bar(kToolBar).Visible());
    EXPECT_THAT(server.Calls(), IsEmpty());
}

TEST_F(Lifecycle, DisconnectingLeavesNothingBehind) {
    word.ConnectAddIn(false);
    const std::wstring bareWord = WholeLayout();
    word.ConnectAddIn(true);
    {
        // The inner block gives up the test's own reference to the document, which could otherwise
        // be counted among the live objects below.
        const auto document = OpenPlan();
        ASSERT_TRUE(RefreshAll());
        ASSERT_THAT(word.RightClick(document.Fields().Item(1)), SizeIs(3));
    }
    // Checked while the add-in is in use, so that a library that always agrees to unload cannot
    // pass the test.
    ASSERT_FALSE(CanUnload(L"Quillmark.dll"));
    auto planning = Planning();

    word.ConnectAddIn(false);

    EXPECT_EQ(WholeLayout(), bareWord);
    EXPECT_FALSE(word.AddInEntry().Object());
    EXPECT_EQ(word.ConnectedSinks(), 0);
    EXPECT_EQ(word.LiveObjects(), 0);
    EXPECT_THAT(server.Calls(L"CloseSession"), SizeIs(server.Calls(L"Connect").size()));
    VARIANT_BOOL done = VARIANT_TRUE;
    // A caller may still hold the object after the add-in has gone. Its call gets an error, and
    // its reference has to be released before the library can be expected to unload.
    EXPECT_EQ(planning->RefreshAll(&done), CO_E_OBJNOTCONNECTED);
    planning.Reset();
    EXPECT_TRUE(CanUnload(L"Quillmark.dll"));
    EXPECT_TRUE(CanUnload(L"Ravelink.dll"));
}

TEST_F(Lifecycle, ACommandOutlivesADisconnectionThatComesInItsMiddle) {
    word.ConnectAddIn(false);
    const std::wstring bareWord = WholeLayout();
    word.ConnectAddIn(true);
    const std::wstring withAddIn = WholeLayout();
    {
        const auto document = OpenReport([](ReportBuilder& report) { report.Constant(L"Курс", L"24"); });
        dialogs.Expect(L"Управление константами", [&](const ShownDialog& manager) {
            // The dialog is shown inside the command, so this disconnection arrives while the
            // command is still on the stack. Bars and event sinks go, but the library has to stay
            // until the command returns.
            word.ConnectAddIn(false);
            FireTimers();
            EXPECT_EQ(WholeLayout(), bareWord);
            EXPECT_EQ(word.ConnectedSinks(), 0);
            ASSERT_FALSE(CanUnload(L"Quillmark.dll"));
            word.ConnectAddIn(true);
            manager.SelectRow(L"Курс");
            manager.Press(L"ОК");
        });
        word.Press(L"Вставить константу...");
        // The inserted constant shows 24, and the "?" after it is the field that was there before
        // and has not been refreshed.
        EXPECT_EQ(word.Text(document), L"24?");
    }
    // The end of the earlier run takes nothing from the new one.
    FireTimers();
    EXPECT_EQ(WholeLayout(), withAddIn);
    word.ConnectAddIn(false);
    EXPECT_EQ(word.LiveObjects(), 0);
    EXPECT_TRUE(CanUnload(L"Quillmark.dll"));
}

TEST_F(Lifecycle, ACallOfTheTaskSystemOutlivesADisconnectionToo) {
    const auto document = OpenPlan();
    dialogs.Expect(kConnectionDialog, [&](const ShownDialog& dialog) {
        // This time the interrupted call comes through the automation interface. It still returns
        // success and fills in the figure; the closed session and the unloading are checked after
        // the timers have fired.
        word.ConnectAddIn(false);
        dialog.Press(L"OK");
    });
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(document), L"План: 5,00");
    FireTimers();
    EXPECT_THAT(server.Calls(L"CloseSession"), SizeIs(1));
    EXPECT_TRUE(CanUnload(L"Quillmark.dll"));
}

TEST_F(Lifecycle, ADocumentThatClosesUnderADialogEndsTheCommandWithAnError) {
    const auto other = OpenPlan();
    const std::string otherContent = StoredContent(other);
    const auto document = OpenReport([](ReportBuilder& report) { report.Constant(L"Курс", L"24"); });
    dialogs.Expect(L"Управление константами", [&](const ShownDialog& manager) {
        // The other document stays open, so an insert aimed at whatever is active now could land
        // in it. Its text and stored content have to stay as they were.
        WordDriver::Close(document);
        manager.SelectRow(L"Курс");
        manager.Press(L"ОК");
    });
    dialogs.ExpectMessage(L"Ошибка", L"");
    word.Press(L"Вставить константу...");

    EXPECT_EQ(word.Text(other), L"План: ?");
    EXPECT_EQ(StoredContent(other), otherContent);
    ExpectAtRest();
}

TEST_F(Lifecycle, NothingChangesTheConnectionWhileItIsBeingMade) {
    const auto document = OpenPlan();
    SampleServer wanted;
    dialogs.Expect(kConnectionDialog, [&](const ShownDialog& dialog) {
        LONG result = 0;
        // A second attempt from outside is turned away with the COM code that tells a caller to
        // try again later, so it cannot replace the server under the open dialog.
        EXPECT_EQ(Planning()->SetConnection(Bstr(server.URL()).Get(), Bstr(L"Другая").Get(), &result),
                  RPC_E_SERVERCALL_RETRYLATER);
        // Word's events are kept out as well.
        const int calls = word.Calls();
        // A click raises Word's selection event. An unchanged number of calls shows that the
        // handler returned without asking Word for anything.
        word.Click(0);
        EXPECT_EQ(word.Calls(), calls);
        dialog.Type(L"Адрес подключения", wanted.URL());
        dialog.Press(L"OK");
    });
    word.Press(L"Соединение...");
    EXPECT_THAT(StoredScripts(document).at(kModelScript), HasSubstr(wanted.URL()));
}

TEST_F(Lifecycle, AFailedStartLeavesNothingBehind) {
    word.ConnectAddIn(false);
    const std::wstring bareWord = WholeLayout();
    // The failure falls while the bars are being built, so whatever was set up until then has to
    // be taken down before the error is passed on.
    word.FailMember(L"Office.CommandBarComboBox.Width");
    EXPECT_THROW(word.ConnectAddIn(true), Error);
    word.StopFailing();

    EXPECT_EQ(WholeLayout(), bareWord);
    EXPECT_EQ(word.ConnectedSinks(), 0);
    EXPECT_EQ(word.LiveObjects(), 0);
    EXPECT_TRUE(CanUnload(L"Quillmark.dll"));
}

TEST_F(Lifecycle, TheObjectIsRegisteredAndCallableByName) {
    word.ConnectAddIn(false);
    const Automation addIn(CreateInstance<IDispatch>(L"Quillmark.Quillmark"));
    Variant custom = Variant::ArrayOf({});
    SAFEARRAY* array = custom.Raw().parray;
    VARIANT reference{};
    // The method takes its array by reference, so the argument holds the address of the array
    // pointer and not the array itself.
    reference.vt = VT_BYREF | VT_ARRAY | VT_VARIANT;
    reference.pparray = &array;
    DISPPARAMS arguments{&reference, nullptr, 1, 0};
    std::wstring name = L"OnStartupComplete";
    LPOLESTR names = name.data();
    DISPID id = 0;
    ASSERT_EQ(addIn.Dispatch()->GetIDsOfNames(IID_NULL, &names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 4);
    // This call comes before any OnConnection, and it has to succeed without a host.
    EXPECT_EQ(addIn.Dispatch()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr), S_OK);

    // It refuses a host that is not Word, and does without an entry.
    const auto extensibility = Query<IDTExtensibility2>(addIn.Dispatch());
    EXPECT_EQ(extensibility->OnConnection(addIn.Dispatch(), 0, nullptr, &array), E_NOINTERFACE);
    EXPECT_EQ(extensibility->OnConnection(word.App().Dispatch(), 0, nullptr, &array), S_OK);
    EXPECT_THAT(WholeLayout(), HasSubstr(L"Все объекты"));
    // By the rules of COM, asking for IUnknown through either interface must give the same
    // pointer, which shows that both belong to one object.
    EXPECT_EQ(Query<IUnknown>(Query<IDocumentAutomation>(extensibility)).Get(), Query<IUnknown>(extensibility).Get());
    EXPECT_EQ(extensibility->OnDisconnection(0, &array), S_OK);

    // A task system in another process needs the description of its interface.
    const auto key =
        RegistryKey::Open(HKEY_CLASSES_ROOT, L"Interface\\{8BE1EEBC-9FE3-4CC3-8B78-66AE4C41892D}\\TypeLib");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadString(L""), L"{46725E42-C42C-49F5-8051-84F550CFC1CD}");
}

TEST_F(Lifecycle, OnlyAVisibleWordRemembersWhereTheBarsAre) {
    // The hidden round comes first: after a visible one, the remembered 123 would still be there
    // and its check would fail. With Word hidden both changes are lost, with Word visible both
    // come back.
    for (const bool visible : {false, true}) {
        word.SetVisible(visible);
        Bar(kToolBar).SetLeft(123);
        Bar(kInfoBar).SetVisible(false);
        word.ConnectAddIn(false);
        word.ConnectAddIn(true);
        EXPECT_EQ(Bar(kToolBar).Left() == 123, visible);
        EXPECT_EQ(Bar(kInfoBar).Visible(), !visible);
    }
}

TEST_F(Lifecycle, CommandsFollowTheCursorAndTheOpenDocuments) {
    const auto other = word.NewDocument();
    const auto document = OpenPlan();
    EXPECT_THAT(EnabledCommands(), SizeIs(8));
    EXPECT_EQ(word.BoxText(L"Задача"), L"нет");

    // Inside a field's result nothing may be inserted, which takes the three insert commands from
    // the eight and leaves five.
    word.Click(document.Fields().Item(1).Result().Start());
    EXPECT_THAT(EnabledCommands(),
                ElementsAre(L"Соединение...", L"Обновить", L"Параметры...", L"Константы...", L"Свойства..."));
    word.Click(1);
    EXPECT_THAT(EnabledCommands(), SizeIs(8));

    WordDriver::Close(document);
    EXPECT_THAT(EnabledCommands(), SizeIs(8));
    WordDriver::Close(other);
    EXPECT_THAT(EnabledCommands(), IsEmpty());
    EXPECT_EQ(word.BoxText(L"Задача"), L"");
    EXPECT_EQ(word.BoxText(L"Последнее обновление"), L"");
}

TEST_F(Lifecycle, ScriptsAreInTheBodyOnlyWhileWordSaves) {
    const auto document = OpenPlan();
    const auto scripts = StoredScripts(document);
    const int length = document.Content().End();

    word.SaveAs(document, L"Копия.doc");
    // Each script takes one character in the body, so two scripts would make it two longer. They
    // are still there after SaveAs and go by the next click, which must leave the document saved.
    EXPECT_EQ(document.Content().End(), length + std::ssize(scripts));

    word.Click(0);
    EXPECT_EQ(document.Content().End(), length);
    EXPECT_EQ(StoredScripts(document), scripts);
    EXPECT_TRUE(document.Saved());
}

TEST_F(Lifecycle, AnOlderDocumentCanOnlyBeRefreshedUntilThatUpgradesIt) {
    Connect();
    const auto document = OpenPlan();
    const office::Script model = document.Scripts().Item(kModelScript);
    // The document is built at version 2.3.3 and set back in its stored model; reopening makes the
    // add-in read that. After the answer "Нет" it stays at 2.2.3, where refreshing is allowed but
    // inserting is not.
    model.SetScriptText(ReplaceAll(model.ScriptText(), L"2.3.3", L"2.2.3"));
    word.SetVisible(true);
    dialogs.ExpectMessage(L"Подтверждение", L"Версия документа устарела (2.2.3)", L"Нет");
    const auto older = word.Reopen(document);

    EXPECT_THAT(EnabledCommands(), ElementsAre(L"Соединение...", L"Обновить", L"Свойства..."));
    EXPECT_THAT(word.RightClick(1), IsEmpty());
    dialogs.Expect(L"Свойства", [](const ShownDialog& dialog) { dialog.Press(L"Применить"); });
    word.Press(L"Свойства...");
    EXPECT_THAT(StoredScripts(older).at(kModelScript), HasSubstr(L"2.2.3"));

    word.Press(L"Обновить");
    word.Click(1);
    EXPECT_EQ(word.Text(older), L"План: 5,00");
    EXPECT_THAT(StoredScripts(older).at(kModelScript), HasSubstr(L"document_version=\"2.3.3\""));
    EXPECT_THAT(EnabledCommands(), SizeIs(8));
}

TEST_F(Lifecycle, ANewerDocumentIsLeftAlone) {
    Connect();
    const auto newer = OpenPlan(L"2.4.0");
    EXPECT_THAT(EnabledCommands(), ElementsAre(L"Соединение...", L"Свойства..."));
    EXPECT_FALSE(RefreshAll());
    const auto scripts = StoredScripts(newer);

    dialogs.Expect(L"Свойства", [](const ShownDialog& dialog) { dialog.Press(L"Применить"); });
    word.Press(L"Свойства...");
    EXPECT_EQ(Planning()->SetTaskContext(nullptr), S_OK);
    EXPECT_EQ(StoredScripts(newer), scripts);
    EXPECT_EQ(word.Text(newer), L"План: ?");

    WordDriver::Close(newer);
    EXPECT_THAT(EnabledCommands(), IsEmpty());
    // The limits belong to the newer document and not to the add-in, so a fresh document has all
    // commands again.
    word.NewDocument();
    EXPECT_THAT(EnabledCommands(), SizeIs(8));
}

TEST_F(Lifecycle, ACopyOfATasksDocumentIsDetachedWhenAUserOpensIt) {
    const auto bystander = word.NewDocument();
    bystander.CustomDocumentProperties().Add(L"PlanningSheetTaskId", L"7");
    const auto original = word.NewDocument();
    original.CustomDocumentProperties().Add(L"PlanningSheetTaskId", L"42");
    original.CustomDocumentProperties().Add(L"DocPath", L"C:\\Задачи\\Отчет.doc");

    // While Word is hidden, the document opens without a message and stays with task 42. In a
    // visible Word the same step gives the warning and detaches it, and the bystander keeps task
    // 7.
    const auto unattended = word.Reopen(original);
    EXPECT_EQ(word.BoxText(L"Задача"), L"42");

    word.SetVisible(true);
    dialogs.ExpectMessage(L"Предупреждение", L"Документ будет откреплен от задачи.");
    word.Reopen(unattended);
    EXPECT_EQ(word.BoxText(L"Задача"), L"нет");
    bystander.Activate();
    EXPECT_EQ(word.BoxText(L"Задача"), L"7");
}

TEST_F(Lifecycle, FailuresInHandlersAreShownAndDoNotReachWord) {
    OpenPlan();
    // The first failure strikes an event handler and the second a command. In both cases the
    // driver's call returns normally, and the message is how the error shows.
    word.FailMember(L"Word.Selection.Range");
    dialogs.ExpectMessage(L"Ошибка", L"Ошибка при выделении в документе.");
    word.Click(1);

    word.FailMember(L"Word.Document.Scripts");
    dialogs.ExpectMessage(L"Ошибка", L"");
    word.Press(L"Константы...");
    word.StopFailing();
    ExpectAtRest();
}

TEST_F(Lifecycle, TheFirstConnectionAsksAndStartsTheKeepAlive) {
    word.SetVisible(true);
    const auto document = OpenPlan();
    dialogs.Expect(kConnectionDialog, [](const ShownDialog& dialog) { dialog.Press(L"Отмена"); });
    dialogs.ExpectMessage(L"Ошибка", kNotConnected);
    word.Press(L"Показатели");
    FireTimers();
    EXPECT_THAT(server.Calls(L"ClientSessionIsAlive"), IsEmpty());

    ExpectConnectionDialog();
    word.Press(L"Показатели");
    EXPECT_EQ(word.Text(document), L"План: 5,00");
    // The calls made by the refresh are dropped, so the single call counted below comes from the
    // timer.
    server.ForgetCalls();
    FireTimers();
    EXPECT_THAT(server.Calls(L"ClientSessionIsAlive"), SizeIs(1));

    // Loaded after Word's start, the add-in neither asks nor keeps the session alive.
    word.ConnectAddIn(false);
    word.ConnectAddIn(true);
    EXPECT_TRUE(RefreshAll());
    server.ForgetCalls();
    FireTimers();
    EXPECT_THAT(server.Calls(), IsEmpty());
}

TEST_F(Lifecycle, TheConnectionCommandMovesTheDocumentOrGivesTheServersReason) {
    word.SetVisible(true);
    const auto document = OpenPlan();
    SampleServer other;
    // The other server holds 6 where the first has 5, so the text shows which one answered.
    other.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {L"2008"}}}, 6);
    const auto connectToOther = [&] {
        dialogs.Expect(kConnectionDialog, [&](const ShownDialog& dialog) {
            dialog.Type(L"Адрес подключения", other.URL());
            dialog.Press(L"OK");
        });
        word.Press(L"Соединение...");
    };

    other.RefuseLogin(L"Учетная запись заблокирована");
    dialogs.ExpectMessage(L"Ошибка", kNotConnected);
    dialogs.Expect(kNotConnected, [](const ShownDialog& dialog) {
        dialog.Press(L"Детально >>");
        EXPECT_THAT(dialog.Text(), HasSubstr(L"Учетная запись заблокирована"));
        dialog.Close();
    });
    connectToOther();
    EXPECT_THAT(StoredScripts(document).at(kModelScript), HasSubstr(server.URL()));

    other.RefuseLogin(std::nullopt);
    connectToOther();
    EXPECT_THAT(StoredScripts(document).at(kModelScript), HasSubstr(other.URL()));
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(document), L"План: 6,00");
    // One Connect was refused and one accepted; the refresh used the session that was already
    // open.
    EXPECT_THAT(other.Calls(L"Connect"), SizeIs(2));
}

}  // namespace
}  // namespace qv::test
