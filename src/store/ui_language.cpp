/*
 * Settles the interface language in one place: the shorter form only fetches the host's info
 * record, and both accept no host.
 */
#include "store/ui_language.h"

UiLanguageCode EffectiveUiLanguage(CApiDriverHost* host, const HostInfoRecord* hostInfo) {
    if (hostInfo != nullptr && hostInfo->LanguageOverrideOn != 0)
        return hostInfo->LanguageOverride;
    return host != nullptr ? host->GetUILanguage() : 0;
}

UiLanguageCode EffectiveUiLanguage(CApiDriverHost* host) {
    return EffectiveUiLanguage(host, host != nullptr ? host->GetHostInfo() : nullptr);
}
