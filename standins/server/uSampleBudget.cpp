/*
 * Builds the sample warehouse by fixed arithmetic, with no random numbers, so repeated calls give
 * the same figures. Three functions grow the dimension trees, and Leaves flattens each into its
 * lowest members. SampleBudget then goes through months, settlements and items, and stores facts
 * under the members' keys. The dimensions have to be complete first, since the figures are worked
 * out from those keys and from the populations kept as member properties.
 */
#include "standins/server/uSampleBudget.h"

#include <cmath>

namespace qv::standin {
namespace {

using namespace sample;

constexpr const wchar_t* kCode = L"Код";
constexpr const wchar_t* kPopulation = L"Население (чел)";

Dimension Periods() {
    const Names months{L"Январь", L"Февраль", L"Март",     L"Апрель",  L"Май",    L"Июнь",
                       L"Июль",   L"Август",  L"Сентябрь", L"Октябрь", L"Ноябрь", L"Декабрь"};
    Dimension periods{.name = kPeriod, .levels = {L"Год", L"Квартал", L"Месяц"}};
    for (const std::wstring& name : Names{L"2007", L"2008", L"2009"}) {
        // A year is filled completely before the next one is added, and so is a quarter, so no
        // reference from Add is used after its next sibling has been added.
        Member& year = periods.Add(periods.all, name);
        for (int q = 0; q < 4; ++q) {
            Member& quarter = periods.Add(year, std::to_wstring(q + 1) + L" квартал " + name);
            for (int m = 0; m < 3; ++m) {
                // The index runs on through the quarters: q = 1 and m = 2 give 5, "Июнь", so "Июнь
                // 2008" lies under "2 квартал 2008".
                periods.Add(quarter, months[q * 3 + m] + L" " + name);
            }
        }
    }
    return periods;
}

Dimension Territories() {
    // Each district is followed by its settlements.
    const std::vector<std::pair<std::wstring, std::vector<Names>>> areas{
        {L"Северный округ",
         {{L"Заречный район", L"Заречье", L"Ольховка"},
          {L"Лесной район", L"Сосновка", L"Берёзово"},
          {L"Озёрный район", L"Озерки", L"Рыбное"}}},
        {L"Южный округ",
         {{L"Степной район", L"Ковыльное", L"Привольное"},
          {L"Садовый район", L"Вишнёвка", L"Яблоново"},
          {L"Приморский район", L"Лиманы", L"Маяк"}}}};

    Dimension territories{.name = kTerritory,
                          .hierarchy = kTerritoryHierarchy,
                          .levels = {L"Округ", L"Район", L"Поселение"},
                          .properties = {kCode, kPopulation}};
    // The return type is spelled out because a lambda would otherwise return a copy, and children
    // added to that would miss the tree. The code is worked out from lastKey before Add runs.
    const auto add = [&](Member& parent, const std::wstring& name) -> Member& {
        return territories.Add(parent, name, {{kCode, std::to_wstring(4501 + territories.lastKey)}});
    };
    for (const auto& [name, districts] : areas) {
        Member& area = add(territories.all, name);
        for (const Names& names : districts) {
            Member& district = add(area, names[0]);
            for (const std::wstring& settlementName : {names[1], names[2]}) {
                Member& settlement = add(district, settlementName);
                // Multiplication and remainder come before the sum, which keeps populations from
                // 1800 to 10799: key 4 gives 10924, then 1924, then 3724. Districts and areas get
                // no population.
                settlement.properties[kPopulation] = std::to_wstring(1800 + settlement.key * 2731 % 9000);
            }
        }
    }
    return territories;
}

Dimension Items() {
    // Each section is followed by its items.
    const std::vector<std::pair<std::wstring, Names>> sections{
        {L"07", {L"Образование", L"Дошкольное образование", L"Общее образование", kAwkwardItem}},
        {L"08", {L"Культура", L"Библиотеки", L"Дома культуры"}},
        {L"09", {L"Здравоохранение", L"Стационарная помощь", L"Амбулаторная помощь", L"Скорая помощь"}}};

    Dimension items{
        .name = kItem, .hierarchy = kItemHierarchy, .levels = {L"Раздел", L"Статья"}, .properties = {kCode}};
    for (const auto& [code, names] : sections) {
        // A section's code ends in "00" and its items count from 1, so "07" gives "0700", "0701",
        // "0702" and "0703". The single digit allows for nine items.
        Member& section = items.Add(items.all, names[0], {{kCode, code + L"00"}});
        for (std::size_t i = 1; i < names.size(); ++i) {
            items.Add(section, names[i], {{kCode, code + L"0" + std::to_wstring(i)}});
        }
    }
    return items;
}

// Goes depth first, so leaves keep the order of the tree, and a member without children is its own
// leaf. The pointers lead into the tree, which must stay in place and unchanged while they are
// used.
std::vector<const Member*> Leaves(const Member& top) {
    if (top.children.empty()) {
        return {&top};
    }
    std::vector<const Member*> leaves;
    for (const Member& child : top.children) {
        const auto below = Leaves(child);
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

// Quarters of a rouble add up exactly, in any order.
double Roubles(double amount) {
    return std::round(amount * 4) / 4;
}

}  // namespace

Warehouse SampleBudget() {
    // A fact lists its keys in the order of the dimensions and its figures in the order of the
    // measures. Budget facts carry just the first two, plan and actual; the execution measure
    // names these as numerator and denominator and has no figure of its own.
    Cube budget{.name = kBudgetCube,
                .dimensions = {kPeriod, kTerritory, kItem},
                .measures = {{.name = kPlan},
                             {.name = kActual},
                             {.name = kExecution, .format = L"Percent", .numerator = kActual, .denominator = kPlan},
                             {.name = L"Служебная", .format = L"Standard", .type = L"127"}}};
    Cube taxes{.name = kTaxCube,
               .dimensions = {kPeriod, kTerritory},
               .measures = {{.name = kReceived}, {.name = kPayments, .format = L"Number"}}};

    Warehouse warehouse{.dimensions = {Periods(), Territories(), Items()}};
    // Taken from the warehouse's own dimensions, not from temporaries, so that the pointers last
    // through the loops.
    const auto settlements = Leaves(warehouse.FindDimension(kTerritory).all);
    const auto items = Leaves(warehouse.FindDimension(kItem).all);
    for (const Member* month : Leaves(warehouse.FindDimension(kPeriod).all)) {
        for (const Member* settlement : settlements) {
            const int people = std::stoi(settlement->properties.at(kPopulation));
            const int drift = month->key * 7 + settlement->key * 3;
            // For 3724 people, month key 3 and settlement key 4, drift is 33. The sum received is
            // 3724 * 415.4 = 1546949.6, rounded to 1546949.5; the payments are 413 + 33 = 446,
            // with whole-number division.
            taxes.facts.push_back({{month->key, settlement->key},
                                   {Roubles(people * (410.3 + month->key * 1.7)), people / 9 + drift % 40}});
            for (const Member* item : items) {
                // The plan is computed in whole numbers: 3724 people, item key 2 and month key 3
                // give 3724 * 104 + 1500 = 388796.
                const double plan = people * (30 + item->key * 37 % 90) + month->key * 500;
                // The factor runs from 0.88 to 1.04. The remainder is taken in whole numbers and
                // then divided by 100.0; dividing by a plain 100 would always give zero. With
                // drift 33 and item key 2 it is 43 % 17 = 9, so 0.97.
                const double actual = Roubles(plan * (0.88 + (drift + item->key * 5) % 17 / 100.0));
                // A month of 2009 still gets its fact, with a plan but an empty actual, which is
                // not the same as zero.
                const bool isPast = !month->name.ends_with(L"2009");
                budget.facts.push_back(
                    {{month->key, settlement->key, item->key}, {plan, isPast ? std::optional(actual) : std::nullopt}});
            }
        }
    }
    // Moved, because the budget alone holds 36 * 12 * 8 = 3456 facts.
    warehouse.cubes.push_back(std::move(budget));
    warehouse.cubes.push_back(std::move(taxes));
    return warehouse;
}

}  // namespace qv::standin
