/*
 * Each hook hands its arguments unchanged to the wrapped hook table and returns that table's
 * answer, so a derived class overrides only the hook whose answer it wants to change. The override
 * is seen by callers that hold the derived object. A call that the wrapped table makes to one of
 * its own hooks stays within that table and does not come back here.
 */
#pragma once

#include "core/CoreHookTable.h"
#include "device/hooks/Pcl6Hooks.h"

namespace velmo {

/// The PCL6 layer, passed through, for a test that changes one of its answers.
class ForwardingPdlLayer : public CoreHookTable {
public:
    // Declaring the copy constructor below, even as deleted, takes away the implicit default
    // constructor, so it is asked for here.
    ForwardingPdlLayer() = default;
    ForwardingPdlLayer(const ForwardingPdlLayer&) = delete;
    ForwardingPdlLayer& operator=(const ForwardingPdlLayer&) = delete;
    virtual ~ForwardingPdlLayer() = default;

    // The view owns no characters, so an override must return text that outlives the call, not a
    // local string.
    std::wstring_view GetPdlName() const override { return pdl_.GetPdlName(); }
    std::optional<PdlModuleInfo> GetPdlModuleInfo(CoreContext& core) const override {
        return pdl_.GetPdlModuleInfo(core);
    }
    // The caller owns the extension that comes back; this class keeps no pointer to it.
    std::unique_ptr<PdlExtension> CreatePdlExtension() const override { return pdl_.CreatePdlExtension(); }
    void StartPdlExtension(CoreContext& core) const override { pdl_.StartPdlExtension(core); }
    bool BuildDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record) const override {
        return pdl_.BuildDefaultPublicPart(core, record);
    }
    bool SetPdlDevmodeDefaults(CoreContext& core, WorkingSettingsRecord& record) const override {
        return pdl_.SetPdlDevmodeDefaults(core, record);
    }
    // Both records go on by reference and neither is const, so an override that calls this must
    // not assume that the source stays as it was.
    bool MergePublicFields(CoreContext& core, WorkingSettingsRecord& source,
                           WorkingSettingsRecord& target) const override {
        return pdl_.MergePublicFields(core, source, target);
    }
    bool MergeDevmode(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target,
                      MergeMode mode) const override {
        return pdl_.MergeDevmode(core, source, target, mode);
    }
    bool CheckMergedDevmode(CoreContext& core, WorkingSettingsRecord& record) const override {
        return pdl_.CheckMergedDevmode(core, record);
    }
    // No value and a value of zero are different answers, and both pass through as they are.
    std::optional<int32_t> CheckUnsetPaperSize(CoreContext& core, WorkingSettingsRecord& source) const override {
        return pdl_.CheckUnsetPaperSize(core, source);
    }
    void ExportPdlSettings(CoreContext& core, StreamWriter& writer, WorkingSettingsRecord& record) const override {
        pdl_.ExportPdlSettings(core, writer, record);
    }
    // The reader goes on by reference, so whatever the wrapped call does to its state is still
    // there for an override that reads on afterwards.
    bool ImportPdlSettings(CoreContext& core, WorkingSettingsRecord& record, StreamReader& reader) const override {
        return pdl_.ImportPdlSettings(core, record, reader);
    }
    bool ValidatePdlPrivatePart(CoreContext& core, const WorkingSettingsRecord& record) const override {
        return pdl_.ValidatePdlPrivatePart(core, record);
    }
    void SetDeviceBlockDefaults(CoreContext& core, DeviceOptionBlock& block) const override {
        pdl_.SetDeviceBlockDefaults(core, block);
    }
    bool CheckDeviceBlockVersion(CoreContext& core, StoredDeviceOptions& stored) const override {
        return pdl_.CheckDeviceBlockVersion(core, stored);
    }
    bool ConvertDeviceBlock(CoreContext& core, DeviceOptionBlock& block,
                            const StoredDeviceOptions& stored) const override {
        return pdl_.ConvertDeviceBlock(core, block, stored);
    }
    std::optional<std::wstring> GetDriverModelName(CoreContext& core) const override {
        return pdl_.GetDriverModelName(core);
    }
    std::optional<CompanionModule> GetCompanionModuleInfo(CoreContext& core) const override {
        return pdl_.GetCompanionModuleInfo(core);
    }
    bool IsAddinModuleSupported(CoreContext& core, std::wstring_view fileName) const override {
        return pdl_.IsAddinModuleSupported(core, fileName);
    }
    bool HasDeviceBooklet(CoreContext& core) const override { return pdl_.HasDeviceBooklet(core); }
    bool HasPreviewColorSwitch(CoreContext& core) const override { return pdl_.HasPreviewColorSwitch(core); }
    bool IsMonochromeDistinctionOn(CoreContext& core) const override { return pdl_.IsMonochromeDistinctionOn(core); }

protected:
    // Derived classes can ask this table for the usual answer and then alter it. The reference is
    // bound at construction, cannot be pointed elsewhere and owns nothing.
    const CoreHookTable& pdl_ = GetPdlHookTable();
};

}  // namespace velmo
