// The keys of the areas of the device settings: which areas and choices a type shows, its functions, its classes,
// the administrator's defaults for users and departments, and the output trays.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

// Ties one full ".status" key to the flag it shows or hides. Keys have to be unique in the table
// but ids need not be: "function-settings.fold-unit.status" and "function-settings.fold.status"
// both lead to FoldUnit, and the department management choices are spelled both as "Dept", "Off",
// "User" and as "on", "off", "user".
struct ShownArea {
    // The complete key, with its ".status" ending. AddAreaKeys passes it on as it stands, unlike
    // the ignored keys, which get a prefix first.
    std::wstring_view key;
    ShownFlagId id;
};

// clang-format off
constexpr ShownArea kShownAreas[] = {
    {L"about.status", ShownFlagId::About},
    {L"add-in-information.status", ShownFlagId::AddinInformation},
    {L"details.status", ShownFlagId::Details},
    {L"device-type1.a3.status", ShownFlagId::SizeClassA3},
    {L"device-type1.a4.status", ShownFlagId::SizeClassA4},
    {L"device-type1.status", ShownFlagId::SizeClass},
    {L"device-type2.color.status", ShownFlagId::ColorClassColor},
    {L"device-type2.monochrome.status", ShownFlagId::ColorClassMono},
    {L"device-type2.status", ShownFlagId::ColorClass},
    {L"device-type3.mfp.status", ShownFlagId::DeviceKindMfp},
    {L"device-type3.sfp.status", ShownFlagId::DeviceKindSfp},
    {L"device-type3.status", ShownFlagId::DeviceKind},
    {L"font-settings.status", ShownFlagId::FontSettings},
    {L"function-settings.2-sided-printing.status", ShownFlagId::DuplexUnit},
    {L"function-settings.ecostaple.status", ShownFlagId::EcoStaple},
    {L"function-settings.fold-unit.c-z-fold.status", ShownFlagId::CzFold},
    {L"function-settings.fold-unit.multi-fold.status", ShownFlagId::MultiFold},
    {L"function-settings.fold-unit.multi-no-2fold.status", ShownFlagId::MultiFoldNoHalf},
    {L"function-settings.fold-unit.status", ShownFlagId::FoldUnit},
    {L"function-settings.fold-unit.z-fold.status", ShownFlagId::ZFold},
    {L"function-settings.fold.status", ShownFlagId::FoldUnit},
    {L"function-settings.fore-trimmer.status", ShownFlagId::ForeTrimmer},
    {L"function-settings.perfect-binding.status", ShownFlagId::PerfectBinder},
    {L"function-settings.propunchck.status", ShownFlagId::ProPuncher},
    {L"function-settings.punch.2-holes.status", ShownFlagId::Punch2Holes},
    {L"function-settings.punch.2-or-3-holes.status", ShownFlagId::Punch2Or3Holes},
    {L"function-settings.punch.2-or-4-holes.status", ShownFlagId::Punch2Or4Holes},
    {L"function-settings.punch.4-holes.status", ShownFlagId::Punch4Holes},
    {L"function-settings.punch.status", ShownFlagId::Puncher},
    {L"function-settings.punchck.status", ShownFlagId::Puncher},
    {L"function-settings.saddle-stitch.status", ShownFlagId::SaddleStitch},
    {L"function-settings.shift.status", ShownFlagId::Shift},
    {L"function-settings.staple.status", ShownFlagId::Staple},
    {L"function-settings.top-bottom-trimmer.status", ShownFlagId::TopBottomTrimmer},
    {L"function.spec-id.status", ShownFlagId::SpecificationId},
    {L"function.spec-version.status", ShownFlagId::SpecificationVersion},
    {L"function.status", ShownFlagId::FunctionVersion},
    {L"get-device-information.status", ShownFlagId::GetDeviceInformation},
    {L"language-setting.status", ShownFlagId::LanguageSetting},
    {L"other-settings.department-id-management-setting.allow-pin-setting.status", ShownFlagId::DepartmentAllowPin},
    {L"other-settings.department-id-management-setting.auth-at-device.status", ShownFlagId::DepartmentAuthAtDevice},
    {L"other-settings.department-id-management-setting.no-accounting-for-bw-printing.status", ShownFlagId::DepartmentSkipMono},
    {L"other-settings.secure-printing-function-of-device.status", ShownFlagId::SecureWatermark},
    {L"other-settings.set-user-information.status", ShownFlagId::SetUserInformation},
    {L"other-settings.spooling-at-host.auto.status", ShownFlagId::SpoolAuto},
    {L"other-settings.spooling-at-host.disable.status", ShownFlagId::SpoolDisabled},
    {L"other-settings.spooling-at-host.host.status", ShownFlagId::SpoolAtHost},
    {L"other-settings.spooling-at-host.status", ShownFlagId::SpoolSetting},
    {L"other-settings.use-department-id-management.Dept.status", ShownFlagId::ManagementByDepartment},
    {L"other-settings.use-department-id-management.Off.status", ShownFlagId::ManagementOff},
    {L"other-settings.use-department-id-management.User.status", ShownFlagId::ManagementByUser},
    {L"other-settings.use-department-id-management.off.status", ShownFlagId::ManagementOff},
    {L"other-settings.use-department-id-management.on.status", ShownFlagId::ManagementByDepartment},
    {L"other-settings.use-department-id-management.status", ShownFlagId::UserManagement},
    {L"other-settings.use-department-id-management.user.status", ShownFlagId::ManagementByUser},
    {L"other-settings.user-id-management-setting.allow-pin-setting.status", ShownFlagId::UserAllowPin},
    {L"other-settings.user-id-management-setting.auth-at-device.status", ShownFlagId::UserAuthAtDevice},
    {L"other-settings.user-information-setting.default-value-settings.confirm-info-for-secured-print.status", ShownFlagId::DefaultConfirmSecuredPrint},
    {L"other-settings.user-information-setting.default-value-settings.confirm-name-for-printing.status", ShownFlagId::DefaultConfirmName},
    {L"other-settings.user-information-setting.default-value-settings.fix-info-confirmation-setting.status", ShownFlagId::FixSecuredPrintConfirmation},
    {L"other-settings.user-information-setting.default-value-settings.fix-name-confirmation-setting.status", ShownFlagId::FixNameConfirmation},
    {L"other-settings.user-information-setting.default-value-settings.name-to-set.user-name.status", ShownFlagId::DefaultUserName},
    {L"other-settings.user-information-setting.default-value-settings.pin-for-secured-print.status", ShownFlagId::DefaultPin},
    {L"other-settings.user-information-setting.default-value-settings.prohibit-name-change.status", ShownFlagId::ProhibitNameChange},
    {L"other-settings.user-information-setting.default-value-settings.status", ShownFlagId::UserDefaults},
    {L"paper-output-settings.details.status", ShownFlagId::OutputOptions},
    {L"paper-output-settings.finisher.status", ShownFlagId::Finisher},
    {L"paper-output-settings.stacker-type.status", ShownFlagId::StackerType},
    {L"paper-source-settings.inserter-type.status", ShownFlagId::InserterType},
    {L"paper-source-settings.optional-paper-source.status", ShownFlagId::OptionalPaperSource},
    {L"paper-source-settings.paper-size-details.add-regional-paper-size.status", ShownFlagId::RegionalPaperSizes},
    {L"paper-source-settings.paper-size-details.status", ShownFlagId::PaperSizeDetails},
    {L"paper-source-settings.paper-source-details.status", ShownFlagId::PaperSourceDetails},
    {L"special.status", ShownFlagId::Special},
};
// clang-format on

