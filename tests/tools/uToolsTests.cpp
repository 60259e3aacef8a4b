/*
 * Checks the window that reports on a running process: its tree of steps and messages, when it is
 * visible, and how it is released. Each test starts a process through the fixture, opens and
 * closes steps or posts messages on the form, and reads the result back with ReadProcessWindow.
 * Processes and steps nest, so each close acts on the innermost one that is open. The report of
 * the last process stays readable after the process ends, until the next one starts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "contracts/uTools.h"
#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/uProcessWindow.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

constexpr OperationStyle kGroup{.flagB = true};

class ProcessWindow : public testing::Test {
protected:
    void Open(const std::wstring& caption = L"Обновление") {
        form.OpenProcess(host.Handle(), caption, L"Успех", L"Сбой");
    }

    // Created without the visible style, so the process window stays hidden until a test shows the
    // host. It is declared above the form and so outlives it.
    OwnedWindow host{
        CreateWindowExW(0, WC_STATICW, L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr)};
    ProcessForm form = ProcessForm::Create();
};

TEST_F(ProcessWindow, AnErrorEndsItsStepAndFailsEverythingAroundIt) {
    Open();
    form.OpenOperation(L"Все объекты", kGroup);
    Open(L"Вложенный");
    form.OpenOperation(L"Показатели", kGroup);
    form.OpenOperation(L"Первый", {});
    // The error closes its own step, which is why the next step becomes a sibling. The line break
    // is shown as one space.
    form.PostError(L"Нет\r\nкуба");
    form.OpenOperation(L"Второй", {});
    form.PostWarning(L"Пусто");
    // Two closes end the second step and its group. The other two have no effect, because a nested
    // process cannot close steps opened outside it.
    for (int extra = 0; extra < 4; ++extra) {
        form.CloseOperation();
    }
    form.CloseProcess();
    EXPECT_TRUE(form.IsShowing());
    EXPECT_TRUE(ReadProcessWindow().isOpen);
    EXPECT_THAT(ReadProcessWindow().Texts(L"Выполняется"), ElementsAre(L"Все объекты"));
    form.OpenOperation(L"Листы", {});
    form.CloseProcess();

    EXPECT_FALSE(form.IsShowing());
    form.PostInfo(L"После конца");
    const ProcessReport report = ReadProcessWindow();
    EXPECT_EQ(report.caption, L"Обновление");
    EXPECT_EQ(report.outcome, L"Сбой");
    EXPECT_EQ(report.Text(),
              L"Все объекты [Не выполнено]\n"
              L"    Показатели [Не выполнено]\n"
              L"        Первый [Не выполнено]\n"
              L"            Нет куба [Ошибка]\n"
              L"        Второй [Выполнено]\n"
              L"            Пусто [Предупреждение]\n"
              L"    Листы [Выполнено]\n");

    // A new process starts with an empty report and a fresh outcome, and long text is not cut.
    const std::wstring longText(1000, L'я');
    Open();
    form.PostInfo(longText);
    form.CloseProcess();
    EXPECT_EQ(ReadProcessWindow().outcome, L"Успех");
    EXPECT_EQ(ReadProcessWindow().Text(), longText + L" [Информация]\n");
}

TEST_F(ProcessWindow, ItShowsOnlyOverAVisibleHostAndClosesByItselfOnlyWithNothingToSay) {
    const auto staysAfter = [&](const wchar_t* warning) {
        Open();
        if (warning != nullptr) {
            form.PostWarning(warning);
        }
        form.CloseProcess();
        return ReadProcessWindow().window.IsVisible();
    };
    EXPECT_FALSE(staysAfter(L"Пусто"));
    host.Show();
    EXPECT_TRUE(staysAfter(nullptr));
    // From here a process without messages closes its window by itself, while a warning keeps it
    // open.
    SetAutoCloseProcessForm(true);
    EXPECT_FALSE(staysAfter(nullptr));
    EXPECT_TRUE(staysAfter(L"Пусто"));

    const Window window = ReadProcessWindow().window;
    window.Send(WM_CLOSE);
    ProcessMessages();
    EXPECT_FALSE(window.IsVisible());
    // Closing only hides the window, so its report can still be read.
    EXPECT_THAT(ReadProcessWindow().Warnings(), ElementsAre(L"Пусто"));
}

TEST_F(ProcessWindow, AnOpenProcessKeepsNothingAlive) {
    host.Show();
    Open();
    {
        const OperationIndicator indicator(host.Handle(), L"Загрузка");
        EXPECT_EQ(ReadOperationIndicator(), L"Загрузка");
    }
    EXPECT_EQ(ReadOperationIndicator(), std::nullopt);
    // The form is released while its process is still open. The window must go with it, and the
    // library must report that no object keeps it loaded.
    form = {};

    EXPECT_EQ(ReadProcessWindow().window.Handle(), nullptr);
    const auto canUnload = GetProcAddress(GetModuleHandleW(L"QVTools.dll"), "DllCanUnloadNow");
    EXPECT_EQ(static_cast<HRESULT>(canUnload()), S_OK);
}

TEST_F(ProcessWindow, AnotherApartmentCanPostToIt) {
    Open();
    IStream* stream = nullptr;
    Check(CoMarshalInterThreadInterfaceInStream(__uuidof(IProcessForm), form.Interface().Get(), &stream));
    std::atomic<bool> done = false;
    const std::jthread other([&] {
        CoInitialize(nullptr);
        EXPECT_TRUE(Attempt([&] {
            ComPtr<IProcessForm> proxy;
            // This call also releases the stream. The proxy lives inside the inner function so
            // that it is gone before CoUninitialize.
            Check(CoGetInterfaceAndReleaseStream(stream, IID_PPV_ARGS(proxy.GetAddressOf())));
            ProcessForm(proxy).PostError(L"Из книги");
        }));
        CoUninitialize();
        done = true;
    });
    // The other thread's call is delivered through this thread's message queue, so waiting without
    // handling messages would hang both. The 10 ms limit lets the loop notice the flag even when
    // no message arrives.
    while (!done) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        ProcessMessages();
    }
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"Из книги"));
}

}  // namespace
}  // namespace qv::test
