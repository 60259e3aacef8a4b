#include "platform/uFiles.h"

#include <memory>

#include "platform/uError.h"
#include "platform/uGuard.h"

namespace qv {
namespace {

struct CloseFile {
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using File = std::unique_ptr<void, CloseFile>;

File OpenPath(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    return File(file);
}

void WriteAll(const File& file, std::string_view bytes) {
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        ThrowLastError();
    }
}

}  // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string ReadFileBytes(const std::wstring& path) {
    const File file = OpenPath(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) {
        ThrowLastError();
    }
    Check(size.HighPart == 0 ? S_OK : E_OUTOFMEMORY);

    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) {
        ThrowLastError();
    }
    bytes.resize(read);
    return bytes;
}

void WriteFileBytes(const std::wstring& path, std::string_view bytes) {
    // The draft's name is short, so that it fits wherever the file's own name does.
    const std::wstring folder = path.substr(0, path.find_last_of(L"\\/") + 1);
    const std::wstring draft = folder + std::to_wstring(GetCurrentThreadId()) + L".tmp";
    const Finally cleanUp([&] { DeleteFileW(draft.c_str()); });
    WriteAll(OpenPath(draft, GENERIC_WRITE, CREATE_ALWAYS), bytes);
    if (!MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ThrowLastError();
    }
}

void AppendFileBytes(const std::wstring& path, std::string_view bytes) {
    WriteAll(OpenPath(path, FILE_APPEND_DATA, OPEN_ALWAYS), bytes);
}

}  // namespace qv