template <class Bit>
RecordField BitOf(size_t offset, Bit bit) {
    // The size is fixed at four bytes, so the member at `offset` has to be 32 bits wide. The
    // enumerator's number becomes the mask: an enumerator worth 0x4 gives {offset, 4, 0x4}. The
    // cast to uint16_t is needed because braces refuse a narrowing size_t, and it would silently
    // wrap an offset of 65536 or more.
    return {static_cast<uint16_t>(offset), 4, std::to_underlying(bit)};
}

/// A number that is only 0 or not; the import stores 1 or 0.
RecordField Dword(size_t offset) {
    // The mask covers all 32 bits, so a member holding 2 counts as set just as one holding 1 does.
    // The trailing 1 is what gets stored for a set switch, in place of the mask itself.
    return {static_cast<uint16_t>(offset), 4, 0xFFFFFFFF, RecordField::Store::Value, 1};
}

// A field that spans a complete member, for members that hold one number rather than a set of
// bits. The caller states the size because an offset says nothing about width: it is 1 for
// `sizeClass`, 2 for `spoolMode` and 4 for `foldKinds`, and a wrong one would take in neighbouring
// bytes or miss part of the number.
RecordField Whole(size_t offset, uint8_t size) {
    return {static_cast<uint16_t>(offset), size};
}

