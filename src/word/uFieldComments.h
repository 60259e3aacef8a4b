// The Word comments in which the add-in says where a figure comes from.
#pragma once

#include <string>

#include "office/uWord.h"

namespace qv {

class TSheetSingleCell;
class TSheetSingleCellCollection;

// Deletes the comments that the add-in wrote for this add-in field. Reviewers' and other fields' comments stay.
void RemoveFieldComments(const word::Field& field);

// The indicator's hint, with `extra` as its second line unless that is empty.
void AddSingleCellComment(const TSheetSingleCell& cell, const word::Range& range, const std::wstring& extra = {});

// Gives every field of an indicator a fresh comment, or removes all of the add-in's. False when an error occurred.
bool ShowFieldComments(const word::Document& document, const TSheetSingleCellCollection& cells, bool show);

}  // namespace qv
