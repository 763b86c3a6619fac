// The numbers here are the host's. A slot added to or dropped from an interface moves the ones behind it.

#include "host/bitmap_context.h"
#include "host/control_set.h"
#include "host/device_context.h"
#include "host/feature_set.h"
#include "host/font_manager.h"
#include "host/installer.h"
#include "tests/support/raw_slots.h"

namespace {

// A call through such an interface goes by slot number alone, so a wrong number still compiles and
// links, and then reaches another function with arguments meant for the first. The list names only
// some slots. One slot added and one dropped between two entries cancel out: fifteen numbers lie
// unlisted between 37 and 53, and such a pair of changes there leaves 53 and the ones behind it in
// place.
TEST(SlotNumbers, DriverHost) {
    using Api = CApiDriverHost;
    // The W form of GetDefaultDevMode stands right before the A form. Swapping the two moves
    // nothing else, so the entries 32 and 33 alone would show it.
    ExpectSlots({
        {2, &Api::CanChangeSettings},    {3, &Api::GetHelpFileName},     {4, &Api::GetDriverDirectory},
        {6, &Api::GetModelName},         {8, &Api::GetPrinterName},      {11, &Api::GetSaveMode},
        {12, &Api::GetDevMode},          {14, &Api::GetDevModeSize},     {17, &Api::FindPrivateBlock},
        {19, &Api::AddPrivateBlock},     {21, &Api::GetTableEntry},      {22, &Api::GetTableCount},
        {23, &Api::RemovePrivateBlock},  {32, &Api::GetDefaultDevModeW}, {33, &Api::GetDefaultDevModeA},
        {35, &Api::FindPrivateBlockIn},  {36, &Api::GetUserStoreValue},  {37, &Api::SetUserStoreValue},
        {53, &Api::IsUserStoreReadOnly}, {62, &Api::CheckFilePath},      {68, &Api::GetHostInfo},
        {71, &Api::GetDeviceExtent},     {72, &Api::GetPageSize},        {76, &Api::GetDriverSettings},
        {77, &Api::GetDeviceRecord},     {79, &Api::GetPaperRecord},     {84, &Api::GetOptionRecord},
        {93, &Api::GetUILanguage},       {94, &Api::LoadString},         {98, &Api::FindPrivateBlockInDevMode},
        {116, &Api::SetSharedValue},     {117, &Api::GetSharedValue},    {122, &Api::GetUIModuleHandle},
        {127, &Api::GetUserStoreKey},    {128, &Api::SetUserValueInKey}, {215, &Api::IsLargeUIFont},
        {216, &Api::IsExtraLargeUIFont},
    });
}

TEST(SlotNumbers, HostEnvironment) {
    // A change in front of 17 fails both entries, and one between 17 and 24 fails the second
    // alone.
    ExpectSlots({{17, &CApiHostEnvironment::GetUIMode}, {24, &CApiHostEnvironment::GetHostKind}});
}

TEST(SlotNumbers, Installer) {
    using Api = CApiModuleInstaller;
    // Slots 5 to 9 are listed without a gap, so a change among them shows at its exact place. The
    // entries behind them narrow a change down to a stretch.
    ExpectSlots({
        {5, &Api::GetFileVersion},
        {6, &Api::IsAnsiHost},
        {7, &Api::GetModuleRegistryEntry},
        {8, &Api::SetModuleRegistryEntry},
        {9, &Api::DeleteModuleRegistryEntry},
        {14, &Api::CanInstall},
        {18, &Api::AnsiToWide},
        {21, &Api::ResolveModuleFileName},
    });
}

TEST(SlotNumbers, PrintHost) {
    using Api = CApiPrintHost;
    // The four Create functions are not all neighbours. A slot lost at 31 would pull CreatePath to
    // 31, CreateClip to 33 and GetDataBlock to 46, while CreateBrush stayed at 30.
    ExpectSlots({
        {1, &Api::WriteOutput},
        {10, &Api::GetPageFlags},
        {16, &Api::GetDeviceRenderer},
        {17, &Api::GetDriverHost},
        {23, &Api::GetBrushContext},
        {29, &Api::CreateBitmap},
        {30, &Api::CreateBrush},
        {32, &Api::CreatePath},
        {34, &Api::CreateClip},
        {47, &Api::GetDataBlock},
    });
}

TEST(SlotNumbers, DrawObject) {
    using Api = CApiDrawObject;
    ExpectSlots({
        {10, &Api::DrawBitmap},
        {15, &Api::DrawPath},
        {29, &Api::BeginDraw},
        {30, &Api::EndDraw},
    });
}

TEST(SlotNumbers, DeviceRenderer) {
    // CApiDrawObject has a DrawBitmap and a DrawPath as well, there at 10 and 15. A number belongs
    // to the class named in the pointer and cannot be carried over by function name.
    ExpectSlots({{7, &CApiDeviceRenderer::DrawBitmap}, {11, &CApiDeviceRenderer::DrawPath}});
}

TEST(SlotNumbers, Path) {
    // Slots count from 0, which Destroy holds here, so a slot put in front of it would fail both
    // entries.
    ExpectSlots({{0, &CApiObjPath::Destroy}, {9, &CApiObjPath::SetPathData}});
}

TEST(SlotNumbers, Clip) {
    ExpectSlots({{0, &CApiObjClip::Destroy}, {15, &CApiObjClip::SetRect}});
}

TEST(SlotNumbers, Brush) {
    using Api = CApiObjBrush;
    ExpectSlots({
        {0, &Api::Destroy},
        {2, &Api::GetColor},
        {14, &Api::SetContext},
        {16, &Api::GetPatternColor},
        {17, &Api::GetPatternBits},
        {25, &Api::CreatePattern},
        {29, &Api::Reset},
    });
}

TEST(SlotNumbers, Bitmap) {
    using Api = CApiObjBitmap;
    // The entries run from 0 to 19 without a gap, so the first one that fails marks where a slot
    // was added, dropped or swapped.
    ExpectSlots({
        {0, &Api::Destroy},          {1, &Api::GetBitmapHandle}, {2, &Api::IsValid},        {3, &Api::GetStride},
        {4, &Api::GetPaletteHandle}, {5, &Api::CreateDIB},       {6, &Api::GetInfoHeader},  {7, &Api::GetColorTable},
        {8, &Api::GetBits},          {9, &Api::GetColorUsage},   {10, &Api::GetStateValue}, {11, &Api::SetColorUsage},
        {12, &Api::SetBits},         {13, &Api::SetSize},        {14, &Api::SelectPalette}, {15, &Api::SelectBitmap},
        {16, &Api::CopyFormat},      {17, &Api::TestStateFlag},  {18, &Api::SetJPEGBits},   {19, &Api::SetTrueColor},
    });
}

TEST(SlotNumbers, Font) {
    using Api = CApiObjFont;
    // The user value is read at 3 and set at 4, while CApiCtrlSetCollection sets at 1 and reads at
    // 2. Giving both classes one common order would break one of them.
    ExpectSlots({
        {0, &Api::Destroy},
        {1, &Api::GetFontHandle},
        {2, &Api::GetFontDesc},
        {3, &Api::GetUserValue},
        {4, &Api::SetUserValue},
        {5, &Api::CalculateXForm},
        {6, &Api::GetFontManager},
        {7, &Api::GetFontDataProvider},
    });
}

TEST(SlotNumbers, FontManager) {
    using Api = CApiFontManager;
    // Three pairs have the W form right before the A form, at 16, 23 and 26. As above, a swap
    // within a pair shows in that pair only.
    ExpectSlots({
        {0, &Api::Destroy},
        {1, &Api::SetFont},
        {2, &Api::ResetCharCache},
        {3, &Api::FilterNewChars},
        {4, &Api::GetMaxGlyphOutlineSize},
        {5, &Api::GetMaxStringOutlineSize},
        {6, &Api::GetMaxGlyphDataSize},
        {7, &Api::GetMaxTrueTypeGlyphSize},
        {8, &Api::GetGlyphOutline},
        {9, &Api::GetTransformedGlyphOutline},
        {10, &Api::GetGlyphBitmapSub},
        {11, &Api::GetTrueTypeGlyph},
        {12, &Api::GetGlyphData},
        {13, &Api::GetGlyphIndex},
        {14, &Api::GetVerticalGlyphIndex},
        {15, &Api::GetFontTable},
        {16, &Api::GetTextMetricW},
        {17, &Api::GetTextMetricA},
        {18, &Api::GetTextAlign},
        {19, &Api::GetCharABCWidths},
        {20, &Api::GetCharWidth},
        {21, &Api::GetCharWidthFloat},
        {22, &Api::GetKerningPairs},
        {23, &Api::GetOutlineTextMetricsW},
        {24, &Api::GetOutlineTextMetricsA},
        {25, &Api::GetFontLanguageInfo},
        {26, &Api::GetTextFaceW},
        {27, &Api::GetTextFaceA},
        {28, &Api::GetFontCodePage},
        {29, &Api::GetCharsetCodePage},
        {30, &Api::GetFontCharset},
        {31, &Api::GetFontValue},
        {32, &Api::IsBoldSimulation},
        {33, &Api::IsRotatedBoldSimulation},
        {34, &Api::GetStringBitmap},
    });
}

TEST(SlotNumbers, FontDataProvider) {
    using Api = CApiFontDataProvider;
    // CApiFontManager has functions of the same three names at 15, 12 and 31, so even their order
    // differs between the two classes.
    ExpectSlots({{1, &Api::GetFontTable}, {3, &Api::GetGlyphData}, {4, &Api::GetFontValue}});
}

TEST(SlotNumbers, DeviceContext) {
    ExpectSlots({{11, &CApiDeviceContext::GetTextMode}, {12, &CApiDeviceContext::GetDeviceInfo}});
}

TEST(SlotNumbers, BitmapContext) {
    // One list can mix classes, because the pointer in an entry says whose slots are counted: 52
    // is a slot of CApiBitmapTarget, not of CApiBitmapContext.
    ExpectSlots({{16, &CApiBitmapContext::GetTarget}, {52, &CApiBitmapTarget::UseDibSection}});
}

TEST(SlotNumbers, Collection) {
    using Api = CApiCtrlSetCollection;
    // The Reserved members keep places taken. Without Reserved10 and Reserved11, AttachHost would
    // slide from 12 to 10. Their names carry their numbers, so a moved one needs a new name too.
    ExpectSlots({
        {0, &Api::Destroy},
        {1, &Api::SetUserValue},
        {2, &Api::GetUserValue},
        {3, &Api::GetControlSetCount},
        {4, &Api::SetHostEnvironment},
        {5, &Api::GetControlSet},
        {6, &Api::GetHostEnvironment},
        {7, &Api::SetHost},
        {8, &Api::GetHost},
        {9, &Api::InitPrivateData},
        {10, &Api::Reserved10},
        {11, &Api::Reserved11},
        {12, &Api::AttachHost},
        {13, &Api::Reserved13},
        {14, &Api::RefreshPrivateData},
        {15, &Api::Reserved15},
        {16, &Api::Reserved16},
        {17, &Api::ConvertPrivateData},
        {18, &Api::Reserved18},
        {19, &Api::Reserved19},
    });
}

TEST(SlotNumbers, ControlSet) {
    using Api = CApiControlSet;
    ExpectSlots({
        {0, &Api::Destroy},       {1, &Api::GetKind},           {2, &Api::GetControlSetId},   {3, &Api::GetTitleId},
        {4, &Api::Reserved4},     {5, &Api::GetTitle},          {6, &Api::GetDialogSize},     {7, &Api::GetDefaultSize},
        {8, &Api::SetPosition},   {9, &Api::SetExtent},         {10, &Api::GetExtentX},       {11, &Api::GetExtentY},
        {12, &Api::GetUserData},  {13, &Api::Reserved13},       {14, &Api::Reserved14},       {15, &Api::ShowPage},
        {16, &Api::ActivatePage}, {17, &Api::ValidateSettings}, {18, &Api::Reserved18},       {19, &Api::ApplyChanges},
        {20, &Api::SetOwner},     {21, &Api::GetOwner},         {22, &Api::AttachHost},       {23, &Api::Reserved23},
        {24, &Api::Reserved24},   {25, &Api::SetDefaultsMode},  {26, &Api::IsDefaultsMode},   {27, &Api::GetParameter},
        {28, &Api::SetParameter}, {29, &Api::LeavePage},        {30, &Api::OnControlCommand}, {31, &Api::Reserved31},
        {32, &Api::Reserved32},   {33, &Api::Reserved33},
    });
    // LoadResString takes 34, the number right behind the last one listed for CApiControlSet, and
    // Destroy is 0 in both classes.
    ExpectSlots({{0, &CApiControlSetPage::Destroy}, {34, &CApiControlSetPage::LoadResString}});
}

TEST(SlotNumbers, FeatureSet) {
    using Api = CApiWatermark;
    ExpectSlots({
        {0, &Api::Destroy},
        {1, &Api::SetPrintHost},
        {2, &Api::Reserved2},
        {3, &Api::SetUserValue},
        {4, &Api::GetUserValue},
        {5, &Api::Reserved5},
        {6, &Api::NeedsPhase},
        {7, &Api::OutputPage},
    });
}

}  // namespace
