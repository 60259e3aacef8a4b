// The side door: the object behind an application's member "SideDoor", which Office does not have. Tests reach the
// instruments through it, and act as the user would. Nothing that goes through it is counted or traced.
#pragma once

#include "platform/uText.h"
#include "standins/automation/uAutomationObject.h"

namespace qv::standin {

// Adds the members that every side door has (see test::OfficeInstruments) to a program's own.
template <class Door>
ClassTable SideDoorTable(TableOf<Door> table) {
    table.Stored(L"Version", [](Door&) -> int& { return TheInstruments().version; })
        .Stored(L"FailingCall", [](Door&) -> int& { return TheInstruments().failingCall; })
        .Stored(L"FailingMember", [](Door&) -> std::wstring& { return TheInstruments().failingMember; })
        .Property(L"Calls", [](Door&) { return TheInstruments().calls; })
        .Property(L"LiveObjects", [](Door&) { return TheInstruments().liveObjects; })
        .Property(L"ConnectedSinks", [](Door&) { return TheInstruments().connectedSinks; })
        .Method(L"TakeEscapedErrors",
                [](Door&) { return Join(std::exchange(TheInstruments().escapedErrors, {}), L"\n"); });
    for (ClassMember& member : table.members) {
        member.belongsToOffice = false;
    }
    return table;
}

}  // namespace qv::standin
