/*
 * Builds sheets for tests and carries their model to XML and back. Saving and loading go through
 * StoreXml and LoadXml, so MemorySheet can replace the storage with a map of texts and log the
 * name of each call, while the model code stays the same. The helpers add cells and filters that
 * already have the default provider.
 */
#include "support/sheet/uTestSheet.h"

#include "shared/uAddinNames.h"

namespace qv::test {

// Saving and loading both walk this list, and its order is the order of the elements in the stored
// XML. The constants are not in it and are handled after it.
std::vector<TSheetCollection*> TestSheet::GetCollections() {
    return {&GetTotals(), &GetRows(), &GetColumns(), &GetFilters(), &GetSingleCells()};
}

void TestSheet::SaveMetadata() {
    const XmlDocument model = CreateXMLDocument();
    const XmlNode root = AppendChildElement(*model, L"metadata");
    const XmlNode innerData = AppendChildElement(root, L"innerdata");
    SetNodeAttributeInt(innerData, L"counter", counter);
    SetNodeAttributeInt(innerData, L"pidcounter", pidCounter);
    for (TSheetCollection* collection : GetCollections()) {
        collection->WriteXml(AppendChildElement(root, collection->GetXmlName().c_str()));
    }
    GetConsts().WriteXml(AppendChildElement(root, GetConsts().GetXmlName().c_str()));
    StoreXml(*model, MetadataPropertyName);
}

void TestSheet::LoadMetadata() {
    ClearElements();
    const XmlDocument model = LoadXml(MetadataPropertyName);
    // The document can be null, since MemorySheet returns null for a name that was never stored;
    // hence NodeOf instead of a dereference.
    const XmlNode root = NodeOf(model).child(L"metadata");
    counter = GetNodeAttributeInt(root.child(L"innerdata"), L"counter");
    pidCounter = GetNodeAttributeInt(root.child(L"innerdata"), L"pidcounter");
    for (TSheetCollection* collection : GetCollections()) {
        collection->ReadXml(root.child(collection->GetXmlName().c_str()));
    }
    GetConsts().ReadXml(root.child(GetConsts().GetXmlName().c_str()));
    GetSingleCells().AfterLoad();
}

TSheetSingleCell& TestSheet::AddCell(const std::wstring& name, const std::wstring& cube, const std::wstring& measure) {
    TSheetSingleCell& cell = GetSingleCells().Add();
    cell.SetTotalType(TotalType::Measure);
    cell.SetName(name);
    cell.providerId = GetDefaultProviderId();
    cell.cubeName = cube;
    cell.measureName = measure;
    return cell;
}

TSheetSingleCell& TestSheet::AddConstCell(const std::wstring& name) {
    TSheetSingleCell& cell = AddCell(name, L"", L"");
    // Replaces the Measure type that AddCell has just set; name and default provider stay.
    cell.SetTotalType(TotalType::Const);
    return cell;
}

void MemorySheet::StoreXml(XmlNode node, const std::wstring& name) {
    stores.push_back(name);
    // A second text of the same name replaces the first, but the log above keeps an entry for both
    // calls.
    items[name] = XMLText(node);
}

XmlDocument MemorySheet::LoadXml(const std::wstring& name) {
    // Logged before the search, so a name that is not found is recorded too.
    loads.push_back(name);
    const auto found = items.find(name);
    return found == items.end() ? nullptr : ParseXML(found->second);
}

TSheetFilter& AddFilter(TSheetFilterCollection& filters, const std::wstring& dimension, const std::wstring& hierarchy,
                        const std::wstring& memberList) {
    TSheetFilter& filter = filters.Add();
    filter.providerId = filters.GetSheet().GetDefaultProviderId();
    filter.dimensionName = dimension;
    filter.hierarchyName = hierarchy;
    filter.SetMembers(NodeOf(ParseXML(memberList)));
    return filter;
}

}  // namespace qv::test
