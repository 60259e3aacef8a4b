// How the add-ins name what they put into workbooks and documents: ranges, properties and variables.
#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr std::wstring_view AddinNamePrefix = L"norvel_";
// Marks the ranges that are meant for pasting into Word.
inline constexpr std::wstring_view LocalNamePrefix = L"Норвел_";
// Counts as carrying LocalNamePrefix.
inline constexpr std::wstring_view ImportAreaName = L"ОбластьИмпорта";
inline constexpr const wchar_t* MetadataPropertyName = L"norvel_qv_metadataXML";

// A prefix counts anywhere in the text, since Excel puts the sheet in front of a name.
bool HasAddinNamePrefix(std::wstring_view name);
bool HasLocalNamePrefix(std::wstring_view name);

// A blank name gives the empty text, and one that has the prefix comes back unchanged.
std::wstring AddAddinNamePrefix(std::wstring_view name);
std::wstring AddLocalNamePrefix(std::wstring_view name);

struct AddinName {
    std::wstring kind;
    std::wstring id;
};

// The first two pieces after the prefix; both are empty for a name without it.
AddinName ParseAddinName(std::wstring_view name);
// The prefix and the pieces, joined with "_". An empty third or fourth piece is left out.
std::wstring BuildAddinName(std::wstring_view kind, std::wstring_view id, std::wstring_view third = {},
                            std::wstring_view fourth = {});

// The whole text when it has no "!".
std::wstring TextAfterExclamation(std::wstring_view text);

// The name of a row's or a column's marker cell says "_true_" when it stands for a leaf of the axis.
bool LacksTrueMarker(std::wstring_view name);

}  // namespace qv
