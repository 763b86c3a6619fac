// How objects end their life across the boundary.
//
// The host is built by Microsoft's compiler, where a virtual destructor takes one slot and a flags word. GCC gives
// it two slots, so the interfaces spell that slot out as `Destroy` and have no virtual destructor.
#pragma once

#include <cstdint>
#include <memory>

// Bit 0 of `Destroy`'s flags: free the storage after destroying the object.
inline constexpr uint32_t kDestroyAndFree = 1;

// The body of a `Destroy` slot. The result is only the object's former address.
template <class Object>
void* DestroyObject(Object* object, uint32_t flags) noexcept {
    const volatile uintptr_t address = reinterpret_cast<uintptr_t>(object);
    object->~Object();
    if ((flags & kDestroyAndFree) != 0)
        ::operator delete(object);
    return reinterpret_cast<void*>(address);  // NOLINT(performance-no-int-to-ptr)
}

struct DestroyThroughSlot {
    template <class Interface>
    void operator()(Interface* object) const {
        object->Destroy(kDestroyAndFree);
    }
};

// Owns an object that is released through its `Destroy` slot.
template <class Interface>
using UniqueApiObject = std::unique_ptr<Interface, DestroyThroughSlot>;