// The numbers are the values of the one-byte `sizeClass`, so a zeroed record means "a3", although
// "a4" is listed first.
constexpr ChoiceWord kSizeClassWords[] = {{L"a4", 1}, {L"a3", 0}};
// As with the size class, 0 is the second word here: a zeroed `colorClass` means "color".
constexpr ChoiceWord kColorClassWords[] = {{L"monochrome", 1}, {L"color", 0}};
// Here 0 is the first word, "mfp". The numbers are written out in these tables because position
// does not give them.
constexpr ChoiceWord kDeviceKindWords[] = {{L"mfp", 0}, {L"sfp", 1}};
// One bit per word, together 0x1 + 0x2 + 0x4 + 0x8 = 0x0F, which is the mask that AddFunctionKeys
// gives the field. A further word needs a bit of its own and a wider mask there.
constexpr ChoiceWord kPunchWords[] = {
    {L"2-or-4-holes", 0x4}, {L"2-holes", 0x1}, {L"2-or-3-holes", 0x2}, {L"4-holes", 0x8}};
// The words go from the widest set of folds to the narrowest, and each value contains the bits of
// those after it: 0xEC holds 0xCC, which holds 0x0C, which holds 0x04. The last number in a row is
// a bit that no later row has. In 0xCC, for example, 0x40 is set and 0x20 is clear, which tells
// "multi-no-2fold" from "multi-fold". A new row has to keep both the order and the nesting.
constexpr ChoiceWord kFoldUnitWords[] = {{L"multi-fold", 0xEC, ChoiceFlag::Keep, 0x20},
                                         {L"multi-no-2fold", 0xCC, ChoiceFlag::Keep, 0x40},
                                         {L"c-z-fold", 0x0C, ChoiceFlag::Keep, 0x08},
                                         {L"z-fold", 0x04}};
// "off" has a bit of its own, 0x1, and is not the absence of the others, so a `management` of 0
// matches none of the three words. Together the bits make the mask 0x7 used in
// AddOtherSettingKeys.
constexpr ChoiceWord kDepartmentModeWords[] = {{L"on", 0x2}, {L"off", 0x1}, {L"user", 0x4}};
// Plain numbers, not bits: "disable" is 2 and "host" is 1, and a zeroed `spoolMode` means "auto".
constexpr ChoiceWord kSpoolWords[] = {{L"disable", 2}, {L"host", 1}, {L"auto", 0}};
// Where the user name comes from. A zeroed `nameSource` means the logon name, whose form
// kLogonNameFormWords then tells.
constexpr ChoiceWord kUserNameSourceWords[] = {{L"enter-name", 2}, {L"computer-name", 1}, {L"logon-name", 0}};
constexpr ChoiceWord kLogonNameFormWords[] = {
    {L"useraccount-name", 0}, {L"display-name", 1}, {L"userprincipal-name", 2}, {L"userprincipal-nameshort", 3}};
