/*
 * Appends MDX queries to a text file, each with the time, the user, the book and the provider. The
 * constructor settles the path and the author, and an empty path switches the writing off.
 */
#include "shared/uMDXLog.h"

#include "platform/uCodePage.h"
#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uLocale.h"
#include "shared/uQVAddinRegUtils.h"
#include "shared/uSystemInfo.h"

namespace qv {

MDXLog::MDXLog() {
    Attempt([this] {
        if (IsLogEnabled()) {
            author_ = L"Компьютер: " + GetCurrentComputerName() + L"\r\nПользователь: " + GetCurrentUserName();
            // Set last, so that a failure before it leaves the path empty and logging off.
            path_ = GetLogPath() + L"MDXLog.txt";
        }
    });
}

void MDXLog::WriteMDXLog(std::wstring_view query, std::wstring_view book, std::wstring_view provider) const noexcept {
    if (path_.empty()) {
        return;
    }
    // An exception that left this noexcept method would end the program.
    Attempt([&] {
        std::wstring record = NowText() + L"\r\n" + author_;
        record.append(L"\r\nКнига: ").append(book).append(L"\r\nПровайдер: ").append(provider);
        record.append(L"\r\n \r\n").append(query).append(L"\r\n").append(51, L'-').append(L"\r\n\r\n");
        AppendFileBytes(path_, Encode(record, CP_ACP));
    });
}

}  // namespace qv
