// What both libraries take of Word's process. The stand-ins and the sample server live in it too, and are counted.
#include "bench/support/uBench.h"
#include "platform/uText.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uShortcuts.h"
#include "support/uShownEditor.h"
#include "support/uWordDriver.h"

// After the Windows headers, which it needs and does not include.
#include <psapi.h>

namespace qv::bench {
namespace {

using namespace test;

constexpr double kMegabyte = 1024 * 1024;
constexpr UINT_PTR kHandlesTried = 8192;

// Under Wine, PagefileUsage is the private pages that were touched, and the working set is all resident pages.
PROCESS_MEMORY_COUNTERS Memory() {
    PROCESS_MEMORY_COUNTERS counters{};
    Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters), L"no memory counters");
    return counters;
}

// Wine's own counts of handles are always 0, so each possible handle is tried. New ones take the lowest free numbers.
template <class IsOpen>
double CountHandles(IsOpen isOpen) {
    int count = 0;
    for (UINT_PTR number = 1; number <= kHandlesTried; ++number) {
        count += isOpen(number) ? 1 : 0;
    }
    return count;
}

// Finer than the pages that the process has touched: a leak first fills the room that the heap has to spare.
double HeapInUse() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    double bytes = 0;
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);) {
            bytes += (block.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0 ? block.cbData : 0;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

double KernelHandles() {
    DWORD flags = 0;
    return CountHandles([&](UINT_PTR n) { return GetHandleInformation(reinterpret_cast<HANDLE>(4 * n), &flags); });
}

double WindowsAndDrawingObjects() {
    return CountHandles([](UINT_PTR n) { return n % 2 == 0 && IsWindow(reinterpret_cast<HWND>(n)); }) +
           CountHandles([](UINT_PTR n) { return GetObjectType(reinterpret_cast<HGDIOBJ>(n)) != 0; });
}

enum class Route { Direct, Http };

// A visible Word with the add-in, connected to the sample server.
struct Desk {
    explicit Desk(Route route) {
        if (route == Route::Direct) {
            line.emplace(server);
        }
        server.StoreConnectionSettings();
        word.SetVisible(true);
        document = word.NewDocument();
        dialogs.Expect(L"Соединение с сервером", [](const ShownDialog& dialog) { dialog.Press(L"OK"); });
        word.Press(L"Соединение...");
    }

    SampleServer server;
    std::optional<DirectLine> line;
    DialogDriver dialogs;
    WordDriver word{AddIn::Quillmark};
    word::Document document;
};

void ManyRefreshes(Report& report) {
    // Wine's own request object never frees the body that it has sent.
    Desk desk(Route::Direct);
    ReportBuilder builder(desk.server, desk.document);
    builder.ManyIndicators(5);
    builder.Constant(L"Год", L"2008");
    builder.InnerData(L"displaycommentstructuralcell", L"true");
    builder.Store();
    const auto refresh = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // So that the metadata and a member list are fetched and stored each time.
            desk.server.Data().Reprocess(sample::kPeriod);
            desk.word.Press(L"Обновить");
            Require(ReadProcessWindow().outcome == L"Обновление прошло успешно", L"a refresh failed");
            desk.server.ForgetCalls();
        }
    };
    const auto measure = [&] {
        return std::map<std::string, double>{{"private memory", static_cast<double>(Memory().PagefileUsage)},
                                             {"the heap in use", HeapInUse()},
                                             {"kernel handles", KernelHandles()},
                                             {"windows and drawing objects", WindowsAndDrawingObjects()},
                                             {"references to Word", desk.word.LiveObjects()}};
    };

    refresh(10);
    const auto before = measure();
    refresh(190);
    for (const auto& [name, after] : measure()) {
        Require(before.at(name) > 0, L"a counter does not work");
        report.Line("200 refreshes: growth of " + name + " after the tenth, %", 100 * (after / before.at(name) - 1), 5);
    }
}

void LargeDimension(Report& report) {
    Desk desk(Route::Http);
    desk.server.Data().AddDimension(standin::GenerateDimension(L"Получатели", {100, 27, 36}), sample::kBudgetCube);
    Require(desk.server.Data().FindDimension(L"Получатели").lastKey == 100'000, L"not the dimension to measure");
    desk.dialogs.Expect(L"Добавление показателя", [&](const ShownEditor& editor) {
        editor.ChooseMeasure(desk.dialogs, L"Исполнение бюджета/План ($)");
        editor.Filter(L"Получатели", {L"Элемент 100/Элемент 100.27/Элемент 100.27.36"});
        editor.Press(L"OK");
    });
    desk.word.Press(L"Вставить показатель...");

    const auto problems = desk.dialogs.TakeProblems();
    Require(problems.empty(), Join(problems, L"\n").c_str());
    Require(Contains(desk.server.Queries().at(0), L"Элемент 100.27.36"), L"the last member was not chosen");
    report.Line("100,000 members fetched, shown and one inserted: peak of the process, MB",
                static_cast<double>(Memory().PeakWorkingSetSize) / kMegabyte, 400);
}

}  // namespace

void Run(Report& report) {
    // In this order: the heap that the large list leaves behind would hide a leak.
    ManyRefreshes(report);
    LargeDimension(report);
}

}  // namespace qv::bench
