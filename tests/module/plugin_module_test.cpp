// The plug-in module object of the built module, called by slot number as the host calls it.

#include <gmock/gmock.h>

#include "standin/host/driver_host.h"
#include "standin/host/loaded_module.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/raw_slots.h"

namespace {

class PlugInModule : public testing::Test {
protected:
    ~PlugInModule() override { CallSlot<void*>(object, 2, 1U); }

    uint32_t GetInfo(uint32_t kind, void* buffer) { return CallSlot<uint32_t>(object, 3, kind, buffer); }
    void SetHostData(uint32_t key, void* value) { CallSlot<void>(object, 5, key, &value); }

    std::wstring Text(uint32_t kind) {
        wchar_t text[260] = L"untouched";
        EXPECT_EQ(GetInfo(kind, text), 0U);
        return text;
    }

    // The sizes of the plain and of the PNG picture as DIB sections; 0 for none.
    std::vector<LONG> PictureWidths() {
        std::vector<LONG> widths;
        for (const HBITMAP handle : {CallSlot<HBITMAP>(object, 4), CallSlot<HBITMAP>(object, 8, 0U, 0U)}) {
            const UniqueBitmap bitmap{handle};
            DIBSECTION section{};
            EXPECT_EQ(GetObjectW(handle, sizeof section, &section), bitmap ? int{sizeof section} : 0);
            widths.push_back(section.dsBm.bmWidth);
        }
        return widths;
    }

    standin::LoadedModule module;
    void* object = module.getClass("CPlugInModuleV3(Watermark)", 14);
};

TEST_F(PlugInModule, GivesItsNameAndTheHostsTexts) {
    const GuardedBuffer name{10};
    EXPECT_EQ(GetInfo(1, name.As<char>()), 10U);
    EXPECT_STREQ(name.As<char>(), "Watermark");
    EXPECT_EQ(Text(2), L"untouched");

    standin::DriverHost driver;
    driver.strings = {{9, L"Title"}, {6501, std::wstring(300, L'd')}};
    SetHostData(1, static_cast<CApiDriverHost*>(&driver));
    SetHostData(3, nullptr);
    CallSlot<void>(object, 5, 1U, nullptr);
    EXPECT_EQ(Text(2), L"Title");
    EXPECT_EQ(Text(3), std::wstring(259, L'd'));
    EXPECT_EQ(Text(4), L"untouched");
    for (const uint32_t kind : {1, 2})
        EXPECT_EQ(GetInfo(kind, nullptr), 0U);
}

TEST_F(PlugInModule, TakesItsPicturesOnlyFromTheResourceModule) {
    // This program has both pictures, so a search of the executable would succeed.
    ASSERT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(50201), "PNGS"), nullptr);
    EXPECT_THAT(PictureWidths(), testing::Each(0));
    SetHostData(2, module.Handle());
    EXPECT_THAT(PictureWidths(), testing::Each(0));
    SetHostData(2, standin::ResourceModule());
    EXPECT_THAT(PictureWidths(), testing::Each(testing::Gt(0)));
}

TEST_F(PlugInModule, AnswersItsOtherSlots) {
    EXPECT_EQ(CallSlot<uint32_t>(object, 0), 0U);
    EXPECT_EQ(CallSlot<uint32_t>(object, 6, nullptr), 0U);
    EXPECT_EQ(CallSlot<uint32_t>(object, 7, nullptr), 0U);

    // Destroyed in place, an object leaves its memory to the free function.
    void* other = module.getClass("CApiPlugInModule", 14);
    EXPECT_EQ(CallSlot<void*>(other, 2, 0U), other);
    CallSlot<void (*)(void*)>(object, 1)(other);
}

}  // namespace
