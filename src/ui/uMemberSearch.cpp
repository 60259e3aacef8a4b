#include "ui/uMemberSearch.h"

#include "platform/uLocale.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "ui/uStringSimilarity.h"

namespace qv {
namespace {

constexpr int kLongestComparedPiece = 4;

// The separator is given, since asking the locale for every member would take most of a search's time.
std::wstring CodePrefix(XmlNode member, const std::wstring& codeProperty, wchar_t separator) {
    const std::wstring_view code = member.attribute(codeProperty.c_str()).value();
    const bool digitsOnly = !code.empty() && code.find_first_not_of(L"0123456789") == std::wstring_view::npos;
    return digitsOnly || ParseFloat(code, separator).value_or(-1) >= 0 ? WrapInBrackets(code) + L" " : L"";
}

std::wstring Caption(XmlNode member, const std::wstring& codeProperty, wchar_t separator) {
    return CodePrefix(member, codeProperty, separator) + GetNodeAttributeDef(member, L"name", L"не задано");
}

}  // namespace

std::wstring MemberCaption(XmlNode member, const std::wstring& codeProperty) {
    return Caption(member, codeProperty, DecimalSeparator());
}

std::wstring MemberPath(XmlNode member, const std::wstring& codeProperty) {
    std::wstring path;
    for (XmlNode node = member; node.attribute(L"name"); node = node.parent()) {
        PrependIfNotEmpty(L".", path);
        path.insert(0, WrapInBrackets(GetNodeAttribute(node, L"name")));
    }
    return CodePrefix(member, codeProperty, DecimalSeparator()) + path;
}

std::vector<XmlNode> SearchMembers(XmlNode list, const std::wstring& codeProperty, const std::wstring& text,
                                   std::optional<int> threshold) {
    const std::wstring upperText = ToUpper(text);
    const wchar_t separator = DecimalSeparator();
    std::vector<XmlNode> found;
    ForEachMember(GetMembersNode(list), [&](XmlNode member) {
        if (!member.attribute(L"name")) {
            return;
        }
        const std::wstring caption = Caption(member, codeProperty, separator);
        if (threshold ? StringSimilarity(text, caption, kLongestComparedPiece) > *threshold
                      : Contains(ToUpper(caption), upperText)) {
            found.push_back(member);
        }
    });
    return found;
}

std::wstring SearchResultsCaption(std::size_t count) {
    const std::size_t ending = count % 100 / 10 == 1 ? 0 : count % 10;
    const wchar_t* const word = ending == 1 ? L" элемент" : ending >= 2 && ending <= 4 ? L" элемента" : L" элементов";
    return L"Результаты поиска: " + std::to_wstring(count) + word;
}

}  // namespace qv