// 1 goes with a domain name that is entered, which has its own text key ending in
// "domain-name.entername.name.value".
constexpr ChoiceWord kDomainSourceWords[] = {{L"fixed-domain-name", 0}, {L"enter-domain-name", 1}};

// Adds the ".value" keys for what the device can do and for its classes. Functions that are simply
// there or not go through the table of bits, while punching and folding also have a choice key
// that tells which kinds there are. "punchck" and "fold" set a bit in `finishing`, "punch" and
// "fold-unit" fill `punchKinds` and `foldKinds`, so neither key of such a pair stands in for the
// other.
void AddFunctionKeys(KeyList& keys) {
    struct FunctionBit {
        // The middle part of the key alone. The loop below puts "function-settings." before it and
        // ".value" after it.
        std::wstring_view key;
        RecordField bit;
    };
    // The offset of the member, not its contents. Rows whose bit lives in `functions` or
    // `punchKinds` name their own offset instead, and pairing an enumerator with the wrong member
    // would still compile, since BitOf takes any enumeration.
    const size_t finishing = offsetof(DeviceRecord, finishing);
    const FunctionBit functions[] = {
        {L"2-sided-printing", BitOf(offsetof(DeviceRecord, functions), DeviceFunction::Duplex)},
        {L"ecostaple", BitOf(finishing, Finishing::EcoStaple)},
        {L"fold", BitOf(finishing, Finishing::Fold)},
        {L"fore-trimmer", BitOf(finishing, Finishing::ForeTrimmer)},
        {L"perfect-binding", BitOf(finishing, Finishing::PerfectBinding)},
        {L"propunchck", BitOf(offsetof(DeviceRecord, punchKinds), PunchKind::ProPuncher)},
        {L"punchck", BitOf(finishing, Finishing::Punch)},
        {L"saddle-stitch", BitOf(finishing, Finishing::SaddleStitch)},
        {L"shift", BitOf(offsetof(DeviceRecord, functions), DeviceFunction::Shift)},
        {L"staple", BitOf(finishing, Finishing::Staple)},
        {L"top-bottom-trimmer", BitOf(finishing, Finishing::TopBottomTrimmer)},
    };
    for (const FunctionBit& function : functions) {
        // The view is turned into a std::wstring because a literal and a view cannot be joined
        // with "+". The row "ecostaple" becomes "function-settings.ecostaple.value".
        AddSetting(keys, L"function-settings." + std::wstring(function.key) + L".value",
                   SwitchKey{function.bit, kOnOff});
    }
    // The mask 0x0F limits this choice to the four bits of kPunchWords, because `punchKinds` is
    // shared with the "propunchck" switch above.
    AddSetting(keys, L"function-settings.punch.value",
               ChoiceKey{{offsetof(DeviceRecord, punchKinds), 4, 0x0F}, kPunchWords, ChoiceKind::Exclusive});
    // Nested, not Exclusive, because the values of kFoldUnitWords overlap: 0x04 is part of all
    // four, so a single shared bit cannot decide the word.
    AddSetting(keys, L"function-settings.fold-unit.value",
               ChoiceKey{Whole(offsetof(DeviceRecord, foldKinds), 4), kFoldUnitWords, ChoiceKind::Nested});

    // The three class members are one byte each and hold a number, so they take Whole with size 1
    // and not BitOf, which would span four bytes.
    AddSetting(keys, L"device-type1.value", ChoiceKey{Whole(offsetof(DeviceRecord, sizeClass), 1), kSizeClassWords});
    AddSetting(keys, L"device-type2.value", ChoiceKey{Whole(offsetof(DeviceRecord, colorClass), 1), kColorClassWords});
    AddSetting(keys, L"device-type3.value", ChoiceKey{Whole(offsetof(DeviceRecord, kind), 1), kDeviceKindWords});
    // A single locale bit, but written with the words "jp" and "none" where the other switches
    // here use kOnOff.
    AddSetting(keys, L"printerlocalecountry.value",
               SwitchKey{BitOf(offsetof(DeviceRecord, locale), DeviceLocale::Japan), {L"jp", L"none"}});
    AddSetting(keys, L"select-type.auto-get-device-information.value",
               SwitchKey{Dword(offsetof(DeviceRecord, autoGetDeviceInfo)), kOnOff});
}

