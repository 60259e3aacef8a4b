#include "addin/uTaskContexts.h"

namespace qv {
namespace {

std::wstring FullNameOf(const word::Document& document) {
    return document ? document.FullName() : std::wstring();
}

}  // namespace

TaskContext TaskContexts::Find(const word::Document& document) const {
    if (byFullName_.empty()) {
        return {};
    }
    const auto found = byFullName_.find(FullNameOf(document));
    // A copy, since the task system may replace the context while we wait for its answer.
    const TaskContext context = found != byFullName_.end() ? found->second : TaskContext();
    return context && context.IsAlive() ? context : TaskContext();
}

void TaskContexts::Store(const word::Document& document, TaskContext context) {
    if (context) {
        byFullName_[FullNameOf(document)] = std::move(context);
    } else {
        byFullName_.erase(FullNameOf(document));
    }
}

}  // namespace qv
