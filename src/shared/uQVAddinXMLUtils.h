// Operations on the selection of a member-list document (uMemberList.h). Each takes time in proportion to the list.
#pragma once

#include <functional>
#include <string>

#include "shared/uMemberList.h"

namespace qv {

// Drops what lies below excluded members, and the unchecked members that lead to no checked one.
void PackSelection(XmlNode list, bool onlyUninfluenced);

// Recomputes "allchildrenchecked" and "alldescendantschecked".
void UpdateCheckedFlags(XmlNode list);

// Gives the emptied "Influences" element, which is appended when missing.
XmlNode ClearInfluences(XmlNode list);
// Lists every member that has an influence under "Influences".
void StoreInfluences(XmlNode list);

// Unchecks every member and takes away its influences.
void ResetSelection(XmlNode list);

// Removes the excluded levels; what lay below their members moves up.
void ApplyLevelStates(XmlNode list);

// Leaves one level with the checked members, each naming its nearest checked ancestor in "parentun".
void FlattenSelection(XmlNode list);

using ProgressCallback = std::function<void(int current, int total)>;

// Lays the level states, checks and influences of a saved list over a fresh list of the same hierarchy.
void TransferSelection(XmlNode saved, XmlNode fresh, const ProgressCallback& progress = {});

enum class SelectionMode {
    PackedSet = 0,       // MDX set parts of a packed list, in which every member is wanted
    TopmostChecked = 1,  // unique names of the checked members that have no checked ancestor
    Visited = 2,         // unique names of every member on the way to a checked one, and of its siblings
    Set = 3,             // MDX set parts of a whole list
    AllChecked = 4,      // unique names of all checked members
};

// The parts of the selection, joined with commas.
std::wstring GetSelectionText(XmlNode list, SelectionMode mode);

}  // namespace qv
