// The member properties of a dimension element: which of them the user wants to see, and with which mask.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/uXMLCatalog.h"

namespace qv {

struct TSheetMPElement {
    std::wstring name;
    std::wstring mask;
    bool checked = false;
};

class TSheetMPCollection : public std::vector<TSheetMPElement> {
public:
    TSheetMPElement* FindByName(std::wstring_view name);
    std::vector<std::wstring> GetCheckedNames() const;
    int GetCheckedCount() const;

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

    // Takes the hierarchy's present properties. The masks and check marks of those that remain are kept.
    void RefreshFromCatalog(const THierarchy& hierarchy);
};

}  // namespace qv
