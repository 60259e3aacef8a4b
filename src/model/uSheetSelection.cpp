// The selection of a dimension element: how it is loaded, shared, stored and laid over a fresh member list.
#include <unordered_set>

#include "model/uSelectionRenewal.h"
#include "model/uSheetObjectModel.h"
#include "model/uSheetPass.h"
#include "platform/uGuard.h"
#include "platform/uText.h"

namespace qv {
namespace {

constexpr OperationStyle kDimensionOperation{.flagB = true, .kind = kRefreshOperation.kind};
constexpr std::size_t kMostNamesInWarning = 10;

// Null for any text but a member list, so that an error or a broken answer never takes the place of a selection.
XmlDocument ParseMemberList(const std::wstring& text) {
    XmlDocument list = ParseXML(text);
    return GetMembersNode(NodeOf(list)) ? std::move(list) : nullptr;
}

std::wstring RefreshFailureText(const TSheetDimension& element) {
    return L"Не удалось обновить измерение " + element.GetDisplayName() + L";";
}

MemberListStamp StampOf(XmlNode list) {
    const XmlNode root = list.child(L"function_result");
    return {GetNodeAttribute(root, L"URL"), GetNodeAttribute(root.child(L"Dimension"), L"processing_date")};
}

// The provider tells a list of another server by its address only. Nor can the document's own server be relied on: it
// is saved whether or not the lists could be renewed.
bool IsOfOtherScheme(XmlNode list, const Provider& provider) {
    const std::wstring scheme = GetNodeAttribute(list.child(L"function_result"), L"scheme");
    return !scheme.empty() && scheme != provider.Scheme();
}

// Without a stamp the list is wanted whatever the age of the stored one.
MemberListAnswer AskProvider(const TSheetDimension& element, const std::optional<MemberListStamp>& stamp) {
    const TSheetInterface& sheet = element.GetSheet();
    const Provider& provider = sheet.provider;
    const ProcessOperation operation(sheet, L"Обновление измерения " + element.GetDisplayName(), kDimensionOperation);
    const MemberRequest request{.providerId = element.providerId,
                                .dimension = element.dimensionName,
                                .hierarchy = element.hierarchyName,
                                .propertyNames = element.GetMemberPropertyNames()};
    // A call that raises counts as an answer that is no list.
    const auto text = ValueOr(
        [&] { return stamp ? provider.UpdateMemberList(request, *stamp) : provider.GetMemberList(request); }, L"");
    if (const std::wstring warning = provider.LastWarning(); !warning.empty()) {
        sheet.PostToProcessForm(warning, MessageKind::Warning);
    }
    if (!text) {
        return {.isCurrent = true};
    }
    const std::wstring error = provider.LastError();
    XmlDocument list = error.empty() ? ParseMemberList(*text) : nullptr;
    if (!list) {
        sheet.PostToProcessForm(error.empty() ? RefreshFailureText(element) : error, MessageKind::Warning);
    }
    return {.freshList = std::move(list)};
}

// The figure is now a sum over fewer members, and nothing in the document's text shows that.
void WarnOfLostMembers(const TSheetDimension& element, std::vector<std::wstring> names) {
    if (names.empty()) {
        return;
    }
    if (names.size() > kMostNamesInWarning) {
        names.resize(kMostNamesInWarning);
        names.emplace_back(L"...");
    }
    const std::wstring text = L"Выбранные элементы не найдены в измерении " + element.GetDisplayName() +
                              L" и больше не учитываются: " + Join(names, L", ") + L";";
    if (element.GetSheet().JoinPass()->warnings.insert(text).second) {
        element.GetSheet().PostToProcessForm(text, MessageKind::Warning);
    }
}

// Takes away everything that would stand in for the checked members, now or when the list is next refreshed.
void ClearSelection(XmlNode list) {
    ResetSelection(list);
    ForEachMember(GetMembersNode(list), [](XmlNode member) {
        for (const wchar_t* flag : {L"defaultvalue", L"allchildrenchecked", L"alldescendantschecked"}) {
            member.remove_attribute(flag);
        }
    });
    ClearInfluences(list);
    for (const XmlNode level : GetLevelsNode(list).children(L"Level")) {
        if (GetNodeAttributeInt(level, L"levelstate") == static_cast<int>(LevelState::AllMembers)) {
            SetNodeAttributeInt(level, L"levelstate", static_cast<int>(LevelState::Included));
        }
    }
}

}  // namespace

std::wstring TSheetDimension::GetMembersVarName() const {
    return IsParamBound() ? L"p" + std::to_wstring(param_->pid) : Id();
}

const TSheetDimension::SharedList& TSheetDimension::LoadSelection() const {
    if (selection_) {
        return selection_;
    }
    if (IsParamBound() && !IsAxisElement()) {
        for (const TSheetDimension* other : param_->GetElements()) {
            if (other->selection_ && !other->IsAxisElement()) {
                return selection_ = other->selection_;
            }
        }
    }
    // What cannot be read is not held, and so is never stored over the host's text.
    if (XmlDocument list = GetSheet().LoadXml(GetMembersVarName()); list && list->document_element()) {
        selection_ = std::move(list);
    }
    return selection_;
}

XmlNode TSheetDimension::GetMembers() const {
    return LoadSelection() ? selection_->root() : XmlNode();
}

void TSheetDimension::SetMembers(XmlNode list) {
    if (list) {
        Distribute(CopyXMLDocument(list));
    }
}

void TSheetDimension::Distribute(const SharedList& list) {
    if (!IsParamBound()) {
        Take(list);
        return;
    }
    // A stored document may have one name under two pids, or one pid under two names.
    for (const TParam& param : GetSheet().GetParams()) {
        if ((param.name == param_->name || param.pid == param_->pid) &&
            (&param == param_ || IsOnHierarchyOf(param.GetDimension()))) {
            for (TSheetDimension* element : param.GetElements()) {
                element->Take(list);
            }
        }
    }
}

void TSheetDimension::Take(const SharedList& list) {
    if (IsAxisElement()) {
        selection_ = CopyXMLDocument(*list);
        ApplyLevelStates(*selection_);
    } else {
        selection_ = list;
    }
}

void TSheetDimension::StoreData() const {
    const XmlNode list = GetMembers();
    if (list && GetSheet().JoinPass()->stored.insert(GetMembersVarName()).second) {
        GetSheet().StoreXml(list, GetMembersVarName());
    }
}

int TSheetDimension::CountCheckedMembers() const {
    int count = 0;
    ForEachMember(GetMembers(), [&](XmlNode member) { count += IsChecked(member); });
    return count;
}

Variant TSheetDimension::GetCheckedMembers() const {
    std::vector<Variant> pairs;
    ForEachMember(GetMembersNode(GetMembers()), [&](XmlNode member) {
        if (IsChecked(member)) {
            pairs.push_back(
                Variant::ArrayOfTexts({GetNodeAttribute(member, L"unique_name"), GetNodeAttribute(member, L"name")}));
        }
    });
    return pairs.empty() ? Variant::Null() : Variant::ArrayOf(pairs);
}

void TSheetDimension::SetCheckedMembers(const Variant& uniqueNames) {
    if (uniqueNames.Type() == VT_NULL) {
        return;
    }
    std::unordered_set<std::wstring> wanted;
    for (const Variant& name : uniqueNames.AsArray()) {
        wanted.insert(name.AsText());
    }
    const bool hasAllMembers = Refresh(true);

    const SharedList list = CopyXMLDocument(GetMembers());
    const XmlNode root = list ? list->root() : XmlNode();
    ClearSelection(root);
    ForEachMember(GetMembersNode(root), [&](XmlNode member) {
        if (wanted.erase(GetNodeAttribute(member, L"unique_name")) != 0) {
            SetNodeAttributeBool(member, L"checked", true);
        }
    });
    // A stored list holds little but the old selection: a name that it lacks may well be a member.
    if (!hasAllMembers && !wanted.empty()) {
        throw Error(RefreshFailureText(*this));
    }
    // In a packed list a member would seem to have all of its children checked.
    if (hasAllMembers) {
        UpdateCheckedFlags(root);
    }
    if (list) {
        Distribute(list);
    }
}

bool TSheetDimension::Refresh(bool full) {
    TSheetInterface& sheet = GetSheet();
    const auto pass = sheet.JoinPass();
    std::optional<bool>& isConnected = pass->isConnected;
    if (!isConnected.has_value()) {
        isConnected = sheet.CheckProviderConnected();
    }
    if (isConnected == false) {
        return false;
    }

    const auto [result, isFirst] = pass->refreshResults.try_emplace(GetMembersVarName(), false);
    if (IsParamBound() && sheet.taskContext) {
        if (isFirst) {
            Attempt([&] { TakeTaskSelection(); });
        }
        UpdateLevels();
    }
    if (isFirst) {
        result->second = RenewMembers(full);
    }
    return result->second;
}

void TSheetDimension::TakeTaskSelection() {
    // A task parameter that only has the same name holds members of another dimension.
    const auto [state, item] = param_->CheckInTask();
    if (state == TaskParamState::FoundById || state == TaskParamState::FoundByName) {
        if (const SharedList list = ParseMemberList(item.Values())) {
            Distribute(list);
        }
    }
}

bool TSheetDimension::RenewMembers(bool full) {
    const XmlNode saved = GetMembers();
    if (!saved) {
        return false;
    }
    TSheetInterface& sheet = GetSheet();
    const auto pass = sheet.JoinPass();
    const auto stamp = full || IsOfOtherScheme(saved, sheet.provider) ? std::nullopt : std::optional(StampOf(saved));
    std::vector<std::wstring> request{providerId, dimensionName, hierarchyName};
    if (stamp) {
        request.insert(request.end(), {stamp->url, stamp->processingDate});
    }
    const auto [entry, isNew] = pass->answers.try_emplace(std::move(request));
    MemberListAnswer& answer = entry->second;
    if (isNew) {
        answer = AskProvider(*this, stamp);
    }
    if (!answer.freshList) {
        return answer.isCurrent;
    }

    const SharedList fresh = CopyXMLDocument(*answer.freshList);
    RenewSelection(saved, *fresh, [&](int current, int total) { sheet.SetProgress(current, total); });
    WarnOfLostMembers(*this, FindLostMembers(saved, *fresh));
    Distribute(fresh);
    return true;
}

}  // namespace qv