// Adds the ".value" keys of user and department management, spooling and the user defaults. Three
// local helpers cover the repeated shapes, a 32-bit switch, a bit in `functions` and a text, and
// each appends ".value" itself, so the names passed to them must not carry it. Settings with a
// list of words are added directly and spell out the full ending.
void AddOtherSettingKeys(KeyList& keys) {
    const std::wstring other = L"other-settings.";
    const std::wstring defaults = other + L"user-information-setting.default-value-settings.";
    // For switches that have a 32-bit member to themselves. The offset is counted from the start
    // of DeviceRecord, also for members inside `accounts` or `userDefaults`, so offsetof has to
    // name the full path.
    const auto dword = [&](const std::wstring& key, size_t offset) {
        AddSetting(keys, key + L".value", SwitchKey{Dword(offset), kOnOff});
    };
    dword(other + L"department-id-management-setting.allow-pin-setting",
          offsetof(DeviceRecord, accounts.departmentAllowPin));
    dword(other + L"department-id-management-setting.auth-at-device",
          offsetof(DeviceRecord, accounts.departmentAuthAtDevice));
    dword(other + L"department-id-management-setting.no-accounting-for-bw-printing",
          offsetof(DeviceRecord, accounts.departmentSkipMono));
    dword(other + L"user-id-management-setting.allow-pin-setting", offsetof(DeviceRecord, accounts.userAllowPin));
    dword(other + L"user-id-management-setting.auth-at-device", offsetof(DeviceRecord, accounts.userAuthAtDevice));
    dword(defaults + L"confirm-info-for-secured-print", offsetof(DeviceRecord, userDefaults.confirmSecuredPrint));
    dword(defaults + L"fix-info-confirmation-setting",
          offsetof(DeviceRecord, userDefaults.fixSecuredPrintConfirmation));
    dword(defaults + L"prohibit-name-change", offsetof(DeviceRecord, userDefaults.prohibitNameChange));

    const size_t functions = offsetof(DeviceRecord, functions);
    // For switches that share the `functions` member, one bit each. Neighbours in the key tree can
    // differ in storage: "confirm-info-for-secured-print" is a number in `userDefaults` and goes
    // through `dword`, while "confirm-name-for-printing" is a bit and goes through this helper.
    const auto bit = [&](const std::wstring& key, DeviceFunction function) {
        AddSetting(keys, key + L".value", SwitchKey{BitOf(functions, function), kOnOff});
    };
    bit(other + L"secure-printing-function-of-device", DeviceFunction::SecureWatermark);
    bit(other + L"set-user-information", DeviceFunction::SetUserInformation);
    bit(defaults + L"confirm-name-for-printing", DeviceFunction::ConfirmUserName);
    bit(defaults + L"fix-name-confirmation-setting", DeviceFunction::FixNameConfirmation);

    // The mask 0x7 is the union of the three mode bits. Exclusive fits because "on", "off" and
    // "user" rule each other out.
    AddSetting(keys, other + L"use-department-id-management.value",
               ChoiceKey{{offsetof(DeviceRecord, management), 4, 0x7}, kDepartmentModeWords, ChoiceKind::Exclusive});
    // `spoolMode` is two bytes wide, unlike the one-byte choices that follow.
    AddSetting(keys, other + L"spooling-at-host.value",
               ChoiceKey{Whole(offsetof(DeviceRecord, spoolMode), 2), kSpoolWords});
    AddSetting(keys, defaults + L"name-to-set.user-name.value",
               ChoiceKey{Whole(offsetof(DeviceRecord, userDefaults.nameSource), 1), kUserNameSourceWords});
    AddSetting(keys, defaults + L"name-to-set.user-name.logon-name.type.value",
               ChoiceKey{Whole(offsetof(DeviceRecord, userDefaults.logonNameForm), 1), kLogonNameFormWords});
    AddSetting(keys, defaults + L"name-to-set.domain-name.value",
               ChoiceKey{Whole(offsetof(DeviceRecord, userDefaults.domainSource), 1), kDomainSourceWords});

    // The capacity counts array elements, not bytes. Both numbers are cut to 16 bits, so the
    // offset and the length have to stay below 65536.
    const auto text = [&](const std::wstring& key, size_t offset, size_t capacity) {
        AddSetting(keys, key + L".value", TextKey{static_cast<uint16_t>(offset), static_cast<uint16_t>(capacity)});
    };
    // The capacity is taken from the member's own declaration, so resizing the array needs no
    // change here. This works for built-in arrays alone: std::extent_v gives 0 for any other type,
    // such as std::array or a pointer.
    text(defaults + L"pin-for-secured-print", offsetof(DeviceRecord, userDefaults.securedPrintPin),
         std::extent_v<decltype(UserDefaults::securedPrintPin)>);
    text(defaults + L"name-to-set.name", offsetof(DeviceRecord, userDefaults.userName),
         std::extent_v<decltype(UserDefaults::userName)>);
    text(defaults + L"name-to-set.domain-name.entername.name", offsetof(DeviceRecord, userDefaults.domainName),
         std::extent_v<decltype(UserDefaults::domainName)>);
}

