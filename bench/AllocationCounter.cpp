// Replaces global operator new and delete in the benchmark binary to count allocations.
#include "bench/AllocationCounter.hpp"

#include <cstdlib>
#include <new>

namespace {

// constinit: operator new may run before any dynamic initialisation, and a
// thread_local without a dynamic initialiser is read without a guard call.
constinit thread_local bool tCounting = false;
constinit thread_local std::uint64_t tAllocations = 0;
constinit thread_local std::uint64_t tBytes = 0;

void Count(std::size_t bytes) {
    if (tCounting) {
        ++tAllocations;
        tBytes += bytes;
        Brawnex::Bench::AllocationCounter::OnCountedAllocation(bytes);
    }
}

// The standard's contract for the throwing forms: retry through the new
// handler, and throw bad_alloc only when there is none.
void* Allocate(std::size_t bytes) {
    Count(bytes);
    const std::size_t size = bytes == 0 ? 1 : bytes;
    for (;;) {
        if (void* p = std::malloc(size); p != nullptr) {
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void* AllocateAligned(std::size_t bytes, std::align_val_t alignment) {
    Count(bytes);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole number of alignments.
    const std::size_t size = bytes == 0 ? align : (bytes + align - 1) / align * align;
    for (;;) {
        if (void* p = std::aligned_alloc(align, size); p != nullptr) {
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

}  // namespace

namespace Brawnex::Bench::AllocationCounter {

void Begin() {
    tAllocations = 0;
    tBytes = 0;
    tCounting = true;
}

AllocationCount End() {
    tCounting = false;
    return {tAllocations, tBytes};
}

bool IsCounting() {
    return tCounting;
}

bool SelfCheck() {
    const bool wasCounting = tCounting;
    const std::uint64_t allocations = tAllocations;
    const std::uint64_t bytes = tBytes;
    tCounting = true;
    const std::uint64_t before = tAllocations;
    // A direct call, not a new-expression, so the compiler may not elide it.
    void* volatile probe = ::operator new(1);
    const bool seen = tAllocations == before + 1;
    ::operator delete(probe);
    tCounting = wasCounting;
    tAllocations = allocations;
    tBytes = bytes;
    return seen;
}

[[gnu::noinline]] void OnCountedAllocation(std::size_t bytes) {
    // The empty asm keeps the call, and so the breakpoint, from being optimised away.
    asm volatile("" : : "r"(bytes) : "memory");
}

}  // namespace Brawnex::Bench::AllocationCounter

void* operator new(std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Allocate(bytes);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return Allocate(bytes);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return AllocateAligned(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return AllocateAligned(bytes, alignment);
}
void* operator new(std::size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(bytes, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, std::align_val_t alignment,
                     const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(bytes, alignment);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
