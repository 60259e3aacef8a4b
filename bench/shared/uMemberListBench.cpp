/*
 * Checks that operations on member lists stay linear in the number of members. ListText writes a
 * list as XML, and SecondsOnFreshList parses it again before each run, so no run meets a list that
 * an earlier one has changed. TransferSelection is held against the parsing of its list, the other
 * operations against themselves on a tenth of the members.
 */
#include "bench/support/uBench.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv::bench {
namespace {

// Districts of a hundred members each, every second of them checked; the middle level is excluded.
std::wstring ListText(int members) {
    std::wstring text =
        LR"(<function_result><Levels><Level name="Район" levelstate="1"/>)"
        LR"(<Level name="Поселение" levelstate="0"/><Level name="Пункт" levelstate="1"/></Levels><Members>)";
    for (int index = 0; index < members; ++index) {
        const std::wstring name = L"Территория " + std::to_wstring(index);
        // Places 0 and 1 stay open as district and settlement, 2 to 99 are leaves, and place 99
        // closes both. So `members` must be a multiple of 100, or the XML ends with open elements.
        const int place = index % 100;
        text += L"<Member name=\"" + name + L"\" unique_name=\"[Территории].[Все].[" + name + L"]\" checked=\"" +
                (index % 2 == 0 ? L"true" : L"false") + L"\" influence=\"0\"" + (place < 2 ? L">" : L"/>");
        text += place == 99 ? L"</Member></Member>" : L"";
    }
    return text + L"</Members></function_result>";
}

double SecondsOnFreshList(const std::wstring& text, const std::function<void(XmlNode)>& operation) {
    XmlDocument list;
    return Seconds([&] { operation(*list); }, [&] { list = ParseXML(text); }, 9);
}

}  // namespace

void Run(Report& report) {
    const std::wstring large = ListText(100'000);
    const XmlDocument saved = ParseXML(large);
    const double transfer = SecondsOnFreshList(large, [&](XmlNode fresh) { TransferSelection(*saved, fresh); });
    report.Line("TransferSelection / parsing the list", transfer / Seconds([&] { ParseXML(large); }), 5);

    const std::pair<std::string, std::function<void(XmlNode)>> operations[] = {
        {"PackSelection", [](XmlNode list) { PackSelection(list, false); }},
        {"UpdateCheckedFlags", UpdateCheckedFlags},
        {"ApplyLevelStates", ApplyLevelStates},
        {"FlattenSelection", FlattenSelection},
        {"GetSelectionText", [](XmlNode list) { GetSelectionText(list, SelectionMode::Set); }},
    };
    // Both lists are too large for the processor's caches, so the ratio shows the algorithm alone.
    const std::wstring tenfold = ListText(1'000'000);
    for (const auto& [name, operation] : operations) {
        // Linear work gives about 10 and quadratic work about 100, so 15 leaves room for noise
        // only.
        report.Line(name + ", 10 times the members",
                    SecondsOnFreshList(tenfold, operation) / SecondsOnFreshList(large, operation), 15);
    }
}

}  // namespace qv::bench
