/*
 * Checks the ticked filters and returns a message about the first kind of problem found, or an
 * empty string. The order is fixed: filters without a selected member, then filters that share a
 * hierarchy, then single-choice parameters with several members. Each check collects its own
 * lines, and Listed formats them for the message, so one message names the filters of one kind of
 * problem only.
 */
#include "ui/uFilterProblems.h"

#include <algorithm>
#include <vector>

#include "platform/uText.h"
#include "shared/uMemberList.h"

namespace qv {
namespace {

using Lines = std::vector<std::wstring>;

int CountChecked(const TDimData& data) {
    int count = 0;
    // IsChecked adds 1 or 0. Selection() falls back to the stored selection, so a record need not
    // be fetched to be counted.
    ForEachMember(GetMembersNode(data.Selection()), [&](XmlNode member) { count += IsChecked(member); });
    return count;
}

// Compares names, not addresses, because the records may point to different objects for the same
// hierarchy. Two hierarchies of one dimension, such as "Time.Year" and "Time.Month", do not
// conflict.
bool ShareHierarchy(const TDimData& one, const TDimData& other) {
    return one.ticked && other.ticked && one.dimension->name == other.dimension->name &&
           one.hierarchy->name == other.hierarchy->name;
}

std::wstring FullName(const TDimData& data) {
    // An unnamed hierarchy adds no point: "Time", not "Time.".
    return data.dimension->name + (data.hierarchy->name.empty() ? L"" : L".") + data.hierarchy->name;
}

std::wstring Caption(const TDimData& data) {
    std::wstring caption = FullName(data);
    const std::size_t groupEnd = data.dimension->name.find(L"__");
    // The position found in the dimension's name also fits the caption, which begins with that
    // name. "A__B" with hierarchy "C" becomes "A.B.C"; only the first "__" is replaced.
    return groupEnd == std::wstring::npos ? caption : caption.replace(groupEnd, 2, L".");
}

std::wstring Quoted(const std::wstring& text) {
    return L'"' + text + L'"';
}

Lines EmptyFilters(const std::list<TDimData>& hierarchies, const std::list<TParamData>& params) {
    Lines captions;
    for (const TDimData& data : hierarchies) {
        if (data.ticked && CountChecked(data) == 0) {
            captions.push_back(Quoted(Caption(data)));
        }
    }
    for (const TParamData& data : params) {
        if (data.ticked && CountChecked(data) == 0) {
            captions.push_back(Quoted(data.name + L" (параметр)"));
        }
    }
    // Sorts hierarchies and parameters together, ignoring case and following the user's locale.
    std::ranges::sort(captions,
                      [](const auto& one, const auto& other) { return lstrcmpiW(one.c_str(), other.c_str()) < 0; });
    return captions;
}

// Each filter is named once, whichever others it conflicts with.
Lines ConflictingFilters(const std::list<TDimData>& hierarchies, const std::list<TParamData>& params) {
    Lines lines;
    const auto add = [&](const std::wstring& line) {
        // With P1, P2 and P3 on one hierarchy, the pairs bring up each name twice, but the result
        // is P1, P2, P3.
        if (std::ranges::find(lines, line) == lines.end()) {
            lines.push_back(line);
        }
    };
    for (auto param = params.begin(); param != params.end(); ++param) {
        const auto addConflict = [&](const TDimData& other, const std::wstring& line) {
            if (ShareHierarchy(*param, other)) {
                add(L"параметр " + Quoted(param->name));
                add(line);
            }
        };
        // Only later parameters are compared, so each pair is met once and no parameter is set
        // against itself.
        for (auto later = std::next(param); later != params.end(); ++later) {
            addConflict(*later, L"параметр " + Quoted(later->name));
        }
        for (const TDimData& data : hierarchies) {
            addConflict(data, L"измерение " + Quoted(FullName(data)));
        }
    }
    return lines;
}

Lines OverfullParams(const std::list<TParamData>& params) {
    Lines lines;
    for (const TParamData& data : params) {
        // A count of zero is not reported here, as EmptyFilters has its turn first.
        if (data.ticked && !data.allowMultiSelect && CountChecked(data) > 1) {
            lines.push_back(L"параметр " + Quoted(data.name));
        }
    }
    return lines;
}

std::wstring Listed(const Lines& lines) {
    // Lines a and b become "\n - a;\n - b.". Callers pass at least one line.
    return L"\n - " + Join(lines, L";\n - ") + L".";
}

}  // namespace

std::wstring FindFilterProblem(const std::list<TDimData>& hierarchies, const std::list<TParamData>& params) {
    if (const Lines lines = EmptyFilters(hierarchies, params); !lines.empty()) {
        return L"В одном или нескольких установленных фильтрах не выбрано ни одного элемента:\n" + Listed(lines) +
               L"\n\nОтключите фильтры или выберите элементы измерений.";
    }
    if (const Lines lines = ConflictingFilters(hierarchies, params); !lines.empty()) {
        return L"Несколько выбранных фильтров основаны на одном и том же измерении:" + Listed(lines) +
               L"\nОтключите все указанные фильтры кроме одного.";
    }
    if (const Lines lines = OverfullParams(params); !lines.empty()) {
        return L"Следующие фильтры не поддерживают множественный выбор:" + Listed(lines);
    }
    // An empty text means that none of the three checks found anything.
    return L"";
}

}  // namespace qv
