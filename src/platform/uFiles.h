// Whole files as bytes. Every failure raises with the system's text.
#pragma once

#include <string>
#include <string_view>

namespace qv {

bool FileExists(const std::wstring& path);
std::string ReadFileBytes(const std::wstring& path);

// A failure leaves the file as it was, and no reader ever sees half of it.
void WriteFileBytes(const std::wstring& path, std::string_view bytes);

// Creates the file when it is missing.
void AppendFileBytes(const std::wstring& path, std::string_view bytes);

}  // namespace qv
