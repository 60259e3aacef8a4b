/*
 * Keeps the possible filters of an indicator in two lists, one of hierarchies and one of
 * parameters, and carries selections between the model, the server and these records. SetCube must
 * come first, as the lookups read cube_. Load then ticks the records that match the indicator's
 * filters, Fetch gets a record's full member list, and Save rebuilds the filters from the ticked
 * records. The lists are linked lists, so adding records does not move earlier ones, but SetCube
 * discards the parameter records.
 */
#include "ui/uFilterChoices.h"

#include <algorithm>

#include "shared/uQVAddinXMLUtils.h"

namespace qv {
namespace {

// The name of a dimension may hold points itself, so each is tried as the one that stands before the hierarchy's.
void Resolve(TParamData& data, const TXMLCatalog& catalog) {
    // For "A.B.C" the tries are dimension "A" with "B.C", then "A.B" with "C", then "A.B.C" with
    // an empty hierarchy name. The first pair found in the catalog wins; if none is, hierarchy
    // stays null and Offer rejects the record.
    const std::wstring& text = data.dimensionText;
    for (std::size_t end = 0; data.hierarchy == nullptr && end < text.size();) {
        // When no further point is found, the minimum turns npos into the text's length, which
        // makes the last try and ends the loop.
        end = std::min(text.find(L'.', end + 1), text.size());
        data.dimension = catalog.SharedDimensions().FindDimension(text.substr(0, end), catalog.GetDefaultProviderId());
        if (data.dimension != nullptr) {
            // The inner minimum keeps substr within range when end is already the text's length.
            data.hierarchy = data.dimension->GetHierarchy(text.substr(std::min(end + 1, text.size())));
        }
    }
}

// Every list is stored with its influences, or the next refresh would bring the earlier ones back.
void PrepareToStore(const TDimData& data, bool dropExcludedLevels) {
    // Works in place on the fetched document, so Selection() afterwards returns the prepared list.
    // A record that was never fetched keeps its stored selection for saving.
    const XmlNode list = NodeOf(data.document);
    UpdateCheckedFlags(list);
    StoreInfluences(list);
    // Parameters are prepared with this flag and plain hierarchies without it.
    if (dropExcludedLevels) {
        ApplyLevelStates(list);
    }
    PackSelection(list, true);
}

// Sets only the filter's identity; the caller still has to give it members. The record must have
// its dimension and hierarchy resolved.
TSheetFilter& AddFilter(TSheetSingleCell& cell, const TDimData& data) {
    TSheetFilter& filter = cell.filters.Add();
    filter.providerId = cell.providerId;
    filter.dimensionName = data.dimension->name;
    filter.hierarchyName = data.hierarchy->name;
    return filter;
}

}  // namespace

std::wstring TParamData::Hint() const {
    return L"Наименование: " + name + L";\nИзмерение: " + dimensionText + L";\nОт родительской задачи: " +
           (isInherited ? L"да" : L"нет") + L";\nМножественный выбор: " +
           (allowMultiSelect ? L"разрешен" : L"запрещен") + L";\nКомментарий: " +
           (comment.empty() ? L"отсутствует" : comment) + L".";
}

void FilterChoices::SetCube(const TCube& cube) {
    cube_ = &cube;
    for (TDimData& data : hierarchies_) {
        data.ticked = false;
    }
    // Ends the life of the earlier parameter records, so pointers to them must not be kept across
    // a change of cube.
    params_.clear();
    // With a task context the task's parameters are offered instead of the document's own.
    if (!model_.taskContext) {
        for (const TParam& param : model_.GetParams()) {
            Offer(param);
        }
        return;
    }
    for (const TaskParam& item : model_.GetTaskParams().Items()) {
        Offer(TParamData{{.stored = ParseXML(item.Values())},
                         item.Name(),
                         item.Comment(),
                         item.Dimension(),
                         item.Id(),
                         item.AllowMultiSelect(),
                         item.IsInherited()});
    }
}

TParamData* FilterChoices::Offer(TParamData data) {
    Resolve(data, *model_.catalog);
    // A non-null hierarchy implies a non-null dimension, so the test must stand first to guard the
    // dereferences after it.
    const bool fits = data.hierarchy != nullptr && cube_->HasHierarchy(data.dimension->name, data.hierarchy->name);
    return fits ? &params_.emplace_back(std::move(data)) : nullptr;
}

TParamData* FilterChoices::Offer(const TParam& param) {
    // A parameter already listed is reused, so one that came from the task keeps the task's values
    // and no name is listed twice through this path.
    if (TParamData* const listed = FindParam(param.name)) {
        return listed;
    }
    return Offer(TParamData{{.stored = CopyXMLDocument(param.GetMembers())},
                            param.name,
                            param.comment,
                            param.GetDimensionName(),
                            param.id,
                            param.multiSelect,
                            param.isInherited});
}

TParamData* FilterChoices::FindParam(const std::wstring& name) {
    const auto found = std::ranges::find(params_, name, &TParamData::name);
    return found != params_.end() ? &*found : nullptr;
}

std::vector<std::wstring> FilterChoices::Load(const TSheetSingleCell& cell) {
    std::vector<std::wstring> lost;
    for (const TSheetFilter& filter : cell.filters) {
        TDimData* const data = ChoiceFor(filter);
        if (data == nullptr) {
            lost.push_back(filter.GetDisplayName());
            continue;
        }
        data->ticked = true;
        // A selection already in the record wins over the filter's: that of the parameter, or that
        // of a hierarchy loaded earlier.
        if (!data->stored) {
            data->stored = CopyXMLDocument(filter.GetMembers());
        }
    }
    return lost;
}

// Tries the filter's parameter first and the cube's own hierarchy second. A null result makes Load
// report the filter as lost.
TDimData* FilterChoices::ChoiceFor(const TSheetFilter& filter) {
    // A parameter that a read-only task lacks is listed too: the filter must not get lost for that.
    TParamData* const param = filter.IsParamBound() ? Offer(*filter.GetParam()) : nullptr;
    // The task may have a parameter of that name on another hierarchy, which would select other members.
    if (param != nullptr && param->dimension->name == filter.dimensionName &&
        (filter.hierarchyName.empty() || param->hierarchy->name == filter.hierarchyName)) {
        return param;
    }
    const TDimension* const dimension = cube_->dimensions.FindByName(filter.dimensionName);
    if (dimension == nullptr) {
        return nullptr;
    }
    // An exact match by name is preferred; GetHierarchy is asked only when there is none.
    const THierarchy* hierarchy = dimension->hierarchies.FindByName(filter.hierarchyName);
    hierarchy = hierarchy != nullptr ? hierarchy : dimension->GetHierarchy(filter.hierarchyName);
    return hierarchy != nullptr ? &Hierarchy(*dimension, *hierarchy) : nullptr;
}

// Returns the existing record, with its tick and selection, or appends an unticked one for the
// current cube.
TDimData& FilterChoices::Hierarchy(const TDimension& dimension, const THierarchy& hierarchy) {
    // By name, so that the marks are still there when the user turns to another cube with the same hierarchy.
    const auto found = std::ranges::find_if(hierarchies_, [&](const TDimData& data) {
        return data.dimension->name == dimension.name && data.hierarchy->name == hierarchy.name &&
               data.hierarchy->providerId == hierarchy.providerId;
    });
    return found != hierarchies_.end() ? *found
                                       : hierarchies_.emplace_back(TDimData{&dimension, &hierarchy, cube_->name});
}

std::optional<std::wstring> FilterChoices::Fetch(TDimData& data) const {
    XmlDocument list;
    try {
        list = ParseXML(model_.provider.GetMemberList({.providerId = data.hierarchy->providerId,
                                                       .cube = data.cubeName,
                                                       .dimension = data.dimension->name,
                                                       .hierarchy = data.hierarchy->name,
                                                       .levelNames = data.hierarchy->levels.GetLevelNames(),
                                                       .propertyNames = data.hierarchy->memberProperties.GetNames()}));
    } catch (const Error& error) {
        return error.Message();
    }
    // The request may also fail without throwing, by an unparsed reply or one that contains an
    // Exception node; the text then comes from the provider.
    if (!list || SelectNode(NodeOf(list), L"//Exception")) {
        return model_.provider.LastError();
    }
    // A stored selection is laid over the new list. A record with neither a stored selection nor a
    // tick keeps the marks as the server sent them.
    if (data.stored) {
        TransferSelection(NodeOf(data.stored), NodeOf(list));
    } else if (data.ticked) {
        // A filter that has lost its selection must not pass for one that selects everything.
        ResetSelection(NodeOf(list));
    }
    // Assigned only after success, so a failed request leaves any earlier document in place.
    data.document = std::move(list);
    return std::nullopt;
}

void FilterChoices::Save(TSheetSingleCell& cell) {
    cell.filters.Clear();
    for (const TDimData& data : hierarchies_) {
        if (data.ticked) {
            PrepareToStore(data, false);
            AddFilter(cell, data).SetMembers(data.Selection());
        }
    }

    TaskParams task = model_.GetTaskParams();
    // The warning stops neither the filters nor the sheet's parameters from being saved; only the
    // task is left out.
    if (task && task.IsReadOnly()) {
        ShowWarning(
            L"Лист принадлежит задаче и открыт в режиме \"только для чтения\".\n"
            L"Любые возможные изменения коллекции параметров не будут сохранены");
        // An empty object makes the task lookup in SaveParam yield nothing.
        task = {};
    }
    for (TParamData& data : params_) {
        if (data.ticked) {
            SaveParam(cell, data, task);
        }
    }
}

void FilterChoices::SaveParam(TSheetSingleCell& cell, TParamData& data, const TaskParams& writableTask) const {
    // Passes true, so the level states are applied to the list before it is stored.
    PrepareToStore(data, true);
    TSheetFilter& filter = AddFilter(cell, data);
    TParam& param = model_.GetParams().AddDimensionParam(filter, data.name);
    filter.SetMembers(data.Selection());
    param.comment = data.comment;
    param.multiSelect = data.allowMultiSelect;
    // Carries the task's id over to the sheet's parameter, along with the inherited flag below.
    param.id = data.id;
    param.isInherited = data.isInherited;

    // The task is written only for a fetched list. Without one the record holds just the selection
    // it was given, so there is nothing new to send.
    const TaskParam item = writableTask && data.document ? writableTask.ItemByName(data.name) : TaskParam();
    // Values of an inherited parameter are not changed from here.
    if (item && !item.IsInherited()) {
        item.SetValues(XMLText(data.Selection()));
    }
}

}  // namespace qv
