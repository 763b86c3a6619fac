// Ids shared by the module and the host's resource modules. A resource script can include this file.
//
// It has two halves. The first holds the ids of the module's own controls: the host's dialog templates give their
// controls these ids, and the module finds each control by its id. The second holds the resources that the host
// supplies: dialog templates, bitmaps, pictures of type "PNGS" and strings.
#pragma once

// ---- The module's own controls ----------------------------------------------------------------------------------

// The settings page: choosing a watermark and its pages
#define IDC_WATERMARK_LABEL 1074
#define IDC_WATERMARK_LIST 1006
#define IDC_NEW 1057
#define IDC_DELETE 1058
#define IDC_SAVE 1061
#define IDC_NAME_LABEL 1779
#define IDC_NAME 1093
#define IDC_PAGES_LABEL 1075
#define IDC_PAGE_SELECTION 1102
#define IDC_PAGE_LIST_LABEL 1040
#define IDC_PAGE_LIST 1022
#define IDC_FIRST_PAGE 1087
#define IDC_RESTORE_DEFAULTS 5123

// The settings page: a text watermark
#define IDC_TEXT_LABEL 1095
#define IDC_TEXT 1097
#define IDC_FONT_LABEL 1132
#define IDC_FONT 1100
#define IDC_TEXT_SIZE 1096
#define IDC_SIZE_SPIN 5017
#define IDC_STYLE_TOOLBAR 5051
#define IDC_BOLD 5428
#define IDC_ITALIC 5429
#define IDC_COLOR_LABEL 1105
#define IDC_COLOR 61352
#define IDC_COPIES_LABEL 1124
#define IDC_COPIES 1125
#define IDC_COPIES_SPIN 1126
#define IDC_SPACING_LABEL 1127
#define IDC_SPACING 1128
#define IDC_SPACING_SPIN 1129
#define IDC_SPACING_UNIT 1138

// The settings page: an image watermark
#define IDC_IMAGE_PATH_LABEL 1780
#define IDC_IMAGE_PATH 1094
#define IDC_BROWSE 1062
#define IDC_SCALE_LABEL 1019
#define IDC_SCALE_ICON 5421
#define IDC_SCALE 1392
#define IDC_SCALE_SPIN 1393
#define IDC_FIT_TO_PAGE 1123
#define IDC_IMAGE_COLOR_LABEL 1130
#define IDC_IMAGE_COLOR 1103
#define IDC_INTENSITY_LABEL 1020
#define IDC_INTENSITY_ICON 5422
#define IDC_INTENSITY 1394
#define IDC_INTENSITY_SPIN 1395

// The settings page: position and preview
#define IDC_OFFSET_X_LABEL 1077
#define IDC_OFFSET_X_ICON 5423
#define IDC_OFFSET_X 1112
#define IDC_OFFSET_X_SPIN 1114
#define IDC_OFFSET_Y_LABEL 1078
#define IDC_OFFSET_Y_ICON 5424
#define IDC_OFFSET_Y 1113
#define IDC_OFFSET_Y_SPIN 1115
#define IDC_ANGLE_LABEL 1018
#define IDC_ANGLE_ICON 5425
#define IDC_ANGLE 1028
#define IDC_ANGLE_SPIN 1875
#define IDC_ANCHOR_AT_CENTER 1122
#define IDC_PREVIEW 1341
#define IDC_ROTATE_TOOL 5081
#define IDC_MOVE_TOOL 5082

// The settings page: controls that a template may leave out or hide
#define IDC_EDIT_BUTTON 1008
#define IDC_HOTKEYS_OFF 1013
#define IDC_PAGES_ALL 1052
#define IDC_PAGES_FIRST 1053
#define IDC_PAGES_ALL_BUT_FIRST 1084
#define IDC_PAGES_LISTED 1085
#define IDC_EXTRA_BUTTON 1895
#define IDC_LOGO 30004

// The lock icon, which the module puts on the host's sheet; and the password dialog's controls
#define IDC_LOCK_ICON 9999
#define IDC_PASSWORD_LABEL 1251
#define IDC_PASSWORD 1061

// ---- Resources that the host supplies ---------------------------------------------------------------------------
// Templates, bitmaps and pictures come from the page's resource module (the handle given to SetParameter, or to the
// plug-in module object's SetHostData), except the password dialog's templates, which come from the module that
// CApiDriverHost::GetUIModuleHandle names. Strings come through CApiDriverHost::LoadString.

// Dialog templates: the page takes one of the first eight by the UI language and the Windows version; without it the
// page has no window.
#define IDD_PAGE 61353
#define IDD_PAGE_WIN2000 61354
#define IDD_PAGE_SEGOE 61355
#define IDD_PAGE_JAPANESE 61356
#define IDD_PAGE_SIMPLIFIED_CHINESE 61357
#define IDD_PAGE_TRADITIONAL_CHINESE 61358
#define IDD_PAGE_KOREAN 61359
#define IDD_PAGE_RTL 61360
#define IDD_PASSWORD 254
#define IDD_PASSWORD_RTL 653

