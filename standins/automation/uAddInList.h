// The COM add-ins of an Office program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uVariant.h"

namespace qv::standin {

struct AddIn;

class AddInList {
public:
    // Lists the add-ins under Software\Microsoft\Office\<program>\Addins, the user's and the machine's.
    // `application` gives the object that they are connected to.
    AddInList(const std::wstring& program, std::function<Variant()> application);
    AddInList(const AddInList&) = delete;
    AddInList& operator=(const AddInList&) = delete;
    ~AddInList();

    // Connects those that are to load at start-up. One that fails stays unconnected, and is an escaped error.
    void Start();
    // Lists an add-in that is part of the stand-in itself, by the object that it offers.
    void AddBuiltIn(const std::wstring& progId, IDispatch* object);
    // Disconnects them all, which also ends their hold on the application.
    void Shutdown();

    // The COMAddIns collection.
    Variant NewCollection() const;

private:
    std::vector<std::shared_ptr<AddIn>> addIns_;
};

}  // namespace qv::standin
