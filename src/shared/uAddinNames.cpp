/*
 * Puts a prefix in front of names, takes such names apart again and tests texts for the marks they
 * carry. Building joins the pieces with "_" and then goes through the same prefixing helper as a
 * plain name, so a prefix that is there already is not doubled. Parsing reverses this for the
 * first two pieces.
 */
#include "shared/uAddinNames.h"

#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

std::wstring WithPrefix(std::wstring_view prefix, std::wstring_view name, bool hasIt) {
    return Trim(name).empty() ? std::wstring() : std::wstring(hasIt ? L"" : prefix).append(name);
}

}  // namespace

bool HasAddinNamePrefix(std::wstring_view name) {
    return Contains(name, AddinNamePrefix);
}

bool HasLocalNamePrefix(std::wstring_view name) {
    return Contains(name, LocalNamePrefix) || name == ImportAreaName;
}

std::wstring AddAddinNamePrefix(std::wstring_view name) {
    return WithPrefix(AddinNamePrefix, name, HasAddinNamePrefix(name));
}

std::wstring AddLocalNamePrefix(std::wstring_view name) {
    return WithPrefix(LocalNamePrefix, name, HasLocalNamePrefix(name));
}

AddinName ParseAddinName(std::wstring_view name) {
    std::wstring rest(name);
    CutToken(rest, AddinNamePrefix);
    // The elements of a braced list are evaluated from left to right, so the first cut is the
    // kind: "Sheet1!norvel_a_7_x" gives "a" and "7".
    return {CutToken(rest, L"_"), CutToken(rest, L"_")};
}

std::wstring BuildAddinName(std::wstring_view kind, std::wstring_view id, std::wstring_view third,
                            std::wstring_view fourth) {
    std::wstring name = std::wstring(kind).append(L"_").append(id);
    // An empty third piece leaves no gap: "a", "7", "" and "x" give "norvel_a_7_x".
    for (const std::wstring_view piece : {third, fourth}) {
        if (!piece.empty()) {
            name.append(L"_").append(piece);
        }
    }
    return AddAddinNamePrefix(name);
}

std::wstring TextAfterExclamation(std::wstring_view text) {
    const size_t mark = text.find(L'!');
    return std::wstring(mark == std::wstring_view::npos ? text : text.substr(mark + 1));
}

bool LacksTrueMarker(std::wstring_view name) {
    return !Contains(name, L"_true_");
}

}  // namespace qv
