// The page's help: through the host, and from the help files.

#include "ui/host_access.h"
#include "ui/host_help.h"
#include "ui/page/settings_page.h"

namespace {

// Sends small and big help requests to the host and returns its answers, while the other two
// handlers choose from m_HelpFiles and pass the choice to ShowHelp. A device without a record
// counts as one without help.
bool DeviceHasHelp(CApiCtrlSetCollection* owner) {
    const DeviceCapabilityRecord* device = AskHost(owner, &CApiDriverHost::GetDeviceRecord);
    return device != nullptr && HasAny(device->Features, DeviceCapabilityRecord::kHasHelp);
}

}  // namespace

uint32_t ApiControlSetWatermark::ShowSmallHelp(HWND window, uint32_t helpId) const {
    return CallHostSmallHelp(m_pOwner, window, helpId);
}

uint32_t ApiControlSetWatermark::ShowBigHelp(const HELPINFO* request, uint32_t helpId) const {
    return CallHostBigHelp(m_pOwner, request, helpId);
}

uint32_t ApiControlSetWatermark::OnHelp(HWND window, LPARAM parameter, UINT message) const {
    // Lack of device help only influences the choice here, whereas OnHelpTopic gives up and
    // returns 0.
    ShowHelp(ChoosePagePopup(LocateHelp(*this), m_HelpFiles, DeviceHasHelp(m_pOwner), {window, message, parameter}));
    return 1;
}

uint32_t ApiControlSetWatermark::OnHelpTopic(HWND window) const {
    if (!DeviceHasHelp(m_pOwner))
        return 0;
    ShowHelp(ChoosePageTopic(m_HelpFiles, window));
    return 1;
}