// Bitmaps. A missing one leaves its place blank.
#define IDB_LOGO 1066
#define IDB_TOOL_STRIP 4501
#define IDB_MODULE 50201  // also a picture of type PNGS
#define IDB_BOLD 50372
#define IDB_ITALIC 50373

// Pictures of type PNGS. A missing one leaves its place blank; without IDP_LOCK a locked page shows no lock icon.
#define IDP_LOCK 2620
#define IDP_PLACEHOLDER 2661
#define IDP_ANGLE 50389
#define IDP_OFFSET_X 50391
#define IDP_INTENSITY 50393
#define IDP_SCALE 50395
#define IDP_OFFSET_Y 50397

// Strings. A missing one shows as an empty text.

// Strings: the module
#define IDS_TITLE 9
#define IDS_DESCRIPTION 6501

// Strings: watermarks
#define IDS_MARK_CONFIDENTIAL 1910
#define IDS_MARK_DRAFT 1911
#define IDS_MARK_UNTITLED 1912
#define IDS_MARK_COPY 1913
#define IDS_MARK_INTERNAL 1914
#define IDS_NO_WATERMARK 1839

// Strings: localised names of the standard faces
#define IDS_FACE_JAPANESE 1885
#define IDS_FACE_SIMPLIFIED_CHINESE 1886
#define IDS_FACE_TRADITIONAL_CHINESE 1887
#define IDS_FACE_KOREAN 1888

// Strings: colours
#define IDS_COLOR_BLACK 1870
#define IDS_COLOR_LIGHT_GRAY 1871
#define IDS_COLOR_RED 1872
#define IDS_COLOR_YELLOW 1873
#define IDS_COLOR_GREEN 1874
#define IDS_COLOR_CYAN 1875
#define IDS_COLOR_BLUE 1876
#define IDS_COLOR_MAGENTA 1877
#define IDS_COLOR_CUSTOM 1878
#define IDS_GRAY_10 1900
#define IDS_GRAY_20 1901
#define IDS_GRAY_30 1902
#define IDS_GRAY_40 1903
#define IDS_GRAY_50 1904
#define IDS_GRAY_60 1905
#define IDS_GRAY_70 1906
#define IDS_GRAY_80 1907
#define IDS_GRAY_90 1908
#define IDS_GRAY_100 1909
#define IDS_FULL_COLOR 6410

// Strings: labels, list entries and tips of the settings page
#define IDS_WATERMARK_LABEL 1805
#define IDS_NEW 942
#define IDS_DELETE 956
#define IDS_SAVE 8999
#define IDS_NAME_LABEL 1851
#define IDS_PAGES_LABEL 1766
#define IDS_PAGES_ALL 1806
#define IDS_PAGES_FIRST 1807
#define IDS_PAGES_ALL_BUT_FIRST 1808
#define IDS_PAGES_LISTED 1809
#define IDS_PAGE_LIST_LABEL 8991
#define IDS_FIRST_PAGE 9001
#define IDS_TEXT_LABEL 1852
#define IDS_FONT_LABEL 1854
#define IDS_COLOR_LABEL 1855
#define IDS_ITALIC_TIP 1881
#define IDS_BOLD_TIP 1882
#define IDS_COPIES_LABEL 1831
#define IDS_SPACING_LABEL 1832
#define IDS_UNIT_MILLIMETERS 911
#define IDS_UNIT_TENTH_INCHES 9000
#define IDS_IMAGE_PATH_LABEL 8993
#define IDS_BROWSE 3527
#define IDS_SCALE_LABEL 6230
#define IDS_FIT_TO_PAGE 8994
#define IDS_INTENSITY_LABEL 8995
#define IDS_OFFSET_X_LABEL 8996
#define IDS_OFFSET_Y_LABEL 8997
#define IDS_ANGLE_LABEL 815
#define IDS_ANCHOR_AT_CENTER 1829

// Strings: messages
#define IDS_BAD_PAGE_LIST 520
#define IDS_CONFIRM_DELETE 1812
#define IDS_CONFIRM_DELETE_CAPTION 1813
#define IDS_NAME_MISSING 1816
#define IDS_CONTENT_MISSING 1817
#define IDS_CONFIRM_OVERWRITE 1818
#define IDS_NAME_RESERVED 1819
#define IDS_IMAGE_TYPE_UNSUPPORTED 3028
#define IDS_IMAGE_UNREADABLE 3029
#define IDS_CONFIRM_SAVE 9003  // its "%s" stands for the next string
#define IDS_CONFIRM_SAVE_SUBJECT 9005

// Strings: the password lock
#define IDS_OK 915
#define IDS_CANCEL 916
#define IDS_PASSWORD_LABEL 984
#define IDS_PASSWORD_WRONG 3424
#define IDS_LOCK_TIP 8034
#define IDS_PASSWORD_TITLE 8957
