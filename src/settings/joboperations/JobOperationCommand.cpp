#include "settings/joboperations/JobOperationCommand.h"

#include <algorithm>

#include "base/Trace.h"
#include "context/DriverContext.h"
#include "core/record/SerializedRecord.h"
#include "device/DeviceRecord.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

constexpr uint32_t kWholeSetSize = 432;
constexpr uint32_t kLayoutCodesSize = 11 * sizeof(uint32_t);
constexpr uint32_t kTwoNumbersSize = 2 * sizeof(uint32_t);

// The values whose size the product-class layer answers.
constexpr DyrkItemId kSheetNumbers{1169};
constexpr DyrkItemId kHelpTopic{1186};
constexpr DyrkItemId kModuleDescriptor{1193};
constexpr DyrkItemId kDocumentTitle{1188};
constexpr DyrkItemId kRepeatValues{2082};  ///< written only, as three numbers
constexpr DyrkItemId kFourByteValues[] = {DyrkItemId{1185}, DyrkItemId{2081}, DyrkItemId{2086}};

/// The product classes whose devices have no module descriptor.
constexpr ProductClass kWithoutModuleDescriptor[] = {ProductClass{5010}, ProductClass{5011}, ProductClass{5012},
                                                     ProductClass{5020}};

// TODO(PCNonSvDYRK): the product-class answers still to come: the media of the film source (1134), the combinable
// output (1159), the sheet numbers (1169), the help topic (1186), large paper (1189), the service text (2058) and the
// paper-size flags (2069). The common answer alone would be wrong for them, so they are refused until then.
constexpr uint32_t kProductClassReadsToCome[] = {1134, 1159, 1169, 1186, 1189, 2058, 2069};

// TODO(NonSvDYRK): the PCL6 layer's colour-adjustment texts (1194).
constexpr uint32_t kPdlReadsToCome[] = {1194};

bool IsListed(std::span<const uint32_t> ids, DyrkItemId id) {
    return std::ranges::count(ids, std::to_underlying(id)) != 0;
}

DyrkResult WriteSize(SdkBuffer size, uint32_t bytes) {
    return size.Write(bytes) == SdkResult::Ok ? DyrkResult::Ok : DyrkResult::Failed;
}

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
        // A caller that sizes its buffer by this answer must not get a 4-byte one for these.
        case DyrkItemId::Scaling:
        case DyrkItemId::BindingShift:
        case DyrkItemId::ColourBalance:
        case DyrkItemId::ColourContrast: return WriteSize(size, kTwoNumbersSize);
        case DyrkItemId::RecordCopy: {
            const size_t bytes = GetSerializedRecordSize(context_.core());
            return bytes == 0 ? DyrkResult::Failed : WriteSize(size, static_cast<uint32_t>(bytes));
        }
        case DyrkItemId::StampEntries: {
            int32_t count = 0;
            if (GetValue(DyrkItemId::StampCount, SdkBuffer::Of(count)) != DyrkResult::Ok) return DyrkResult::Failed;
            return WriteSize(size, static_cast<uint32_t>(std::max(count, 0)) * kStampDescriptorSize);
        }
        // TODO(CmNonSvDYRK): the length of the language name, once item 1182 is read.
        default: return DyrkResult::Unsupported;
        }
    }

    virtual DyrkResult GetValue(DyrkItemId id, SdkBuffer value) { return ReadCommonJobItem(context_, id, value); }

    /// Each layer's rows are in the one table of writes, the topmost layer's row winning.
    virtual DyrkResult SetValue(DyrkItemId id, SdkBuffer value) { return WriteJobItem(context_, id, value); }

    virtual DyrkResult GetAllValues(SdkBuffer /*block*/) {
        // TODO(PCNonSvDYRK): the block holds items 1134 and 1159 too, so it waits for their answers.
        return DyrkResult::Unsupported;
    }

protected:
    DriverContext& context_;
};

class PCNonSvDYRK : public CmNonSvDYRK {
public:
    using CmNonSvDYRK::CmNonSvDYRK;

    DyrkResult GetValueSize(DyrkItemId id, SdkBuffer size) override {
        if (id == DyrkItemId::PrintInformation) return WriteSize(size, 2508);
        if (id == kHelpTopic) return size ? WriteSize(size, 520) : DyrkResult::Failed;
        if (id == kModuleDescriptor) {
            return std::ranges::count(kWithoutModuleDescriptor, context_.core().productClass()) != 0
                       ? DyrkResult::Failed
                       : WriteSize(size, 112);
        }
        if (std::ranges::count(kFourByteValues, id) != 0) return WriteSize(size, sizeof(uint32_t));
        if (id == kRepeatValues) return WriteSize(size, 3 * sizeof(uint32_t));
        // TODO(PCNonSvDYRK): item 1169, twice the product-class value of the device-record model's class lookup.
        if (id == kSheetNumbers) return DyrkResult::Unsupported;
        return CmNonSvDYRK::GetValueSize(id, size);
    }

    DyrkResult GetValue(DyrkItemId id, SdkBuffer value) override {
        if (const auto answer = ReadProductClassJobItem(context_, id, value)) return *answer;
        if (IsListed(kProductClassReadsToCome, id)) return DyrkResult::Unsupported;
        return CmNonSvDYRK::GetValue(id, value);
    }
};

class NonSvDYRK : public PCNonSvDYRK {
public:
    using PCNonSvDYRK::PCNonSvDYRK;

    DyrkResult GetValue(DyrkItemId id, SdkBuffer value) override {
        if (!value) return DyrkResult::Failed;
        // An item that nobody answers leaves a 0, except where the buffer brings the caller's input, or may be too
        // small for a number: there are no stamp descriptors on a poster.
        if (id != kDocumentTitle && id != DyrkItemId::StampEntries) value.Write(0U);
        if (const auto answer = ReadPdlJobItem(context_, id, value)) return *answer;
        if (IsListed(kPdlReadsToCome, id)) return DyrkResult::Unsupported;
        return PCNonSvDYRK::GetValue(id, value);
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
        case DyrkOperation::Write: return SetValue(id, value);
        default: return DyrkResult::Unsupported;
        }
    }

private:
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
