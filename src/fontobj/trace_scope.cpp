#include "fontobj/trace_scope.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "base/trace.h"

namespace {

constinit std::atomic<int32_t> g_TraceDepth{0};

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
    const int32_t depth = std::max(TraceDepth(1), 0);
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
    DebugTrace("Enter%*s -->> %s %s\n", depth, "", scope, details);
}

void TraceScopeLeave(const ScopeText& scope) {
    if (!DebugTraceEnabled())
        return;
    const int32_t depth = std::max(TraceDepth(-1), 0);
    if (scope[0] != '\0')
        DebugTrace("Leave%*s<<-- %s\n", depth, "", scope);
}
