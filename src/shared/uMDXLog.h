// The log of MDX queries.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Reads the settings and the user's names once, for all the queries of one refresh.
class MDXLog {
public:
    MDXLog();

    // Appends one record when logging is on. A failure is never reported.
    void WriteMDXLog(std::wstring_view query, std::wstring_view book, std::wstring_view provider) const noexcept;

private:
    std::wstring path_;  // empty when logging is off
    std::wstring author_;
};

}  // namespace qv
