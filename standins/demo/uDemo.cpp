// Opens the sample report in the stand-in Word, with the registered add-in and the sample server.
// usage: demo               refreshes the report and prints it before and after; fails when the refresh does
//        demo --window      leaves the window to a person
//        demo --refreshed   does both, in this order
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/uCodePage.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "standins/demo/uSampleReport.h"
#include "support/uDialogDriver.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uSandbox.h"
#include "support/uWordDriver.h"

namespace qv::standin {
namespace {

void Print(const std::wstring& text, std::FILE* stream = stdout) {
    _setmode(_fileno(stream), _O_BINARY);
    std::fputs((Encode(text, CP_UTF8) + '\n').c_str(), stream);
    std::fflush(stream);
}

void PrintSection(const std::wstring& title, const std::wstring& text) {
    Print(L"=== " + title + L" ===\n" + text + L'\n');
}

void RefreshAndPrint(const test::WordDriver& word, const word::Document& report) {
    PrintSection(L"Before", word.Text(report));

    // The first connection after Word's start always asks. The stored settings are the sample server's.
    test::DialogDriver dialogs;
    dialogs.Expect(L"Соединение с сервером", [](const test::ShownDialog& dialog) { dialog.Press(L"OK"); });
    word.Press(L"Обновить");

    const test::ProcessReport process = test::ReadProcessWindow();
    PrintSection(L"Process window", process.caption + L'\n' + process.Text() + process.outcome);
    PrintSection(L"After", word.Text(report));
    Print(L"Последнее обновление: " + word.BoxText(L"Последнее обновление"));

    const std::wstring problems = Join(dialogs.TakeProblems(), L"\n") + word.TakeEscapedErrors();
    if (!problems.empty() || process.outcome != L"Обновление прошло успешно" ||
        Contains(word.Text(report), test::kUnrefreshedText)) {
        throw Error(L"The refresh failed.\n" + problems);
    }
}

void Demonstrate(std::string_view option) {
    const test::Sandbox sandbox;
    test::SampleServer server;
    server.StoreConnectionSettings();
    const std::wstring path = WriteSampleReport(server);

    const test::WordDriver word(test::AddIn::Quillmark);
    if (option.empty()) {
        RefreshAndPrint(word, word.Open(path));
        return;
    }
    word.ShowWindow();
    const word::Document report = word.Open(path);
    if (option == "--refreshed") {
        RefreshAndPrint(word, report);
        test::ReadProcessWindow().window.Show(false);
    }
    Print(L"The report is open: \"Обновить\" refreshes it. Close the window to end.");
    word.RunWindow();
}

}  // namespace
}  // namespace qv::standin

int main(int argc, char** argv) {
    OleInitialize(nullptr);
    const qv::Finally uninitialize(OleUninitialize);
    try {
        qv::standin::Demonstrate(argc > 1 ? argv[1] : "");
        return 0;
    } catch (...) {
        qv::standin::Print(qv::CurrentError().Message(), stderr);
        return 1;
    }
}
