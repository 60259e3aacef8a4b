// Tables, which here are always the results of links.
#include <span>

#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

using TablePart = StoryPart<StoryTable>;

// Word's Booleans of formatting have a third value for a mixture.
constexpr int kUndefined = 9999999;

// The places of a table's cells, row by row. The mark that ends a row counts as its last cell.
std::vector<Span> CellsOf(const StoryContent& content, const StoryTable& table) {
    std::vector<Span> cells;
    // Each place includes the mark that ends it. A row with cells a and b from position 10 gives
    // 10 to 12, 12 to 14, and 14 to 15 for the mark of the row.
    for (int start = table.span.start; start < table.span.end; start = cells.back().end) {
        // The limit turns a failed search into the end of the text, so that the loop still moves
        // forward.
        cells.push_back(
            {start, static_cast<int>(std::min(content.text.find(kCellMark, start), content.text.size())) + 1});
    }
    return cells;
}

class RowsObject : public TablePart {
public:
    // The rows are a view into the table's own flags, not a copy. The base class keeps the table
    // alive, but the vector must not change its size while such an object exists. The view is
    // taken from thing, as the parameter has been moved from by then.
    RowsObject(DocumentPtr owner, std::shared_ptr<StoryTable> table, int first, int count)
        : TablePart(std::move(owner), std::move(table)), rows_(std::span(thing->isHeadingRow).subspan(first, count)) {}

private:
    int HeadingFormat() const {
        // Only flags that equal 1 are counted, so headings have to be stored as 1. For flags 1, 0,
        // 0 the whole table gives kUndefined, while its first row alone gives VARIANT_TRUE.
        const auto headings = std::ranges::count(rows_, 1);
        return headings == 0 ? 0 : headings == std::ssize(rows_) ? VARIANT_TRUE : kUndefined;
    }

    void SetHeadingFormat(const Variant& repeated) const {
        document->Edit();
        // This writes through to the table, so other objects on the same rows see it too.
        std::ranges::fill(rows_, repeated.AsBool());
    }

    const ClassTable& Table() const override {
        using Self = RowsObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Rows")
                .Property(L"Count", [](Self& self) { return static_cast<int>(self.rows_.size()); })
                .Property(L"HeadingFormat", &Self::HeadingFormat, &Self::SetHeadingFormat);
        return table;
    }

    std::span<int> rows_;
};

class ColumnsObject : public TablePart {
    using TablePart::TablePart;

    const ClassTable& Table() const override {
        using Self = ColumnsObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Columns").Property(L"Count", [](Self& self) { return self.thing->columns; });
        return table;
    }
};

class CellObject : public TablePart {
public:
    CellObject(DocumentPtr owner, std::shared_ptr<StoryTable> table, int index)
        : TablePart(std::move(owner), std::move(table)), index_(index) {}

private:
    // The places are worked out anew at each call, since edits move them. The index counts the
    // marks that end rows as well.
    Variant Range() const { return NewRange(document, CellsOf(Content(), *thing).at(index_)); }

    const ClassTable& Table() const override {
        static const ClassTable table = TableOf<CellObject>(L"Word.Cell").Property(L"Range", &CellObject::Range);
        return table;
    }

    int index_;
};

class TableObject : public TablePart {
    using TablePart::TablePart;

    int RowCount() const { return static_cast<int>(thing->isHeadingRow.size()); }

    Variant Cell(const Arguments& arguments) const {
        const int row = arguments.Int(0) - 1;
        const int column = arguments.Int(1) - 1;
        // Both numbers are counted from 0 by now. A column one past the last would otherwise reach
        // the mark that ends the row.
        if (!Span{0, RowCount()}.Holds(row) || !Span{0, thing->columns}.Holds(column)) {
            RaiseNoSuchItem();
        }
        // Each row takes up columns + 1 places. With three columns, row 2 and column 1 give 1 * 4
        // + 0 = 4, right behind the first row's three cells and its mark.
        return New<CellObject>(document, thing, row * (thing->columns + 1) + column);
    }

    const ClassTable& Table() const override {
        using Self = TableObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Table")
                .Property(L"Rows",
                          [](Self& self) { return New<RowsObject>(self.document, self.thing, 0, self.RowCount()); })
                .Property(L"Columns", [](Self& self) { return New<ColumnsObject>(self.document, self.thing); })
                .Method(L"Cell", L"Row,Column", &Self::Cell);
        return table;
    }
};

class TablesObject : public StoryCollection<StoryTable, &StoryContent::tables> {
public:
    using StoryCollection::StoryCollection;

    Variant At(int index) const { return New<TableObject>(document, ThingAt(index)); }

private:
    const ClassTable& Table() const override {
        static const ClassTable table = TableOf<TablesObject>(L"Word.Tables").Collection();
        return table;
    }
};

}  // namespace

Variant NewTables(DocumentPtr document, std::optional<Span> span) {
    return New<TablesObject>(std::move(document), span);
}

Variant NewRows(DocumentPtr document, Span span) {
    const StoryContent& content = document->story.Content();
    const auto table =
        std::ranges::find_if(content.tables, [&](const auto& each) { return each->span.Holds(span.start); });
    if (table == content.tables.end()) {
        Raise(5907, L"В указанном месте нет таблицы.");
    }
    const std::vector<Span> cells = CellsOf(content, **table);
    const auto rowOf = [&](int position) {
        // The last cell that starts at or before the position holds it. With two columns and cells
        // starting at 10, 12, 14, 15, 17 and 19, position 17 is in cell 4, and 4 / 3 gives row 1;
        // position 14, the mark of the first row, still gives row 0.
        const auto cell = std::ranges::upper_bound(cells, position, {}, &Span::start) - cells.begin() - 1;
        return static_cast<int>(cell) / ((*table)->columns + 1);
    };
    const int first = rowOf(span.start);
    // The end of a span lies behind its last character, so a span that stops where the next row
    // starts does not take that row in. An empty span gives the row it stands in, and one that
    // runs past the table stops at its last row.
    return New<RowsObject>(document, *table, first, rowOf(std::max(span.start, span.end - 1)) - first + 1);
}

}  // namespace qv::standin