/// A file may hold them, but they carry nothing: a department's id and PIN are never handed on.
constexpr std::wstring_view kIgnoredOtherSettings[] = {
    L"user-information-setting.default-value-settings.name-to-set.name.status",
    L"user-information-setting.default-value-settings.name-to-set.user-name.enter-name.status",
    L"user-information-setting.default-value-settings.name-to-set.user-name.computer-name.status",
    L"user-information-setting.default-value-settings.name-to-set.user-name.logon-name.status",
    L"user-information-setting.default-value-settings.name-to-set.user-name.logon-name.type.status",
    L"user-information-setting.default-value-settings.name-to-set.domain-name.fixed.status",
    L"user-information-setting.default-value-settings.name-to-set.domain-name.entername.status",
    L"user-information-setting.default-value-settings.name-to-set.domain-name.entername.name.status",
    L"user-information-setting.display-previously-info-when-confirming.value",
    L"user-information-setting.display-previously-info-when-confirming.status",
    L"user-information-setting.confirm-info-for-secured-print.value",
    L"user-information-setting.confirm-info-for-secured-print.status",
    L"user-information-setting.confirm-name-for-printing.value",
    L"user-information-setting.confirm-name-for-printing.status",
    L"user-information-setting.pin.value",
    L"user-information-setting.pin.status",
    L"user-information-setting.user-name.value",
    L"user-information-setting.user-name.status",
    L"user-information-setting.status",
    L"department-id-management-setting.display-confirm-dialog.value",
    L"department-id-management-setting.display-confirm-dialog.only-when-date-change.status",
    L"department-id-management-setting.display-confirm-dialog.first-time-after-logon.status",
    L"department-id-management-setting.display-confirm-dialog.every-time.status",
    L"department-id-management-setting.display-confirm-dialog.status",
    L"department-id-management-setting.confirm-when-printing.value",
    L"department-id-management-setting.confirm-when-printing.status",
    L"department-id-management-setting.verify.status",
    L"department-id-management-setting.pin.value",
    L"department-id-management-setting.pin.status",
    L"department-id-management-setting.department-id.value",
    L"department-id-management-setting.department-id.status",
    L"department-id-management-setting.status",
};

// Links a word of the file to one byte of a tray's ability block. The order of the rows is
// separate from the order of the bytes: "3-holes-punch" at byte 8 stands before "2-holes-23punch"
// at byte 7.
struct TrayAbilityWord {
    std::wstring_view word;
    // Counted from the start of the block and used for raw addressing, so the twelve abilities
    // need the bytes 0 to 11, and a change to the layout of OutputTrayAbility has to be followed
    // here by hand.
    uint8_t byte;  // in OutputTrayAbility
};

