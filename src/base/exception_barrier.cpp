/*
 * Writes the trace line for a caught exception, with the function's name cut out of the signature
 * that the catch site carries.
 */
#include "base/exception_barrier.h"

#include <string_view>

#include "base/trace.h"

namespace {

// "A::B" of "int A::B(int) const", or the handler that a procedure template was made for.
std::string_view FunctionName(std::string_view signature) {
    constexpr std::string_view kHandler = "Handler = ";
    if (const size_t handler = signature.find(kHandler); handler != std::string_view::npos) {
        signature.remove_prefix(handler + kHandler.size());
        return signature.substr(0, signature.find_first_of(";]"));
    }
    // The parameters go first, since they may hold spaces that would mislead the search for the
    // last one.
    signature = signature.substr(0, signature.find('('));
    const size_t space = signature.rfind(' ');
    return space == std::string_view::npos ? signature : signature.substr(space + 1);
}

}  // namespace

void TraceCaught(const CatchSite& where) noexcept {
    const std::string_view name = FunctionName(where.function_name());
    // The name is a view into the signature without a terminator, hence the explicit length.
    DebugTrace(" *** %.*s() Caught any exception! \n", static_cast<int>(name.size()), name.data());
}
