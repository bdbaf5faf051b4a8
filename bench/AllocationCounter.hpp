// Counts a thread's heap allocations, to show that a hot path allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Brawnex::Bench {

struct AllocationCount {
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
};

// Global operator new and delete (every overload) are replaced in
// AllocationCounter.cpp. Counting is per thread, so a helper thread of the
// benchmark library cannot inflate a reading, and it is off until asked for.
//
// To see who allocates: `break Brawnex::Bench::AllocationCounter::OnCountedAllocation`
// in gdb, then `bt` at each stop. Only allocations made while counting stop there.
namespace AllocationCounter {

// Zeroes this thread's count and switches counting on.
void Begin();
// Switches counting off and returns what was counted since Begin.
AllocationCount End();
bool IsCounting();

// True when an allocation made while counting is really seen; a benchmark
// checks this first so that a zero it reports cannot come from a dead counter.
bool SelfCheck();

// Every counted allocation passes through here. Kept out of line for gdb.
void OnCountedAllocation(std::size_t bytes);

}  // namespace AllocationCounter

}  // namespace Brawnex::Bench
