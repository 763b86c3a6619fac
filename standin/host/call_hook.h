#pragma once

#include <functional>
#include <string_view>

namespace standin {

// Sees every call that the module makes to a stand-in object, by the slot's name. When it answers true, the call
// fails: it gives null, false or 0 and does nothing.
class CallHook {
public:
    std::function<bool(std::string_view slot)> onCall;

protected:
    bool Refuses(std::string_view slot) const { return onCall && onCall(slot); }
};

}  // namespace standin
