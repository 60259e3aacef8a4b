// The task contexts that the task system has handed over, each for one document.
#pragma once

#include <map>
#include <string>

#include "contracts/uTasks.h"
#include "office/uWord.h"

namespace qv {

class TaskContexts {
public:
    // No context for a document that has none, and for one whose task system no longer answers.
    TaskContext Find(const word::Document& document) const;
    // No context removes the document's.
    void Store(const word::Document& document, TaskContext context);

private:
    std::map<std::wstring, TaskContext> byFullName_;
};

}  // namespace qv
