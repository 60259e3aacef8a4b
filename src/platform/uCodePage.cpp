#include "platform/uCodePage.h"

#include "platform/uWin32.h"

namespace qv {

std::string Encode(std::wstring_view text, unsigned codePage) {
    // Windows refuses the flag for UTF-8, which may also be what CP_ACP stands for.
    const DWORD flags = (codePage == CP_ACP ? GetACP() : codePage) == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const auto convert = [&](char* bytes, int room) {
        return WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), bytes, room, nullptr,
                                   nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string bytes(size, '\0');
    convert(bytes.data(), size);
    return bytes;
}

std::wstring Decode(std::string_view bytes, unsigned codePage) {
    const auto convert = [&](wchar_t* text, int room) {
        return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text, room);
    };
    const int size = convert(nullptr, 0);
    std::wstring text(size, L'\0');
    convert(text.data(), size);
    return text;
}

bool CanEncode(std::wstring_view text, unsigned codePage) {
    return Decode(Encode(text, codePage), codePage) == text;
}

}  // namespace qv
