// The host knows slots only by their numbers. These look at an interface the way it does.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>

// Where the compiler really put a virtual function. GCC encodes a pointer to one as 1 plus its offset in the table.
template <class Method>
int SlotOf(Method method) {
    struct Encoded {
        size_t offsetPlusOne;
        ptrdiff_t thisAdjustment;
    };
    const auto [offsetPlusOne, thisAdjustment] = std::bit_cast<Encoded>(method);
    const bool inFirstTable = offsetPlusOne % 2 == 1 && thisAdjustment == 0;
    return inFirstTable ? static_cast<int>(offsetPlusOne / sizeof(void*)) : -1;
}

struct SlotCase {
    template <class Method>
    SlotCase(int expectedSlot, Method method) : expected{expectedSlot}, actual{SlotOf(method)} {}

    int expected;
    int actual;
};

inline void ExpectSlots(std::initializer_list<SlotCase> slots) {
    for (const SlotCase& slot : slots)
        EXPECT_EQ(slot.actual, slot.expected);
}

// Calls entry `slot` of an object's table without any header's help.
template <class Result, class... Arguments>
Result CallSlot(void* object, int slot, Arguments... arguments) {
    void* const* table = *static_cast<void* const* const*>(object);
    return reinterpret_cast<Result (*)(void*, Arguments...)>(table[slot])(object, arguments...);
}
