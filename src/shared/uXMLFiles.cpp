// XML documents as files.
#include <algorithm>

#include "platform/uCodePage.h"
#include "platform/uError.h"
#include "platform/uFiles.h"
#include "platform/uText.h"
#include "shared/uXMLUtils.h"

namespace qv {
namespace {

std::string Declaration(const std::string& encoding) {
    return R"(<?xml version="1.0" encoding=")" + encoding + "\"?>\r\n";
}

bool FitsWindows1251(std::wstring_view text) {
    // A quick pass for ASCII and the letters from А to я. Ё and ё lie outside that range, so a
    // text with them goes to CanEncode.
    const auto isCommon = [](wchar_t c) { return c < 0x80 || (c >= L'А' && c <= L'я'); };
    return std::ranges::all_of(text, isCommon) || CanEncode(text, kWindows1251);
}

// Character references mean nothing in names and in CDATA.
class LiteralTextCheck : public pugi::xml_tree_walker {
    bool for_each(XmlNode& node) override {
        // One failure ends the walk, and the file is saved as UTF-8. Attribute values and text are
        // not tested, as a reference can replace what does not fit there.
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!FitsWindows1251(attribute.name())) {
                return false;
            }
        }
        return FitsWindows1251(node.type() == pugi::node_cdata ? node.value() : node.name());
    }
};

std::wstring WithCharacterReferences(std::wstring_view markup) {
    std::wstring result;
    result.reserve(markup.size());
    for (std::size_t at = 0; at < markup.size(); ++at) {
        if (FitsWindows1251(markup.substr(at, 1))) {
            result += markup[at];
            continue;
        }
        unsigned code = markup[at];
        // A surrogate pair makes one reference: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600, written as the number 128512. The low half is consumed here.
        if (IS_HIGH_SURROGATE(code) && at + 1 < markup.size() && IS_LOW_SURROGATE(markup[at + 1])) {
            code = 0x10000 + ((code - HIGH_SURROGATE_START) << 10) + (markup[++at] - LOW_SURROGATE_START);
        }
        result += L"&#" + std::to_wstring(code) + L';';
    }
    return result;
}

unsigned DeclaredCodePage(std::string_view bytes) {
    // The declaration must stand at the very start; without one, or with another encoding name,
    // the text counts as UTF-8. Windows-1251 can decode the declaration because ASCII reads the
    // same in it.
    const std::string_view declaration = bytes.starts_with("<?xml") ? bytes.substr(0, bytes.find('>')) : "";
    return Contains(ToLower(Decode(declaration, kWindows1251)), L"windows-1251") ? kWindows1251 : CP_UTF8;
}

std::wstring ReadTextFile(const std::wstring& path) {
    const std::string bytes = ReadFileBytes(path);
    return Decode(bytes, DeclaredCodePage(bytes));
}

}  // namespace

XmlDocument LoadXMLFile(const std::wstring& path) {
    // Malformed text gives a null document, as ParseXML does.
    return ParseXML(ReadTextFile(path));
}

void SaveXMLFile(XmlNode document, const std::wstring& path) {
    // The root element alone is written, under a fresh declaration; what stands beside it in the
    // document is dropped.
    const XmlNode root = document.find_child([](XmlNode node) { return node.type() == pugi::node_element; });
    if (LiteralTextCheck check; document.traverse(check)) {
        const std::wstring markup = WithCharacterReferences(XMLText(root));
        WriteFileBytes(path, Declaration("windows-1251") + Encode(markup, kWindows1251));
    } else {
        WriteFileBytes(path, Declaration("utf-8") + Encode(XMLText(root), CP_UTF8));
    }
}

}  // namespace qv
