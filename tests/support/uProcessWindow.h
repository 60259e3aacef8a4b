// Reads the windows of the tools library on this thread, shown or hidden.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uWindow.h"

namespace qv::test {

struct ProcessReport {
    struct Line {
        std::wstring text;  // indented by four blanks for each operation that it lies in
        // Of an operation: "Выполняется", "Выполнено", "Не выполнено". Of a message: "Информация", "Предупреждение",
        // "Ошибка".
        std::wstring state;
    };

    // The texts of the lines in that state, not indented.
    std::vector<std::wstring> Texts(const std::wstring& state) const;
    std::vector<std::wstring> Errors() const { return Texts(L"Ошибка"); }
    std::vector<std::wstring> Warnings() const { return Texts(L"Предупреждение"); }
    std::vector<std::wstring> Infos() const { return Texts(L"Информация"); }
    // Every line as "text [state]", each ended by a line feed.
    std::wstring Text() const;

    Window window;
    std::wstring caption;
    bool isOpen = false;
    // Once the process is closed, its success text or its error text.
    std::wstring outcome;
    std::vector<Line> lines;
};

// The latest process, which can be read until the next one opens or the window's object is released. An empty report
// when there is none.
ProcessReport ReadProcessWindow();

// The text of the operation indicator; nothing when none is running.
std::optional<std::wstring> ReadOperationIndicator();

}  // namespace qv::test