/// What an output tray can do, in the order in which a file names it.
constexpr TrayAbilityWord kTrayAbilityWords[] = {
    {L"shift", 0},         {L"staple", 1},          {L"2-holes-punch", 2}, {L"4-holes-punch", 3},
    {L"3-holes-punch", 8}, {L"2-holes-23punch", 7}, {L"4-holes-swe", 10},  {L"gbc-holes-punch", 9},
    {L"z-fold", 4},        {L"middle-fold", 5},     {L"ecostaple", 6},     {L"kelmordoublepunch", 11},
};

// Adds two keys for each tray, whether it is shown and what it can do, and gathers the trays into
// one more key that lists those installed. The three live in different members, so a tray may be
// shown without being installed.
void AddOutputTrayKeys(KeyList& keys) {
    const std::wstring items = L"paper-output-settings.details.item-list.";
    // The trays go from the last to the first, so a file names the later trays first.
    WordSetKey installed;
    // The test comes before the decrement, so the body sees kOutputTrayCount - 1 down to 0; a
    // count of 3 gives 2, 1, 0. Testing an unsigned index for >= 0 at the end would never stop the
    // loop.
    for (size_t tray = kOutputTrayCount; tray-- > 0;) {
        // The same index picks the row here and the block in `trayAbilities` below, so the order
        // of OutputTrayTable has to match the order of that array.
        const OutputTrayInfo& info = OutputTrayTable()[tray];
        const std::wstring key = items + std::wstring(info.fileWord);
        AddSetting(keys, key + L".status", SwitchKey{BitOf(offsetof(DeviceRecord, shownTrays), info.bit), kShowHide});
        // The tray's bit is the same in `shownTrays` and `installedTrays`; the offset alone tells
        // the two apart.
        installed.words.push_back({info.fileWord, BitOf(offsetof(DeviceRecord, installedTrays), info.bit)});

        // Declared inside the loop so that each tray starts with an empty list, the previous one
        // having been moved away.
        WordSetKey abilities;
        for (const TrayAbilityWord& ability : kTrayAbilityWords) {
            // Skips the blocks of the trays before this one, then goes to the ability's byte. For
            // tray 2 and "staple" that is 2 * sizeof(OutputTrayAbility) + 1 bytes past the start
            // of `trayAbilities`.
            const size_t offset =
                offsetof(DeviceRecord, trayAbilities) + sizeof(OutputTrayAbility) * tray + ability.byte;
            // An ability takes a byte of its own with mask 1, not a bit in a shared 32-bit member,
            // so BitOf would reach into the three abilities after it.
            abilities.words.push_back({ability.word, {static_cast<uint16_t>(offset), 1, 1, RecordField::Store::One}});
        }
        AddSetting(keys, key + L".ability.value", std::move(abilities));
    }
    // Added after the loop because the list is complete only then. `items` already ends in a dot,
    // which gives "paper-output-settings.details.item-list.value".
    AddSetting(keys, items + L"value", std::move(installed));
}

}  // namespace

// Collects the keys of all the areas in `keys`. The two tables come first, then the three helpers,
// none of which reads what another has added.
void AddAreaKeys(KeyList& keys) {
    for (const ShownArea& area : kShownAreas) AddSetting(keys, area.key, ShowKey(area.id));
    for (const std::wstring_view key : kIgnoredOtherSettings) {
        // IgnoredKey is given no offset, so the key has no place in the record. The table leaves
        // out the "other-settings." prefix that its rows share, and it is put back here.
        AddSetting(keys, L"other-settings." + std::wstring(key), IgnoredKey{});
    }
    AddFunctionKeys(keys);
    AddOtherSettingKeys(keys);
    AddOutputTrayKeys(keys);
}

}  // namespace velmo::typekeys
