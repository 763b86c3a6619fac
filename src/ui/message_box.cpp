/*
 * Shows a text in the system's message box; texts given by id are first fetched from the host and
 * then take the same path.
 */
#include "ui/message_box.h"

#include "ui/host_access.h"

int32_t ShowMessageText(const Localization& language, HWND parent, const std::wstring& text,
                        const std::wstring& caption, UINT flags) {
    if (language.IsRtlLanguage())
        flags |= MB_RIGHT | MB_RTLREADING;
    // The narrowed copies are temporaries that live until the call returns, so their pointers hold
    // while the box is open.
    if (HasAnsiHost(language.Owner()))
        return MessageBoxA(parent, language.Narrowed(text).c_str(), language.Narrowed(caption).c_str(), flags);
    return MessageBoxW(parent, text.c_str(), caption.c_str(), flags);
}

int32_t ShowHostMessage(const Localization& language, HWND parent, uint32_t textId, uint32_t captionId, UINT flags) {
    const std::wstring text = language.HostString(textId);
    return ShowMessageText(language, parent, text, language.HostString(captionId), flags);
}
