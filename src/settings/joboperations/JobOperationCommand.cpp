#include "settings/joboperations/JobOperationCommand.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/Trace.h"
#include "context/DriverContext.h"
#include "core/record/SerializedRecord.h"
#include "device/DeviceRecord.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

constexpr uint32_t kWholeSetSize = 432;
constexpr uint32_t kLayoutCodesSize = 11 * sizeof(uint32_t);

// The values whose size the product-class layer answers.
constexpr DyrkItemId kModuleDescriptor{1193};
constexpr DyrkItemId kDocumentTitle{1188};
constexpr DyrkItemId kGraphicsMode{1042};
constexpr DyrkItemId kFourByteValues[] = {DyrkItemId{1185}, DyrkItemId{2081}, DyrkItemId{2086}};

/// The product classes whose devices have no module descriptor.
constexpr ProductClass kWithoutModuleDescriptor[] = {ProductClass{5010}, ProductClass{5011}, ProductClass{5012},
                                                     ProductClass{5020}};

DyrkResult WriteSize(SdkBuffer size, size_t bytes) {
    return Written(size.Write(static_cast<uint32_t>(bytes)));
}

/// The version of the interface, which the whole-set block starts with.
constexpr uint32_t kCommandVersion = 0x05100200;

/// A field of the whole-set block that holds one number.
struct WholeSetField {
    uint16_t offset;
    uint16_t id;
};

/// In the order in which the fields are read.
constexpr WholeSetField kWholeSetNumbers[] = {
    {4, 23},     {8, 24},     {12, 25},    {16, 1028},  {20, 1029},  {24, 1149},  {28, 1032},  {32, 1033},  {36, 1034},
    {40, 1122},  {44, 1035},  {48, 1131},  {52, 1143},  {56, 1132},  {60, 1144},  {64, 1133},  {68, 1145},  {72, 1085},
    {76, 1086},  {80, 1087},  {84, 1036},  {88, 1037},  {108, 1040}, {112, 1043}, {116, 1044}, {120, 1045}, {124, 1046},
    {128, 1047}, {132, 1048}, {136, 1049}, {140, 1050}, {144, 1051}, {148, 1052}, {152, 1053}, {156, 1054}, {160, 1055},
    {164, 1025}, {168, 1026}, {172, 20},   {176, 21},   {180, 1027}, {196, 1088}, {200, 1089}, {212, 1120}, {216, 1121},
    {220, 1177}, {240, 1141}, {244, 1142}, {248, 1056}, {252, 1097}, {256, 1081}, {260, 1082}, {264, 1083}, {268, 1084},
    {272, 1090}, {276, 1091}, {280, 1092}, {284, 1093}, {288, 1094}, {292, 1095}, {296, 1134}, {300, 1135}, {304, 1136},
    {308, 1137}, {312, 1138}, {316, 1159}, {320, 1162}, {324, 1163}, {328, 1164}, {332, 1165}, {336, 1166}, {340, 1167},
    {344, 1168}, {348, 1170}, {352, 1140}, {356, 1147}, {360, 1171}, {364, 1173}, {368, 27},   {372, 1176}, {380, 1077},
    {388, 1096}, {392, 1152}, {396, 1172}, {400, 1174}, {404, 1178}, {408, 1179}, {412, 1181}, {416, 1183}, {420, 1184},
    {424, 1187}, {428, 1192},
};

// Fields of the whole-set block that are no single number of one item.
constexpr size_t kBalanceField = 92;
constexpr size_t kContrastField = 100;
constexpr size_t kDuplexField = 192;
constexpr size_t kScalingFields[] = {204, 208, 224, 228};
constexpr size_t kBindingShiftField = 232;
constexpr size_t kGraphicsModeField = 376;
constexpr size_t kAlwaysOneField = 384;
constexpr size_t kLowResolutionPosterField = 124;

/// The common layer. Each layer above handles the items that it adds or changes, and passes the others down.
class CmNonSvDYRK {
public:
    explicit CmNonSvDYRK(DriverContext& context) : context_(context) {}
    CmNonSvDYRK(const CmNonSvDYRK&) = delete;
    CmNonSvDYRK& operator=(const CmNonSvDYRK&) = delete;
    virtual ~CmNonSvDYRK() = default;

