/*
 * Keeps member trees and fact tables in memory and answers sums over them. A slice is turned into
 * weights, one number for each member key of each dimension it names, and a fact counts as often
 * as the product of the weights its keys meet. Facts refer to members by key and to dimensions by
 * position, so a fact's keys must stay in the order of the cube's dimensions. Lookups go by name
 * and raise when nothing matches, except Dimension::Find, which gives null.
 */
#include "standins/server/uWarehouse.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "platform/uError.h"
#include "platform/uText.h"

namespace qv::standin {
namespace {

// A closing bracket inside the name is doubled, so that "a]b" becomes "[a]]b]" and does not end
// early.
std::wstring Bracketed(const std::wstring& name) {
    return L"[" + ReplaceAll(name, L"]", L"]]") + L"]";
}

template <class Item>
Item& Named(std::vector<Item>& items, const std::wstring& name, const std::wstring& kind) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) {
        throw Error(kind + L" \"" + name + L"\" не существует");
    }
    return *found;
}

std::size_t MeasureIndex(Cube& cube, const std::wstring& name) {
    return &Named(cube.measures, name, L"Мера") - cube.measures.data();
}

Member* FindBelow(Member& top, const std::wstring& name) {
    Member* found = top.name == name ? &top : nullptr;
    for (auto child = top.children.begin(); found == nullptr && child != top.children.end(); ++child) {
        found = FindBelow(*child, name);
    }
    return found;
}

// A removed member takes its whole subtree along. The top itself is not tested, so it stays even
// when its own name is given.
void RemoveBelow(Member& top, const std::wstring& name) {
    std::erase_if(top.children, [&](const Member& child) { return child.name == name; });
    for (Member& child : top.children) {
        RemoveBelow(child, name);
    }
}

int FirstLeafKey(const Member& top) {
    return top.children.empty() ? top.key : FirstLeafKey(top.children.front());
}

// How often each member, by its key, counts in a sum.
using Weights = std::vector<int>;

// A name met here is taken out of unmet, so whatever is left after the walk is not in the
// dimension. The weight is passed down: for the set "1" and "1.1", with 1.1 and 1.2 below 1,
// member 1 gets 1, 1.1 gets 2 and 1.2 gets 1.
void Spread(const Member& member, int weight, std::unordered_map<std::wstring, int>& unmet, Weights& weights) {
    if (const auto named = unmet.extract(member.name)) {
        weight += named.mapped();
    }
    weights[member.key] = weight;
    for (const Member& child : member.children) {
        Spread(child, weight, unmet, weights);
    }
}

// As on a real server, a set that names a member and its ancestor counts that member twice.
Weights WeightsOf(const Dimension& dimension, const Names& members) {
    std::unordered_map<std::wstring, int> unmet;
    for (const std::wstring& member : members) {
        ++unmet[member];
    }
    // Keys run from 0 for the top to lastKey. The key of a removed member keeps weight 0, so its
    // facts drop out of a slice that names this dimension.
    Weights weights(dimension.lastKey + 1);
    Spread(dimension.all, 0, unmet, weights);
    if (!unmet.empty()) {
        throw Error(L"Элемент " + dimension.UniqueName(unmet.begin()->first) + L" не существует");
    }
    return weights;
}

// The facts of a cube that a slice takes.
class Cell {
public:
    Cell(Warehouse& warehouse, const Cube& cube, const Slice& slice) {
        for (const auto& [dimension, members] : slice) {
            const auto found = std::ranges::find(cube.dimensions, dimension);
            if (found == cube.dimensions.end()) {
                throw Error(L"Куб \"" + cube.name + L"\" не содержит измерение \"" + dimension + L"\"");
            }
            axes_.emplace_back(found - cube.dimensions.begin(), WeightsOf(warehouse.FindDimension(dimension), members));
        }
    }

    int WeightOf(const Fact& fact) const {
        // With no axes the product stays 1, so an empty slice takes each fact once. One weight of
        // 0 is enough to leave a fact out.
        int weight = 1;
        for (const auto& [position, weights] : axes_) {
            weight *= weights[fact.keys[position]];
        }
        return weight;
    }

private:
    std::vector<std::pair<std::size_t, Weights>> axes_;
};

void Grow(Dimension& dimension, Member& parent, const std::wstring& prefix, std::span<const int> fanOuts) {
    for (int i = 1; !fanOuts.empty() && i <= fanOuts.front(); ++i) {
        const std::wstring name = prefix + std::to_wstring(i);
        // The reference from Add stays good during the recursion, which adds only below the new
        // child; adding the next sibling may move it.
        Grow(dimension, dimension.Add(parent, name), name + L".", fanOuts.subspan(1));
    }
}

}  // namespace

