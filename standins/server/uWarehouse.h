// The data behind the sample server: dimensions, and cubes with their fact tables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::standin {

using Names = std::vector<std::wstring>;

struct Member {
    std::wstring name{};  // unique within its dimension
    int key = 0;
    std::map<std::wstring, std::wstring> properties{};
    std::vector<Member> children{};
};

// A dimension with its one hierarchy, whose name may be empty.
struct Dimension {
    std::wstring name{};
    std::wstring hierarchy{};
    Names levels{};
    Names properties{};
    std::wstring processingDate = L"01.02.2008 10:20:30";
    Member all{.name = L"All"};  // the parent of the top level; no list shows it
    int lastKey = 0;

    std::wstring MdxName() const;
    std::wstring UniqueName(const std::wstring& member) const;

    // Null when there is no such member.
    Member* Find(const std::wstring& member);
    // The reference lasts until the parent gets another child.
    Member& Add(Member& parent, const std::wstring& member, std::map<std::wstring, std::wstring> values = {});
    void Remove(const std::wstring& member);
};

struct Measure {
    std::wstring name{};
    std::wstring format = L"Currency";
    std::wstring type = L"1";
    // A ratio has no facts: it is the sum of one measure over the sum of another.
    std::wstring numerator{};
    std::wstring denominator{};
};

struct Fact {
    std::vector<int> keys;                      // a leaf for each dimension of the cube
    std::vector<std::optional<double>> values;  // one for each measure
};

struct Cube {
    std::wstring name{};
    Names dimensions{};
    std::vector<Measure> measures{};
    std::vector<Fact> facts{};
};

// The members to add up, by the name of their dimension. A dimension that is left out is taken whole.
using Slice = std::map<std::wstring, Names>;

// A name that is not there raises.
struct Warehouse {
    std::wstring date = L"01.02.2008 10:20:30";
    std::vector<Dimension> dimensions{};
    std::vector<Cube> cubes{};

    Dimension& FindDimension(const std::wstring& name);
    Cube& FindCube(const std::wstring& name);

    // Nothing for a cell without facts.
    std::optional<double> Figure(const std::wstring& cube, const std::wstring& measure, const Slice& slice = {});
    // Replaces the facts of a cell, so that its figure is this one.
    void SetFigure(const std::wstring& cube, const std::wstring& measure, const Slice& slice,
                   std::optional<double> figure);

    // Joins the dimension to the cube, whose facts all go to its first leaf.
    void AddDimension(Dimension dimension, const std::wstring& cube);
    // Makes the metadata and the dimension a year newer, which is how clients learn that it was edited.
    void Reprocess(const std::wstring& dimension);
};

// Levels "Уровень 1", ...; each member of level i has fanOuts[i + 1] children, named "Элемент 1", "Элемент 1.1", ...
Dimension GenerateDimension(const std::wstring& name, const std::vector<int>& fanOuts);

}  // namespace qv::standin
