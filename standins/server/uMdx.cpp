/*
 * Reads one MDX query by recursive descent, left to right and without going back, and works out
 * its single figure. RunQuery gives the text to a Reader, a cursor that the Evaluator's methods
 * advance as they recognise tokens. The WITH part fills two maps, measure aliases and aggregate
 * members, before the axis and the slicer are read, since both look names up there. What remains
 * is a measure and a slice, which go to the warehouse. Mistakes in syntax or names end the run
 * with an Error.
 */
#include "standins/server/uMdx.h"

#include "platform/uError.h"
#include "platform/uText.h"

namespace qv::standin {
namespace {

// "[A].[B]" is {A, B}.
using Path = Names;

// Holds a view and not a copy, so the text must outlive the reader. A copy of a reader has its own
// position, so the Evaluator's helpers take it by reference to share progress.
class Reader {
public:
    explicit Reader(std::wstring_view text) : rest_(text) {}

    // Leading blanks are dropped even when the token is not found. No blank is needed after a
    // token, so "Axis(0)" and "AXIS ( 0 )" read alike.
    bool Accept(std::wstring_view token) {
        SkipBlanks();
        const bool found = EqualsIgnoringCase(rest_.substr(0, token.size()), token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void Expect(std::initializer_list<std::wstring_view> tokens) {
        for (const std::wstring_view token : tokens) {
            if (!Accept(token)) {
                Refuse(token);
            }
        }
    }

    void ExpectEnd() {
        SkipBlanks();
        if (!rest_.empty()) {
            Refuse(L"конец");
        }
    }

    // The closing mark stands for itself when doubled.
    std::wstring Enclosed(wchar_t open, wchar_t close) {
        Expect({{&open, 1}});
        // Each round copies up to the next closing mark. If a second mark follows at once, the
        // loop's step adds one to the text and skips the other: "[a]]b]" gives "a", then "a]",
        // then returns "a]b".
        for (std::wstring text;; text += close, rest_.remove_prefix(1)) {
            const std::size_t end = rest_.find(close);
            if (end == std::wstring_view::npos) {
                Refuse({&close, 1});
            }
            text += rest_.substr(0, end);
            rest_.remove_prefix(end + 1);
            if (!rest_.starts_with(close)) {
                return text;
            }
        }
    }

    // A path has at least one part, which the uses of member[0] and back() rely on.
    Path ReadPath() {
        Path path;
        do {
            path.push_back(Enclosed(L'[', L']'));
        } while (Accept(L"."));
        return path;
    }

    std::vector<Path> ReadPaths() {
        std::vector<Path> paths;
        do {
            paths.push_back(ReadPath());
        } while (Accept(L","));
        return paths;
    }

private:
    // With nothing but blanks left the search gives npos, which is cut down to the size, because
    // remove_prefix must not go past the end.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(L" \t\r\n"), rest_.size())); }

    [[noreturn]] void Refuse(std::wstring_view expected) const {
        throw Error(L"Синтаксическая ошибка MDX: ожидается " + std::wstring(expected) + L" перед \"" +
                    std::wstring(rest_.substr(0, 40)) + L"\"");
    }

    std::wstring_view rest_;
};

bool IsMeasure(const Path& path) {
    return path.size() == 2 && EqualsIgnoringCase(path[0], L"MEASURES");
}

std::wstring MeasureName(const Path& path) {
    if (!IsMeasure(path)) {
        throw Error(Join(path, L".") + L" не является мерой");
    }
    return path[1];
}

class Evaluator {
public:
    explicit Evaluator(Warehouse& warehouse) : warehouse_(warehouse) {}

    QueryResult Run(Reader query) {
        if (query.Accept(L"WITH")) {
            query.Expect({L"MEMBER"});
            do {
                Define(query);
            } while (query.Accept(L"MEMBER"));
        }
        query.Expect({L"SELECT", L"{"});
        const std::wstring column = MeasureName(query.ReadPath());
        query.Expect({L"}", L"ON", L"AXIS", L"(", L"0", L")", L"FROM"});
        const std::wstring cube = query.Enclosed(L'[', L']');
        const Slice slice = query.Accept(L"WHERE") ? ReadTuple(query) : Slice();
        query.ExpectEnd();
        // The column keeps the name that the query used, while the warehouse gets the measure
        // behind it. If [Measures].[X] is defined as '[Measures].[План]', the column is "X" and
        // the figure that of "План". An alias is followed one step, not through a chain.
        return {column, warehouse_.Figure(cube, aliases_.contains(column) ? aliases_[column] : column, slice)};
    }

private:
    void Define(Reader& query) {
        const Path name = query.ReadPath();
        query.Expect({L"AS"});
        // Doubled quotes are undone here and doubled brackets later, by the second reader, so a
        // formula is unescaped in the reverse of the order in which it was escaped.
        const std::wstring text = query.Enclosed(L'\'', L'\'');
        Reader formula(text);
        // DimensionOf also checks the shape of the new member's name. A map's emplace leaves an
        // existing entry alone and reports false, which is how a repeated definition is noticed.
        const bool isNew = IsMeasure(name)
                               ? aliases_.emplace(name[1], MeasureName(formula.ReadPath())).second
                               : aggregates_.emplace(name, ReadAggregate(formula, DimensionOf(name))).second;
        formula.ExpectEnd();
        if (!isNew) {
            throw Error(Join(name, L".") + L" определён дважды");
        }
    }

    Names ReadAggregate(Reader& formula, const std::wstring& dimension) {
        formula.Expect({L"AGGREGATE", L"(", L"{"});
        Names members;
        // ReadPaths needs at least one path, so "{}" is handled first and gives an empty list.
        if (!formula.Accept(L"}")) {
            for (const Path& member : formula.ReadPaths()) {
                if (DimensionOf(member) != dimension) {
                    throw Error(Join(member, L".") + L" не принадлежит измерению \"" + dimension + L"\"");
                }
                // The last part is enough, because the check above ties each member to the one
                // dimension that the slice uses as its key.
                members.push_back(member.back());
            }
            formula.Expect({L"}"});
        }
        formula.Expect({L")"});
        return members;
    }

    Slice ReadTuple(Reader& query) {
        query.Expect({L"("});
        Slice slice;
        for (const Path& member : query.ReadPaths()) {
            const Names members = aggregates_.contains(member) ? aggregates_[member] : Names{member.back()};
            // A slice has one entry per dimension, so ([Период].[2007], [Период].[2008]) fails at
            // the second member. Several members of one dimension have to come through an
            // aggregate.
            if (!slice.emplace(DimensionOf(member), members).second) {
                throw Error(L"Измерение \"" + member[0] + L"\" встречается в кортеже дважды");
            }
        }
        query.Expect({L")"});
        return slice;
    }

    std::wstring DimensionOf(const Path& member) {
        const Dimension& dimension = warehouse_.FindDimension(member[0]);
        // Two parts are right for a dimension whose hierarchy has no name, as in [Период].[Январь
        // 2008]; otherwise three, with the hierarchy in the middle, as in
        // [Территории].[Районы].[Заречье]. The member itself is not looked up here.
        if (dimension.hierarchy.empty() ? member.size() != 2 : member.size() != 3 || member[1] != dimension.hierarchy) {
            throw Error(Join(member, L".") + L" не является элементом " + dimension.MdxName());
        }
        return dimension.name;
    }

    Warehouse& warehouse_;
    std::map<std::wstring, std::wstring> aliases_;
    std::map<Path, Names> aggregates_;
};

}  // namespace

// The Evaluator lives for one call, so definitions do not carry over to the next query.
QueryResult RunQuery(Warehouse& warehouse, const std::wstring& query) {
    return Evaluator(warehouse).Run(Reader(query));
}

}  // namespace qv::standin
