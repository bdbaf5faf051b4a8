/*
 * Passes a component's requests on through its owner to the scene and the runtime. All but
 * DebugName need the owner to be set.
 */
#include "platform/core/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"

namespace Platform {

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

Runtime& Component::GetRuntime() const {
    return owner_->GetScene().GetRuntime();
}

const Time& Component::GetTime() const {
    return GetRuntime().GetTime();
}

RoutineId Component::StartRoutine(Routine routine) {
    return GetRuntime().GetRoutines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    GetRuntime().GetRoutines().Stop(id);
}

std::string Component::DebugName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free. If it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string type = status == 0 && demangled ? demangled.get() : mangled;
    // The owner is tested so that a component not yet placed can still be named.
    return type + " on '" + (owner_ != nullptr ? owner_->name : std::string("?")) + "'";
}

}  // namespace Platform
