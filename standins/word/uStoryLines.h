// A story as a reader sees it: no codes and no marks.
#pragma once

#include <string>
#include <vector>

#include "standins/word/uStory.h"

namespace qv::standin {

struct ShownCharacter {
    wchar_t character;
    int position;
    bool isInField;
};

using ShownText = std::vector<ShownCharacter>;

// A paragraph, which is one cell, or a row of a table.
struct StoryLine {
    std::vector<ShownText> cells{1};
    bool isRow = false;
    bool isHeading = false;
    int end = 0;  // the position of the mark that ends it

    // With tabs between the cells.
    std::wstring Text() const;
};

std::vector<StoryLine> ReadLines(const Story& story);

}  // namespace qv::standin
