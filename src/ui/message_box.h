// Message boxes that suit the host and the language: narrow on an ANSI host, and reading from right to left where the
// language does. They give the button that was chosen.
#pragma once

#include "ui/localization.h"

int32_t ShowMessageText(const Localization& language, HWND parent, const std::wstring& text,
                        const std::wstring& caption, UINT flags);
int32_t ShowHostMessage(const Localization& language, HWND parent, uint32_t textId, uint32_t captionId, UINT flags);
