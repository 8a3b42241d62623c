#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/framework/CmSvValues.h"

namespace velmo {

/// An edit field for a whole number, with an up-down control. An entry that is out of range or
/// no number is not taken.
class CmSvDigit : public CmSvNumeric {
public:
    explicit CmSvDigit(const ItemSetup& setup);

    /// Replaces the descriptor's limit; it reaches the field with the next fill.
    void SetTextLimit(uint8_t characters) { textLimit_ = characters; }

    /// While its page is being reset, a field that holds an entry which was not taken does not match.
    bool MatchesRecord(const WorkingSettingsRecord& record) override;
    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
    bool OnDeltaPos(HWND dialog, const NMUPDOWN& step) override;

protected:
    const NumberField& field() const { return descriptor().number; }
    uint8_t textLimit() const { return textLimit_; }

    bool hasControlsIn(HWND dialog) const;
    void LimitInput(HWND dialog, int32_t minimum, int32_t maximum, uint8_t characters) const;

    /// Writes the text `pattern`, with the two limits in it, into the range label, if there is one.
    void ShowRange(HWND dialog, StringId pattern, std::wstring_view minimum, std::wstring_view maximum) const;

private:
    std::optional<int32_t> ReadWholeNumber(HWND dialog) const;

    uint8_t textLimit_;
};

/// The field for lengths and other numbers that have decimals, a sign or a second unit. The value
/// is always held in the stored unit.
class PCSvPubDigit : public CmSvDigit {
public:
    using CmSvDigit::CmSvDigit;

    /// Replaces the descriptor's range in inches.
    void SetInchRange(int32_t minimum, int32_t maximum);

    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
    bool OnDeltaPos(HWND dialog, const NMUPDOWN& step) override;

protected:
    /// Whether a field that has an inch display uses it; normally the user's measurement system decides.
    virtual bool prefersInches() const;

private:
    struct Display;

    Display display() const;
    bool isPlain() const;
    std::optional<int32_t> ReadEntry(HWND dialog, const Display& display) const;
    void ShowEntry(HWND dialog, const Display& display, int32_t number) const;

    std::optional<InchDisplay> inches_ = field().inches;
};

/// A slider that moves in steps of one. It writes the record as it moves, and copies its position into the paired
/// edit field, whose item then commits the change.
class CmSvTrackBar : public CmSvNumeric {
public:
    explicit CmSvTrackBar(const ItemSetup& setup) : CmSvNumeric(setup, ControlType::TrackBar) {}

    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool OnHScroll(HWND dialog) override;
};

/// An edit field for a text.
class CmSvText : public CmSvString {
public:
    explicit CmSvText(const ItemSetup& setup) : CmSvString(setup, ControlType::Text) {}

    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
};

}  // namespace velmo
