// The loop of a mutation test. For a long run, or to repeat the input that a failure names:
//
//   MUTATION_SEED=1 MUTATION_COUNT=25000 scripts/wine build/x86_64/bin/faults_tests.exe --gtest_filter='*Mutation*'
#pragma once

#include <functional>

#include "faults/uMutator.h"

namespace qv::test {

// One round for each seed. The environment overrides the first seed, which is 1, and the count.
void ForEachSeed(int usualCount, const std::function<void(Mutator&)>& round);

}  // namespace qv::test
