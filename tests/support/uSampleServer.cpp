/*
 * Connects providers to the sample server, stores its address as the user's connection, and makes
 * member lists with chosen members checked. All three take the address from the running server.
 */
#include "support/uSampleServer.h"

#include <set>

#include "shared/uMemberList.h"
#include "shared/uQVAddinRegUtils.h"
#include "standins/server/uDocuments.h"

namespace qv::test {

Provider SampleServer::Connect() const {
    const Provider provider = Provider::Create();
    // A failed connection raises with the provider's own message, so a caller never gets an
    // unconnected provider.
    if (!provider.Connect(Login())) {
        throw Error(provider.LastError());
    }
    return provider;
}

void SampleServer::StoreConnectionSettings() const {
    WriteRegistryString(ConnectionKey, L"URL", URL());
    WriteRegistryString(ConnectionKey, L"Scheme", sample::kScheme);
    WriteRegistryString(ConnectionKey, L"Login", sample::kLogin);
    WriteRegistryBool(ConnectionKey, L"WindowsAuthentication", true);
}

std::wstring SampleServer::MemberList(const std::wstring& dimensionName, const standin::Names& checked) {
    const standin::Dimension& dimension = Data().FindDimension(dimensionName);
    const XmlDocument list = ParseXML(standin::MemberListDocument(dimension, {}, dimension.properties));
    SetNodeAttribute(list->document_element(), L"URL", URL());
    SetNodeAttribute(list->document_element(), L"scheme", sample::kScheme);

    std::set<std::wstring> unmet(checked.begin(), checked.end());
    ForEachMember(GetMembersNode(NodeOf(list)), [&](XmlNode member) {
        // Erasing gives 1 for the first member of a wanted name and 0 afterwards, so a second
        // member of that name stays unchecked. Names left at the end were not found, and raise.
        SetNodeAttributeBool(member, L"checked", unmet.erase(GetNodeAttribute(member, L"name")) > 0);
    });
    if (!unmet.empty()) {
        throw Error(L"No such member: " + *unmet.begin());
    }
    return XMLText(NodeOf(list));
}

}  // namespace qv::test
