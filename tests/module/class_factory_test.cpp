/*
 * Gets objects from the loaded module by class name and interface version, then calls them by slot
 * number, so a change in the order of their virtual methods makes a test fail. Names match in
 * another case, other names give null, and another version gives null after one message box.
 */
#include <gmock/gmock.h>

#include "host/feature_set.h"
#include "standin/host/loaded_module.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/raw_slots.h"

namespace {

TEST(ClassFactory, MakesAFeatureSetThatAnswersByRawSlot) {
    const standin::LoadedModule module;
    for (const char* name : {"cwatermark", "CAPICOMMONFEATURESET"}) {
        void* object = module.getClass(name, 14);
        ASSERT_NE(object, nullptr) << name;
        CallSlot<void>(object, 3, 77U);
        EXPECT_EQ(CallSlot<uint32_t>(object, 4), 77U);
        EXPECT_EQ(CallSlot<void*>(object, 5), nullptr);
        EXPECT_TRUE(CallSlot<bool>(object, 6, 2U));
        EXPECT_FALSE(CallSlot<bool>(object, 6, 1U));
        EXPECT_EQ(CallSlot<uint32_t>(object, 7, 0U, nullptr, nullptr, 2U, RECT{}, 1.0F, 1U, nullptr), 1U);
        // Slot 0 with 1 is the deleting destructor of the Microsoft ABI, which returns the address
        // it has freed, so this has to be the last call.
        EXPECT_EQ(CallSlot<void*>(object, 0, 1U), object);
    }
}

TEST(ClassFactory, GivesNullForOtherNames) {
    const standin::LoadedModule module;
    for (const char* name : {"Watermark", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(module.getClass(name, 14), nullptr);
}

TEST(ClassFactory, ReportsAnotherInterfaceVersion) {
    const standin::LoadedModule module;
    ModalDialogs dialogs;
    dialogs.Answer(IDOK);
    EXPECT_EQ(module.getClass("CWatermark", 13), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1U);
    EXPECT_EQ(dialogs.shown[0].caption, L"Driver version mismatch!");
    EXPECT_EQ(dialogs.shown[0].text, L"Driver Version:\t0.13\nModule Version:\t0.14");
}

}  // namespace
