// The language of the user interface.
#pragma once

#include "host/driver_host.h"

// The info record's override when it is set, else the host's own language; 0 when there is neither.
UiLanguageCode EffectiveUiLanguage(CApiDriverHost* host, const HostInfoRecord* hostInfo);
// The same, with the host's current info record.
UiLanguageCode EffectiveUiLanguage(CApiDriverHost* host);

inline uint8_t EffectivePrimaryLanguage(CApiDriverHost* host) {
    return PrimaryLanguage(EffectiveUiLanguage(host));
}