    virtual DyrkResult GetValueSize(DyrkItemId id, SdkBuffer size) {
        switch (id) {
        case DyrkItemId::WholeSet: return WriteSize(size, kWholeSetSize);
        case DyrkItemId::LayoutCodes: return WriteSize(size, kLayoutCodesSize);
        case DyrkItemId::RecordCopy: {
            const size_t bytes = GetSerializedRecordSize(context_.core());
            return bytes == 0 ? DyrkResult::Failed : WriteSize(size, bytes);
        }
        case DyrkItemId::StampEntries: return WriteListSize(size, DyrkItemId::StampCount, kStampDescriptorSize);
        case DyrkItemId::LanguageName: return LanguageNameSize(size);
        // Every other value is one number, or has a form of its own that the caller knows from the item.
        default: return DyrkResult::Unsupported;
        }
    }

    virtual DyrkResult GetValue(DyrkItemId id, SdkBuffer value) { return ReadCommonJobItem(context_, id, value); }

    /// Each layer's rows are in the one table of writes, the topmost layer's row winning.
    virtual DyrkResult SetValue(DyrkItemId id, SdkBuffer value) { return WriteJobItem(context_, id, value); }

    /// Every value of the block is read as a caller would read it, through the topmost layer. A value that cannot
    /// be read leaves what its read left, and the block is answered all the same.
    virtual DyrkResult GetAllValues(SdkBuffer block) {
        if (!block) return DyrkResult::Failed;
        std::ranges::fill(block.bytes(kWholeSetSize), std::byte{0});
        block.Write(kCommandVersion);
        for (const WholeSetField& field : kWholeSetNumbers) GetValue(DyrkItemId{field.id}, block.from(field.offset));
        CopyPairIfRead(DyrkItemId::ColourBalance, block.from(kBalanceField));
        CopyPairIfRead(DyrkItemId::ColourContrast, block.from(kContrastField));
        CopyPairIfRead(DyrkItemId::BindingShift, block.from(kBindingShiftField));
        block.from(kDuplexField).Write<int32_t>(context_.settings().dm.dmDuplex);
        if (ScalingWords words{}; GetValue(DyrkItemId::Scaling, SdkBuffer::Of(words)) == DyrkResult::Ok) {
            for (size_t index = 0; index < words.size(); ++index) block.from(kScalingFields[index]).Write(words[index]);
        }
        if (int32_t mode = 0; GetValue(kGraphicsMode, SdkBuffer::Of(mode)) == DyrkResult::Ok) {
            block.from(kGraphicsModeField).Write(mode == 0 ? 1U : 0U);
        }
        block.from(kAlwaysOneField).Write(1U);
        return DyrkResult::Ok;
    }

protected:
    DriverContext& context_;

private:
    /// The size of a list of entries, as many as the number `count` says.
    DyrkResult WriteListSize(SdkBuffer size, DyrkItemId count, size_t entrySize) {
        int32_t entries = 0;
        if (GetValue(count, SdkBuffer::Of(entries)) != DyrkResult::Ok) return DyrkResult::Failed;
        return WriteSize(size, static_cast<size_t>(std::max(entries, 0)) * entrySize);
    }

    /// The bytes of the name, which the caller's buffer must hold with its terminator.
    DyrkResult LanguageNameSize(SdkBuffer size) {
        std::array<wchar_t, kLanguageNameCharacters> name{};
        GetValue(DyrkItemId::LanguageName, SdkBuffer::Of(name));
        const size_t length = std::wstring_view(name.data(), name.size()).find(L'\0');
        return WriteSize(size, (std::min(length, name.size() - 1) + 1) * sizeof(wchar_t));
    }

    /// Two numbers into the block, only when they can be read.
    void CopyPairIfRead(DyrkItemId id, SdkBuffer field) {
        std::array<int32_t, 2> pair{};
        if (GetValue(id, SdkBuffer::Of(pair)) == DyrkResult::Ok) field.Write<std::array<int32_t, 2>>(pair);
    }
};

class PCNonSvDYRK : public CmNonSvDYRK {
public:
    using CmNonSvDYRK::CmNonSvDYRK;

    DyrkResult GetValueSize(DyrkItemId id, SdkBuffer size) override {
        if (id == DyrkItemId::PrintInformation) return WriteSize(size, 2508);
        if (id == DyrkItemId::HelpTopic) return size ? WriteSize(size, 520) : DyrkResult::Failed;
        if (id == kModuleDescriptor) {
            return std::ranges::count(kWithoutModuleDescriptor, context_.core().productClass()) != 0
                       ? DyrkResult::Failed
                       : WriteSize(size, 112);
        }
        if (std::ranges::count(kFourByteValues, id) != 0) return WriteSize(size, sizeof(uint32_t));
        // One 16-bit number for each sheet that the inserter can add.
        if (id == DyrkItemId::SheetNumbers) return WriteSize(size, dyrk_offsets::kSheetEntries * sizeof(uint16_t));
        return CmNonSvDYRK::GetValueSize(id, size);
    }

