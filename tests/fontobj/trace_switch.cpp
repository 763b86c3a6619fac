// A source file reads the trace switch once, so it is on for this whole program. The program sees it in a registry
// tree of its own, which disturbs no other test.
#include <gtest/gtest.h>

#include "base/handles.h"

namespace {

class TraceSwitchedOn : public testing::Environment {
    const std::string m_Tree = "Software\\VlWMark font test " + std::to_string(GetCurrentProcessId());

    void SetUp() override {
        HKEY created = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, m_Tree.c_str(), &created), ERROR_SUCCESS);
        const UniqueRegistryKey tree{created};
        const DWORD on = 1;
        RegSetKeyValueA(tree.get(), "SOFTWARE\\Velmor\\PzDriver", "Debug", REG_DWORD, &on, sizeof on);
        ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, tree.get()), ERROR_SUCCESS);
    }

    void TearDown() override {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegDeleteTreeA(HKEY_CURRENT_USER, m_Tree.c_str());
    }
};

const testing::Environment* const kRegistered = testing::AddGlobalTestEnvironment(new TraceSwitchedOn);

}  // namespace
