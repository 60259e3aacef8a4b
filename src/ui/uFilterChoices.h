// The filters that the indicator editor offers, and what the user has made of them. Only Save changes the model.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "model/uSheetObjectModel.h"

namespace qv {

// A hierarchy that can become a filter.
struct TDimData {
    // The fetched list or, when that could not be had, the selection as it was stored.
    XmlNode Selection() const { return NodeOf(document ? document : stored); }

    const TDimension* dimension = nullptr;
    const THierarchy* hierarchy = nullptr;
    std::wstring cubeName{};  // empty for a parameter, which belongs to no cube
    bool ticked = false;
    XmlDocument stored{};
    // The server's whole list with the stored selection laid over it; null until it has been fetched.
    XmlDocument document{};
};

struct TParamData : TDimData {
    std::wstring Hint() const;

    std::wstring name{};
    std::wstring comment{};
    std::wstring dimensionText{};  // "dimension.hierarchy"
    int id = kNoTaskId;
    bool allowMultiSelect = false;
    bool isInherited = false;
};

class FilterChoices {
public:
    explicit FilterChoices(TSheetInterface& model) : model_(model) {}

    // Unticks every hierarchy, and lists the task's or else the document's parameters that fit the cube.
    void SetCube(const TCube& cube);
    // Ticks what the indicator filters by, and gives the names of the filters whose hierarchy the cube lacks: Save
    // drops those. Fetches nothing.
    [[nodiscard]] std::vector<std::wstring> Load(const TSheetSingleCell& cell);

    // The record of one of the cube's hierarchies, which is made on first use. Its address holds.
    TDimData& Hierarchy(const TDimension& dimension, const THierarchy& hierarchy);
    std::list<TDimData>& Hierarchies() { return hierarchies_; }
    std::list<TParamData>& Params() { return params_; }

    // Asks the server for the record's list. Gives the error's text when that failed.
    std::optional<std::wstring> Fetch(TDimData& data) const;

    // Replaces the indicator's filters, and gives the task the selections of its parameters.
    void Save(TSheetSingleCell& cell);

private:
    TParamData* Offer(TParamData data);
    TParamData* Offer(const TParam& param);
    TParamData* FindParam(const std::wstring& name);
    TDimData* ChoiceFor(const TSheetFilter& filter);
    void SaveParam(TSheetSingleCell& cell, TParamData& data, const TaskParams& writableTask) const;

    TSheetInterface& model_;
    const TCube* cube_ = nullptr;
    std::list<TDimData> hierarchies_;
    std::list<TParamData> params_;
};

}  // namespace qv
