// The text of a Word document: ranges, and the fields, comments and tables in them.
#pragma once

#include "office/uOfficeViews.h"

namespace qv::word {

class Application;
class Document;
class Range;

enum class FieldType { Link = 56, DocVariable = 64 };
enum class Direction { Next = 2, Previous = 3 };
enum class Information { PageNumber = 3, LineNumber = 10 };

class LinkFormat : public Automation {
public:
    std::wstring SourceName() const { return Get<std::wstring>(L"SourceName"); }
    std::wstring SourceFullName() const { return Get<std::wstring>(L"SourceFullName"); }
    // Makes Word read the file again, and switches automatic updating on.
    void SetSourceFullName(const std::wstring& path) const { Put(L"SourceFullName", path); }
    bool AutoUpdate() const { return Get<bool>(L"AutoUpdate"); }
    void SetAutoUpdate(bool automatic) const { Put(L"AutoUpdate", automatic); }
    bool Locked() const { return Get<bool>(L"Locked"); }
    void SetLocked(bool locked) const { Put(L"Locked", locked); }
    void Update() const { Call(L"Update"); }
};

class OLEFormat : public Automation {
public:
    std::wstring Label() const { return Get<std::wstring>(L"Label"); }
};

// In the text a field is: a start mark, its code, a separator, its result and an end mark.
class Field : public Automation {
public:
    FieldType Type() const { return Get<FieldType>(L"Type"); }
    bool Locked() const { return Get<bool>(L"Locked"); }
    Range Code() const;
    Range Result() const;
    // Views of nothing for a field that is no link.
    word::LinkFormat LinkFormat() const { return Get<word::LinkFormat>(L"LinkFormat"); }
    word::OLEFormat OLEFormat() const { return Get<word::OLEFormat>(L"OLEFormat"); }
    word::Application Application() const;

    void SetShowCodes(bool show) const { Put(L"ShowCodes", show); }
    // False when the field keeps its old result or shows an error in its place.
    bool Update() const { return Call<bool>(L"Update"); }
    void Delete() const { Call(L"Delete"); }
};

// A new field replaces the range, and keeps its formatting when it is updated.
class Fields : public office::Collection<Field> {
public:
    // The text is what follows the type's keyword in the code.
    Field Add(const Range& range, FieldType type, const std::wstring& text) const;
    Field AddWithCode(const Range& range, const std::wstring& code) const;
};

class Comment : public Automation {
public:
    // The comment's own text, in which Word has made every line feed a carriage return.
    word::Range Range() const;
    // The text that it is about. Word may have widened a field's result to the whole field.
    word::Range Scope() const;
    void Delete() const { Call(L"Delete"); }
};

class Comments : public office::Collection<Comment> {
public:
    // The comment's mark takes up one character after the range.
    void Add(const Range& range, const std::wstring& text) const;
};

class Rows : public Automation {
public:
    int Count() const { return Get<int>(L"Count"); }
    void SetHeadingFormat(bool repeated) const { Put(L"HeadingFormat", repeated); }
};

class Columns : public Automation {
public:
    int Count() const { return Get<int>(L"Count"); }
};

class Cell : public Automation {
public:
    word::Range Range() const;
};

class Table : public Automation {
public:
    word::Rows Rows() const { return Get<word::Rows>(L"Rows"); }
    word::Columns Columns() const { return Get<word::Columns>(L"Columns"); }
    word::Cell Cell(int row, int column) const { return Call<word::Cell>(L"Cell", row, column); }
};

using Tables = office::Collection<Table>;

// A range follows the edits of its document. Copies of the view are one range: SetRange moves them all.
class Range : public Automation {
public:
    int Start() const { return Get<int>(L"Start"); }
    int End() const { return Get<int>(L"End"); }
    void SetRange(int start, int end) const { Call(L"SetRange", start, end); }
    std::wstring Text() const { return Get<std::wstring>(L"Text"); }
    bool InRange(const Range& outer) const { return Call<bool>(L"InRange", outer); }
    int Information(word::Information what) const { return Get<int>(L"Information", what); }
    // An empty range at the start mark of the nearest field with that keyword; at this range when there is none.
    Range GoToField(Direction direction, const std::wstring& keyword) const;
    void Select() const { Call(L"Select"); }

    word::Document Document() const;
    // The fields whose start marks lie in the range; a range inside a result has none.
    word::Fields Fields() const { return Get<word::Fields>(L"Fields"); }
    // The comments whose marks lie in the range.
    word::Comments Comments() const { return Get<word::Comments>(L"Comments"); }
    word::Tables Tables() const { return Get<word::Tables>(L"Tables"); }
};

class Selection : public Automation {
public:
    static constexpr IID kInterface = office::OfficeInterface(0x00020975);

    int Start() const { return Get<int>(L"Start"); }
    int End() const { return Get<int>(L"End"); }
    void SetRange(int start, int end) const { Call(L"SetRange", start, end); }
    word::Range Range() const { return Get<word::Range>(L"Range"); }
    word::Fields Fields() const { return Get<word::Fields>(L"Fields"); }
    word::Rows Rows() const { return Get<word::Rows>(L"Rows"); }
};

}  // namespace qv::word
