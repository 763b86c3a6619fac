// "Enter" and "Leave" lines in the debug trace, indented by how deeply the calls nest.
#pragma once

#include <cstdint>

// What a scope's two lines call it. Empty while the trace is off.
using ScopeText = char[128];

// Adds `delta` to the depth and gives the depth before. A delta of 0 resets it and gives 0.
int32_t TraceDepth(int32_t delta);

// The name and the format, whose text ends the line, may be null.
[[gnu::format(printf, 3, 4)]] void TraceScopeEnter(ScopeText& scope, const char* name, const char* format, ...);
void TraceScopeLeave(const ScopeText& scope);

class TraceScope {
public:
    explicit TraceScope(const char* name) { TraceScopeEnter(m_Text, name, nullptr); }
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    ~TraceScope() { TraceScopeLeave(m_Text); }

private:
    ScopeText m_Text;
};
