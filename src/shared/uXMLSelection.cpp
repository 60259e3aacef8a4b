// Selection expressions.
#include <algorithm>

#include "platform/uError.h"
#include "shared/uXMLUtils.h"

namespace qv {
namespace {

// Takes a double-quoted literal off the front of the path and gives its value.
std::wstring TakeEscapedLiteral(std::wstring_view& path) {
    std::wstring value;
    for (std::size_t at = 1; at < path.size(); ++at) {
        if (path[at] == L'"') {
            path.remove_prefix(at + 1);
            return value;
        }
        value += path[at] == L'\\' && at + 1 < path.size() ? path[++at] : path[at];
    }
    throw Error(L"Unterminated literal in a selection expression", E_INVALIDARG);
}

// XPath has no escapes, so each literal becomes a variable.
pugi::xpath_node_set Evaluate(XmlNode from, std::wstring_view path) {
    pugi::xpath_variable_set literals;
    std::wstring expression;
    for (int count = 0; !path.empty();) {
        if (path.front() == L'"') {
            const std::wstring name = L"literal" + std::to_wstring(++count);
            literals.set(name.c_str(), TakeEscapedLiteral(path).c_str());
            expression += L'$' + name + L' ';
        } else {
            // A single-quoted literal goes through whole: a double quote means nothing inside it.
            const std::size_t last = path.front() == L'\'' ? std::min(path.find(L'\'', 1), path.size() - 1) : 0;
            expression += path.substr(0, last + 1);
            path.remove_prefix(last + 1);
        }
    }
    pugi::xpath_node_set nodes = from.select_nodes(expression.c_str(), &literals);
    nodes.sort();
    return nodes;
}

}  // namespace

XmlNode SelectNode(XmlNode from, std::wstring_view path) {
    const std::vector<XmlNode> nodes = SelectNodeList(from, path);
    return nodes.empty() ? XmlNode() : nodes.front();
}

std::vector<XmlNode> SelectNodeList(XmlNode from, std::wstring_view path) {
    std::vector<XmlNode> nodes;
    if (from && !path.empty()) {
        for (const pugi::xpath_node& selected : Evaluate(from, path)) {
            nodes.push_back(selected.node());
        }
    }
    return nodes;
}

}  // namespace qv
