/*
 * Turns a story's text into the lines a reader sees, while each shown character keeps its position
 * in the story. ReadLines walks the text once, leaves out field codes and marks, and hands each
 * table to ReadRows when it reaches the table's start. Both fill the last line of the list, so a
 * fresh one has to follow each paragraph mark and each table.
 */
#include "standins/word/uStoryLines.h"

namespace qv::standin {
namespace {

// Adds the rows of a table, which starts on a line of its own.
void ReadRows(const std::wstring& text, const StoryTable& table, std::vector<StoryLine>& lines) {
    if (lines.back().cells.back().empty()) {
        lines.pop_back();
    }
    int position = table.span.start;
    for (const int isHeading : table.isHeadingRow) {
        StoryLine& row = lines.emplace_back(std::vector<ShownText>(table.columns), true, isHeading != 0);
        for (ShownText& cell : row.cells) {
            for (; position < table.span.end && text[position] != kCellMark; ++position) {
                cell.push_back({text[position], position, false});
            }
            ++position;
        }
        // The inner loop has stepped over the mark of each cell, so this is the row's own mark.
        // For cells a and b from position 10, the cell marks are at 11 and 13 and the row ends at
        // 14.
        row.end = position++;
    }
    // Text behind the table needs a new line, or it would run on in the last cell.
    lines.emplace_back();
}

}  // namespace

std::wstring StoryLine::Text() const {
    std::wstring text;
    for (const ShownText& cell : cells) {
        text += &cell == &cells.front() ? L"" : L"\t";
        std::ranges::transform(cell, std::back_inserter(text), &ShownCharacter::character);
    }
    return text;
}

std::vector<StoryLine> ReadLines(const Story& story) {
    const StoryContent& content = story.Content();
    std::vector<StoryLine> lines(1);
    auto table = content.tables.begin();
    // The last mark met decides: behind a start mark text is hidden, behind a separator it is a
    // result, and behind an end mark it is plain, as at the beginning.
    wchar_t lastFieldMark = kFieldEnd;
    for (int position = 0; position < story.Length(); ++position) {
        const wchar_t character = content.text[position];
        if (table != content.tables.end() && position == (*table)->span.start) {
            ReadRows(content.text, **table, lines);
            // This is the table's last position; the loop's own step then leads behind it.
            position = (*table++)->span.end - 1;
        } else if (character == kFieldStart || character == kFieldSeparator || character == kFieldEnd) {
            lastFieldMark = character;
        } else if (character == kParagraphMark) {
            lines.back().end = position;
            lines.emplace_back();
        } else if (lastFieldMark != kFieldStart && character != kCommentMark && character != kShapeMark) {
            lines.back().cells.back().push_back({character, position, lastFieldMark == kFieldSeparator});
        }
    }
    // The text ends with a paragraph mark, which has opened one line too many.
    lines.pop_back();
    return lines;
}

}  // namespace qv::standin
