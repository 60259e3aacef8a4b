// Loading XML. pugixml accepts more than XML allows, so what it lets through is checked here.
#include <algorithm>
#include <array>
#include <cwchar>

#include "shared/uXMLUtils.h"

namespace qv {
namespace {

// Our tree walks recurse, and the host's stack is small.
constexpr int kDeepestNesting = 256;

bool IsCharacterNumber(std::wstring_view digits) {
    const bool hex = digits.starts_with(L'x');
    digits.remove_prefix(hex ? 1 : 0);
    if (digits.find_first_not_of(hex ? L"0123456789abcdefABCDEF" : L"0123456789") != std::wstring_view::npos) {
        return false;
    }
    const unsigned long code = std::wcstoul(std::wstring(digits).c_str(), nullptr, hex ? 16 : 10);
    return code > 0 && code <= 0x10FFFF;
}

// Whether the text after an ampersand begins with the rest of a reference.
bool IsReference(std::wstring_view text) {
    constexpr std::array<std::wstring_view, 5> kEntities{L"lt", L"gt", L"amp", L"apos", L"quot"};
    const std::size_t end = text.find(L';');
    if (end == std::wstring_view::npos) {
        return false;
    }
    const std::wstring_view name = text.substr(0, end);
    return name.starts_with(L'#') ? IsCharacterNumber(name.substr(1)) : std::ranges::count(kEntities, name) > 0;
}

bool AmpersandsAreReferences(std::wstring_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'&' && !IsReference(text.substr(at + 1))) {
            return false;
        }
        // In CDATA and in comments an ampersand is plain text.
        if (text[at] == L'!' && at > 0 && text[at - 1] == L'<') {
            at = std::min(text.find(text.substr(at).starts_with(L"![") ? L"]]>" : L"-->", at), text.size());
        }
    }
    return true;
}

bool HasOneRootAndNothingElse(XmlNode document) {
    XmlNode root = document.first_child();
    if (root.type() == pugi::node_declaration) {
        root = root.next_sibling();
    }
    return root.type() == pugi::node_element && !root.next_sibling();
}

class ElementCheck : public pugi::xml_tree_walker {
    bool for_each(XmlNode& node) override {
        names_.clear();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            names_.emplace_back(attribute.name());
        }
        std::ranges::sort(names_);
        return depth() < kDeepestNesting && std::ranges::adjacent_find(names_) == names_.end();
    }

    std::vector<std::wstring_view> names_;
};

}  // namespace

XmlDocument ParseXML(std::wstring_view text) {
    // The last two options keep a DTD and stray text as nodes, so that they can be refused.
    constexpr unsigned kOptions =
        pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_fragment;
    if (text.find(L'\0') != std::wstring_view::npos || !AmpersandsAreReferences(text)) {
        return nullptr;
    }
    XmlDocument document = CreateXMLDocument();
    const auto result =
        document->load_buffer(text.data(), text.size() * sizeof(wchar_t), kOptions, pugi::encoding_wchar);
    if (result.status == pugi::status_out_of_memory) {
        throw std::bad_alloc();
    }
    ElementCheck check;
    return result && HasOneRootAndNothingElse(*document) && document->traverse(check) ? std::move(document) : nullptr;
}

}  // namespace qv
