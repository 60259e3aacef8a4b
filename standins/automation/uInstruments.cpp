#include "standins/automation/uInstruments.h"

#include <cstdlib>

#include "platform/uCodePage.h"
#include "platform/uError.h"
#include "platform/uText.h"

namespace qv::standin {
namespace {

// Several programs write to one trace at once, some of them in other Wine prefixes. Under Wine their appends overwrite
// each other unless they take turns, and only a lock on the file itself is seen across prefixes.
class TraceFile {
public:
    TraceFile() {
        if (const wchar_t* path = _wgetenv(L"OFFICE_CALL_TRACE")) {
            file_ = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        }
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile() {
        if (IsOpen()) {
            CloseHandle(file_);
        }
    }

    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }

    // A lock that another prefix holds makes the wait fail at once, so it is tried until it is had.
    void Append(const std::string& line) const {
        const bool locked = [&] {
            while (!LockFile(file_, 0, 0, MAXDWORD, MAXDWORD)) {
                if (GetLastError() != ERROR_LOCK_VIOLATION) {
                    return false;
                }
                Sleep(1);
            }
            return true;
        }();
        DWORD written = 0;
        SetFilePointer(file_, 0, nullptr, FILE_END);
        WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        if (locked) {
            UnlockFile(file_, 0, 0, MAXDWORD, MAXDWORD);
        }
    }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

void Instruments::CountCall(std::wstring_view className, std::wstring_view member) {
    const auto fullName = [&] { return std::wstring(className).append(L".").append(member); };
    if (++calls == failingCall || (!failingMember.empty() && failingMember == fullName())) {
        Raise(4198, L"Ошибка команды (" + fullName() + L")");
    }
}

Instruments& TheInstruments() {
    static Instruments instruments;
    return instruments;
}

void TraceCall(std::wstring_view className, std::wstring_view member, std::wstring_view use, unsigned positional,
               const std::vector<std::wstring>& named) {
    static const TraceFile trace;
    if (trace.IsOpen()) {
        const std::wstring line = Join({std::wstring(className), std::wstring(member), std::wstring(use),
                                        std::to_wstring(positional), Join(named, L",")},
                                       L"\t");
        trace.Append(Encode(line, CP_UTF8) + '\n');
    }
}

void Raise(int number, const std::wstring& description) {
    throw Error(description, MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number));
}

}  // namespace qv::standin
