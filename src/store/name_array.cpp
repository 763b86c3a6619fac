#include "store/name_array.h"

#include <utility>

#include "base/exception_barrier.h"

uint32_t CNameArray::InsertAt(WMSettingsRecord* record, int32_t kind, int32_t index) {
    if (kind < kPlainKind)
        return 0;
    const bool inRange = index >= 0 && std::cmp_less(index, m_Items.size());
    return CatchOutOfMemory(0U, [&] {
        m_Items.insert(inRange ? m_Items.begin() + index : m_Items.end(),
                       {record, kind == kPlainKind ? 0 : static_cast<uint32_t>(kind)});
        return GetCount();
    });
}
