/*
 * Tests the registry switch for tracing and the form of a traced line. A `TraceSwitch` reads the
 * registry at its first question and keeps that answer, so the tests make a new one after each
 * change of the value.
 */
#include "base/trace.h"

#include <gmock/gmock.h>

#include "base/handles.h"
#include "tests/support/debug_output.h"

namespace {

// The switch is machine-wide. Other test programs may see it for a moment, which only makes them trace.
class Trace : public testing::Test {
protected:
    static constexpr char kKey[] = "SOFTWARE\\Velmor\\PzDriver";

    ~Trace() override { RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey); }

    template <class Number>
    static void SetSwitch(Number value) {
        // The value's size follows the type of the argument, which lets a test store the number 1
        // in eight bytes and see it refused. A failed assertion leaves only this helper, not the
        // test.
        ASSERT_EQ(RegSetKeyValueA(HKEY_LOCAL_MACHINE, kKey, "Debug", REG_BINARY, &value, sizeof value), ERROR_SUCCESS);
    }
};

TEST_F(Trace, OnlyTheValueOneSwitchesItOnAndOnlyAtFirstUse) {
    TraceSwitch readEarly;
    EXPECT_FALSE(readEarly.IsOn());
    SetSwitch(uint32_t{2});
    EXPECT_FALSE(TraceSwitch{}.IsOn());
    SetSwitch(uint64_t{1});
    EXPECT_FALSE(TraceSwitch{}.IsOn());
    SetSwitch(uint32_t{1});
    EXPECT_TRUE(TraceSwitch{}.IsOn());
    // The early object answered before the value existed and must still say no.
    EXPECT_FALSE(readEarly.IsOn());
}

TEST_F(Trace, WritesAPrefixAndCutsLongLines) {
    SetSwitch(uint32_t{1});
    const DebugOutput output;
    DebugTrace("Fontname is [%s]\n", "Arial");
    DebugTrace("%s", std::string(600, 'x').c_str());
    // The limit of 500 characters applies to the message without its prefix, and the cut line gets
    // no line break.
    EXPECT_THAT(output.lines,
                testing::ElementsAre("Vl User  : Fontname is [Arial]\n", "Vl User  : " + std::string(500, 'x')));
}

}  // namespace
