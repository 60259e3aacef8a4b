#include "office/uWordText.h"

#include "office/uWord.h"

namespace qv::word {

Range Field::Code() const {
    return Get<Range>(L"Code");
}

Range Field::Result() const {
    return Get<Range>(L"Result");
}

Application Field::Application() const {
    return Get<word::Application>(L"Application");
}

Field Fields::Add(const Range& range, FieldType type, const std::wstring& text) const {
    return Call<Field>(L"Add", range, type, text, true);
}

Field Fields::AddWithCode(const Range& range, const std::wstring& code) const {
    return Call<Field>(L"Add", range, Variant::Missing(), code, true);
}

Range Comment::Range() const {
    return Get<word::Range>(L"Range");
}

Range Comment::Scope() const {
    return Get<word::Range>(L"Scope");
}

void Comments::Add(const Range& range, const std::wstring& text) const {
    Call(L"Add", range, text);
}

Range Cell::Range() const {
    return Get<word::Range>(L"Range");
}

Range Range::GoToField(Direction direction, const std::wstring& keyword) const {
    constexpr int kGoToField = 7;
    return Call<Range>(L"GoTo", kGoToField, direction, 1, keyword);
}

Document Range::Document() const {
    return Get<word::Document>(L"Document");
}

}  // namespace qv::word
