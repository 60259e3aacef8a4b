// The members tree with 100,000 members, against the time that parsing their list takes.
#include "bench/support/uBench.h"
#include "support/uMembersWindow.h"
#include "ui/AddinMembersTreeIds.h"

namespace qv::bench {
namespace {

constexpr int kMembers = 100'000;

// Groups of equal size under one top member each.
std::wstring ListText(int groups) {
    std::wstring text = L"<function_result><Levels><Level name='Район'/><Level name='Учреждение'/></Levels><Members>";
    for (int key = 0; key < kMembers; ++key) {
        const std::wstring number = std::to_wstring(key);
        // With 100 groups every 1,000th key opens one: 0, 1000, 2000 and so on, each with 999
        // members below it. `groups` must lie between 1 and kMembers, or this divides by zero.
        const bool opensGroup = key % (kMembers / groups) == 0;
        // An opening member first closes the group before it. Key 0 has none before it, and the
        // last group is closed after the loop.
        text += opensGroup && key > 0 ? L"</Member>" : L"";
        text += L"<Member name='Учреждение № " + number + L"' unique_name='[Получатели].&amp;[" + number +
                L"]' pk_id='" + number + L"' checked='false' Код='" + number + (opensGroup ? L"'>" : L"'/>");
    }
    return text + L"</Member></Members></function_result>";
}

void Measure(Report& report, const std::string& shape, int groups) {
    const std::wstring text = ListText(groups);
    XmlDocument list;
    const double parsing = Seconds([&] { list = ParseXML(text); }, [&] { list.reset(); });

    test::MembersWindow window;
    const auto line = [&](const std::string& name, double limit, const std::function<void()>& work,
                          const std::function<void()>& prepare = {}) {
        // Painting is timed with the work, so that whatever the window puts off until it is drawn
        // still counts.
        const auto painted = [&] {
            work();
            window.Paint();
        };
        report.Line("members tree, " + shape + ": " + name + " / parse", Seconds(painted, prepare) / parsing, limit);
    };
    // The button's text is captured by value, because the returned function outlives this call.
    const auto press = [&](const wchar_t* button) { return [&window, button] { window.shown.Press(button); }; };

    line(
        "show", 10, [&] { window.control.Load(*list, L"Район$$$Учреждение", L"Код"); },
        [&] {
            // The tree is emptied while the document that it was loaded from still exists; only
            // then is the list replaced.
            window.control.Unload();
            list = ParseXML(text);
        });
    // Clearing the selection before each run, untimed, gives every run all the members to select.
    line("select all", 10, press(L"Выделить все"), press(L"Снять выделение"));

    // Both searches find most of the list, which is the hardest case.
    window.shown.SelectTab(L"Поиск");
    // The names begin with a capital, so this text finds them only when case is ignored.
    window.shown.Type(window.shown.Item(IDC_SEARCH_TEXT), L"учреждение № ");
    line("plain search", 10, press(L"Найти!"));
    // The text typed for the plain search stays in its box and serves this one too.
    window.shown.Press(window.shown.Item(IDC_FUZZY));
    window.shown.Type(window.shown.Item(IDC_THRESHOLD), L"50");
    line("fuzzy search", 30, press(L"Найти!"));
}

}  // namespace

void Run(Report& report) {
    // The two shapes differ in the children of one parent, 999 against 99,999, which exposes work
    // that grows with the number of siblings.
    Measure(report, "100 groups", 100);
    Measure(report, "one group", 1);
}

}  // namespace qv::bench
