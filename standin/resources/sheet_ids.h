// Ids that only the stand-in's own sheet uses. A resource script can include this file.
#pragma once

#define IDD_SHEET 100
#define IDC_APPLY 12321
