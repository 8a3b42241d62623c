/*
 * Registers the capability items, which have a key and an id but no control, options or binding.
 * The group is nothing but a table: BuildCapabilityGroup hands the whole array over in one call,
 * so a new row in the table is a new item in the group. What an item does is left to its class.
 */
#include "settings/capabilities/CmSvCap.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

// The values go by position, as kind, key and id, and the other fields keep their defaults. Paper,
// paper source and paper destination have classes of their own; the other rows share CmSvCap and
// differ only in key and id. The two don't always match in wording, as in Cap$UDP with
// CapUserPaper or Cap$VarFuncFlg with CapFunctions, so go by the row.
constexpr ItemDescriptor kCapabilities[] = {
    {Kind<CmSvCap>, "Cap$Header", SettingId::CapHeader},
    {Kind<CmSvCap>, "Cap$Engine", SettingId::CapEngine},
    {Kind<CmSvCap>, "Cap$RAM", SettingId::CapRam},
    {Kind<CmSvCap>, "Cap$ROM", SettingId::CapRom},
    {Kind<CmSvCap>, "Cap$Inserter", SettingId::CapInserter},
    {Kind<CmSvCap>, "Cap$Storage", SettingId::CapStorage},
    {Kind<CmSvCap>, "Cap$Fax", SettingId::CapFax},
    {Kind<CmSvCap>, "Cap$PageProtect", SettingId::CapPageProtect},
    {Kind<CmSvCap>, "Cap$Font", SettingId::CapFont},
    {Kind<CmSvCap>, "Cap$ColorSpace", SettingId::CapColorSpace},
    {Kind<CmSvCap>, "Cap$PixelDepth", SettingId::CapPixelDepth},
    {Kind<CmSvCap>, "Cap$Layout", SettingId::CapLayout},
    {Kind<CmSvCap>, "Cap$MailBox", SettingId::CapMailBox},
    {Kind<CmSvCap>, "Cap$Staple", SettingId::CapStaple},
    {Kind<CmSvCap>, "Cap$Fold", SettingId::CapFold},
    {Kind<CmSvCap>, "Cap$Form", SettingId::CapForm},
    {Kind<CmSvCap_Paper>, "Cap$Paper", SettingId::CapPaper},
    {Kind<CmSvCap>, "Cap$UDP", SettingId::CapUserPaper},
    {Kind<CmSvCap_PaperSource>, "Cap$PaperSource", SettingId::CapPaperSource},
    {Kind<CmSvCap_PaperDestination>, "Cap$PaperDestination", SettingId::CapPaperDestination},
    {Kind<CmSvCap>, "Cap$Media", SettingId::CapMedia},
    {Kind<CmSvCap>, "Cap$TonerSave", SettingId::CapTonerSave},
    {Kind<CmSvCap>, "Cap$SmoothingMode", SettingId::CapSmoothingMode},
    {Kind<CmSvCap>, "Cap$DitherSmoothing", SettingId::CapDitherSmoothing},
    {Kind<CmSvCap>, "Cap$HalfTone", SettingId::CapHalftone},
    {Kind<CmSvCap>, "Cap$HalftoneObj", SettingId::CapHalftoneObj},
    {Kind<CmSvCap>, "Cap$Grayout", SettingId::CapGrayout},
    {Kind<CmSvCap>, "Cap$VarFuncFlg", SettingId::CapFunctions},
    {Kind<CmSvCap>, "Cap$ExpRAM", SettingId::CapExpRam},
    {Kind<CmSvCap>, "Cap$ExpFontCard", SettingId::CapExpFontCard},
    {Kind<CmSvCap>, "Cap$ExpDuplex", SettingId::CapExpDuplex},
    {Kind<CmSvCap>, "Cap$ExpPaperSource", SettingId::CapExpPaperSource},
    {Kind<CmSvCap>, "Cap$ExpPaperDestination", SettingId::CapExpPaperDestination},
    {Kind<CmSvCap>, "Cap$ExpInserter", SettingId::CapExpInserter},
    {Kind<CmSvCap>, "Cap$ExpStorage", SettingId::CapExpStorage},
    {Kind<CmSvCap>, "Cap$ExpFax", SettingId::CapExpFax},
};

}  // namespace

void BuildCapabilityGroup(CmSvGroup& group) {
    group.Add(kCapabilities);
}

}  // namespace velmo
