#include "fontobj/trace_scope.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "base/trace.h"

namespace {

constinit std::atomic<int32_t> g_TraceDepth{0};

// How a scope's line starts: the word, then a blank for each level.
struct LineStart {
    LineStart(const char* word, int32_t depth) {
        std::snprintf(text, sizeof text, "%s%*s", word, std::max(depth, 0), "");
    }

    char text[256];
};

}  // namespace

int32_t TraceDepth(int32_t delta) {
    if (delta != 0)
        return g_TraceDepth.fetch_add(delta);
    g_TraceDepth = 0;
    return 0;
}

void TraceScopeEnter(ScopeText& scope, const char* name, const char* format, ...) {
    scope[0] = '\0';
    if (!DebugTraceEnabled())
        return;
    const int32_t depth = TraceDepth(1);
    if (name == nullptr)
        return;
    std::snprintf(scope, sizeof scope, "%s ", name);

    char details[512] = {};
    if (format != nullptr) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(details, sizeof details, format, arguments);
        va_end(arguments);
    }
    DebugTrace("%s -->> %s %s\n", LineStart{"Enter", depth}.text, scope, details);
}

void TraceScopeLeave(const ScopeText& scope) {
    if (!DebugTraceEnabled())
        return;
    const int32_t depth = TraceDepth(-1);
    if (scope[0] != '\0')
        DebugTrace("%s<<-- %s\n", LineStart{"Leave", depth}.text, scope);
}