std::wstring Dimension::MdxName() const {
    return Bracketed(name) + (hierarchy.empty() ? L"" : L"." + Bracketed(hierarchy));
}

std::wstring Dimension::UniqueName(const std::wstring& member) const {
    return MdxName() + L"." + Bracketed(member);
}

Member* Dimension::Find(const std::wstring& member) {
    return FindBelow(all, member);
}

Member& Dimension::Add(Member& parent, const std::wstring& member, std::map<std::wstring, std::wstring> values) {
    return parent.children.emplace_back(Member{.name = member, .key = ++lastKey, .properties = std::move(values)});
}

void Dimension::Remove(const std::wstring& member) {
    RemoveBelow(all, member);
}

Dimension& Warehouse::FindDimension(const std::wstring& name) {
    return Named(dimensions, name, L"Измерение");
}

Cube& Warehouse::FindCube(const std::wstring& name) {
    return Named(cubes, name, L"Куб");
}

std::optional<double> Warehouse::Figure(const std::wstring& cubeName, const std::wstring& measure, const Slice& slice) {
    Cube& cube = FindCube(cubeName);
    const std::size_t index = MeasureIndex(cube, measure);
    if (const Measure& ratio = cube.measures[index]; !ratio.numerator.empty()) {
        const auto numerator = Figure(cubeName, ratio.numerator, slice);
        const double denominator = Figure(cubeName, ratio.denominator, slice).value_or(0);
        return numerator && denominator != 0 ? std::optional(*numerator / denominator) : std::nullopt;
    }

    const Cell cell(*this, cube, slice);
    std::optional<double> sum;
    for (const Fact& fact : cube.facts) {
        const int weight = cell.WeightOf(fact);
        // The sum stays empty until a fact has a value, which keeps a cell without facts apart
        // from one that adds up to 0.
        if (weight > 0 && index < fact.values.size() && fact.values[index]) {
            sum = sum.value_or(0) + weight * *fact.values[index];
        }
    }
    return sum;
}

void Warehouse::SetFigure(const std::wstring& cubeName, const std::wstring& measure, const Slice& slice,
                          std::optional<double> figure) {
    Cube& cube = FindCube(cubeName);
    const std::size_t index = MeasureIndex(cube, measure);
    const Cell cell(*this, cube, slice);
    for (Fact& fact : cube.facts) {
        if (cell.WeightOf(fact) > 0 && index < fact.values.size()) {
            fact.values[index].reset();
        }
    }

    Fact fact{{}, std::vector<std::optional<double>>(cube.measures.size())};
    fact.values[index] = figure;
    for (const std::wstring& name : cube.dimensions) {
        Dimension& dimension = FindDimension(name);
        // The new fact goes to the first leaf below the first member named for the dimension, or
        // below the top if the slice leaves the dimension out.
        fact.keys.push_back(FirstLeafKey(slice.contains(name) ? *dimension.Find(slice.at(name).at(0)) : dimension.all));
    }
    cube.facts.push_back(std::move(fact));
}

void Warehouse::AddDimension(Dimension dimension, const std::wstring& cubeName) {
    Cube& cube = FindCube(cubeName);
    cube.dimensions.push_back(dimension.name);
    // Each fact needs a key at the new position, or WeightOf would read past the end of its keys.
    // This has to come before the dimension is moved from.
    for (Fact& fact : cube.facts) {
        fact.keys.push_back(FirstLeafKey(dimension.all));
    }
    dimensions.push_back(std::move(dimension));
}

void Warehouse::Reprocess(const std::wstring& dimension) {
    // The year is the four characters before the space: in "01.02.2008 10:20:30" the space is at
    // 10, so 2008 starts at 6 and becomes 2009.
    const std::size_t year = date.find(L' ') - 4;
    date.replace(year, 4, std::to_wstring(std::stoi(date.substr(year, 4)) + 1));
    FindDimension(dimension).processingDate = date;
}

Dimension GenerateDimension(const std::wstring& name, const std::vector<int>& fanOuts) {
    Dimension dimension{.name = name};
    for (std::size_t level = 1; level <= fanOuts.size(); ++level) {
        dimension.levels.push_back(L"Уровень " + std::to_wstring(level));
    }
    Grow(dimension, dimension.all, L"Элемент ", fanOuts);
    return dimension;
}

}  // namespace qv::standin
