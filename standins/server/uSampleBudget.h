// The budget of a small, invented region.
#pragma once

#include "standins/server/uWarehouse.h"

namespace qv::standin {

namespace sample {

inline constexpr const wchar_t* kScheme = L"Бюджет области";
inline constexpr const wchar_t* kLogin = L"Иванова";
inline constexpr const wchar_t* kPassword = L"тайна<&>42";
inline constexpr const wchar_t* kProviderId = L"0";

// Its hierarchy has no name. Levels "Год", "Квартал", "Месяц": "2007" to "2009", "1 квартал 2008", "Январь 2008".
// 51 members; a unique name reads "[Период].[Январь 2008]".
inline constexpr const wchar_t* kPeriod = L"Период";

// Levels "Округ", "Район", "Поселение": "Северный округ", "Заречный район", "Заречье". 20 members, with the
// properties "Код" and "Население (чел)"; a unique name reads "[Территории].[Районы].[Заречье]".
inline constexpr const wchar_t* kTerritory = L"Территории";
inline constexpr const wchar_t* kTerritoryHierarchy = L"Районы";

// Levels "Раздел", "Статья": "Образование", "Общее образование". 11 members, with the property "Код".
inline constexpr const wchar_t* kItem = L"Статьи бюджета";
inline constexpr const wchar_t* kItemHierarchy = L"Разделы";
// An item whose name needs every escape of MDX and XML.
inline constexpr const wchar_t* kAwkwardItem = L"Программа \"Дети & спорт\" ['08]";

// By period, territory and item. It also has "Служебная", a measure of the type that users are not offered.
inline constexpr const wchar_t* kBudgetCube = L"Исполнение бюджета";
inline constexpr const wchar_t* kPlan = L"План";
inline constexpr const wchar_t* kActual = L"Факт";  // 2009 has no figures yet
inline constexpr const wchar_t* kExecution = L"Процент исполнения";

// By period and territory.
inline constexpr const wchar_t* kTaxCube = L"Налоговые поступления";
inline constexpr const wchar_t* kReceived = L"Поступило";
inline constexpr const wchar_t* kPayments = L"Число платежей";

}  // namespace sample

Warehouse SampleBudget();

}  // namespace qv::standin
