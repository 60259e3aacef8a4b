// The macro project of a document. Office refuses all of it unless the user trusts access to such projects.
#pragma once

#include "office/uOfficeViews.h"

namespace qv::office {

enum class ComponentType { StandardModule = 1, Document = 100 };

struct Procedure {
    std::wstring name;
    int kind = 0;
};

class CodeModule : public Automation {
public:
    int CountOfLines() const { return Get<int>(L"CountOfLines"); }
    // The name is empty for a line among the declarations at the top.
    Procedure ProcOfLine(int line) const;
    int ProcCountLines(const Procedure& procedure) const {
        return Get<int>(L"ProcCountLines", procedure.name, procedure.kind);
    }
};

class VBComponent : public Automation {
public:
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    ComponentType Type() const { return Get<ComponentType>(L"Type"); }
    office::CodeModule CodeModule() const { return Get<office::CodeModule>(L"CodeModule"); }
};

class VBProject : public Automation {
public:
    Collection<VBComponent> VBComponents() const { return Get<Collection<VBComponent>>(L"VBComponents"); }
};

}  // namespace qv::office