    DyrkResult GetValue(DyrkItemId id, SdkBuffer value) override {
        if (const auto answer = ReadProductClassJobItem(context_, id, value)) return *answer;
        return CmNonSvDYRK::GetValue(id, value);
    }

    DyrkResult GetAllValues(SdkBuffer block) override {
        const DyrkResult result = CmNonSvDYRK::GetAllValues(block);
        // A poster of only the chosen pages is told apart from one at a low resolution.
        constexpr int kChosenPosterPages = 2;
        if (result == DyrkResult::Ok && block.from(kLowResolutionPosterField).Read() == 1U &&
            JobRecordItems(context_).pdlBit8(dyrk_offsets::kPosterFlags, kChosenPosterPages)) {
            block.from(kLowResolutionPosterField).Write(2U);
        }
        return result;
    }
};

class NonSvDYRK : public PCNonSvDYRK {
public:
    using PCNonSvDYRK::PCNonSvDYRK;

    DyrkResult GetValue(DyrkItemId id, SdkBuffer value) override {
        if (!value) return DyrkResult::Failed;
        // An item that nobody answers leaves a 0, except where the buffer brings the caller's input, or may be too
        // small for a number: there are no stamp descriptors on a poster, and an empty language name takes 2 bytes.
        if (id != kDocumentTitle && id != DyrkItemId::StampEntries && id != DyrkItemId::LanguageName) {
            value.Write(0U);
        }
        if (const auto answer = ReadPdlJobItem(context_, id, value)) return *answer;
        const DyrkResult result = PCNonSvDYRK::GetValue(id, value);
        // The device lists the adjusted kinds of object itself.
        if (id == DyrkItemId::ColourAdjustmentTexts && result == DyrkResult::Ok) {
            const MutableByteView objects =
                value.from(offsetof(ColourAdjustmentTexts, objects)).bytes(sizeof(ColourAdjustmentTexts::objects));
            std::ranges::fill(objects, std::byte{0});
        }
        return result;
    }
};

/// One command on one context.
class DYRK final : public NonSvDYRK {
public:
    using NonSvDYRK::NonSvDYRK;

    DyrkResult RunCommand(uint32_t operation, DyrkItemId id, SdkBuffer value) {
        if (context_.core().driverData() == nullptr) return DyrkResult::Unsupported;
        switch (static_cast<DyrkOperation>(operation)) {
        case DyrkOperation::SizeQuery: return value ? GetValueSize(id, value) : DyrkResult::Failed;
        case DyrkOperation::Read: return Read(id, value);
        case DyrkOperation::Write: return Write(id, value);
        default: return DyrkResult::Unsupported;
        }
    }

private:
    /// The flags that follow from the other values are made anew whatever the write answered, so that a caller can
    /// have them follow a record that it changed itself.
    DyrkResult Write(DyrkItemId id, SdkBuffer value) {
        const DyrkResult result = SetValue(id, value);
        UpdateJobOperationFlags(context_);
        return result;
    }

    DyrkResult Read(DyrkItemId id, SdkBuffer value) {
        if (id == DyrkItemId::WholeSet) return GetAllValues(value);
        if (id != DyrkItemId::ColourAdjustment) return GetValue(id, value);
        if (!context_.device().isColor()) return DyrkResult::Unsupported;
        const DyrkResult result = GetValue(id, value);
        // A superimposed watermark moves the answer's bit 3 to bit 7.
        const Flags<StampFlag> stamp = context_.settings().stamp.flags;
        if (stamp.hasAll({StampFlag::On, StampFlag::Superimposed}) && value) {
            const uint32_t read = value.Read().value_or(0);
            value.Write((read & ~0x8U) | 0x80U);
        }
        return result;
    }
};

}  // namespace

DyrkResult RunDyrkCommand(DriverContext& context, uint32_t operation, DyrkItemId id, SdkBuffer value) {
    TraceScope trace;
    TraceNote("job-operation command", std::to_underlying(id));
    return static_cast<DyrkResult>(trace.Result(std::to_underlying(DYRK(context).RunCommand(operation, id, value))));
}

}  // namespace velmo
