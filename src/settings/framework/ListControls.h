#pragma once

#include "settings/framework/CmSvMulti.h"

namespace velmo {

/// What combo boxes and list boxes share. The shown options are listed in table order; a disabled one is grey, and
/// picking it selects its nearest enabled neighbour.
class CmSvList : public CmSvMulti {
public:
    /// The option that position `entry` of the control `list` stands for, or null.
    const OptionRow* rowAt(HWND list, int entry) const;

    /// Lists the options anew. When the current one is not among them the first is highlighted, but the value stays.
    /// The list of a combo box is left alone while it is dropped down.
    void FillList(HWND list) const;

    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
    void DrawItem(const DRAWITEMSTRUCT& draw) override;
    void MeasureItem(MEASUREITEMSTRUCT& measure) override;

protected:
    CmSvList(const ItemSetup& setup, ControlType controlType)
        : CmSvMulti(setup, controlType), look_(setup.descriptor.look) {}

    /// The descriptor's look until an item that draws its rows differently for some devices changes it.
    const ListLook& look() const { return look_; }
    void SetLook(const ListLook& look) { look_ = look; }

private:
    struct Messages;

    ListLook look_;

    const Messages& messages() const;
    void SetRowHeight(HWND list) const;
    const OptionRow* MoveToEnabledEntry(HWND list, int refused) const;
};

class CmSvComboBox : public CmSvList {
public:
    explicit CmSvComboBox(const ItemSetup& setup) : CmSvList(setup, ControlType::ComboBox) {}
};

class CmSvListBox : public CmSvList {
public:
    explicit CmSvListBox(const ItemSetup& setup) : CmSvList(setup, ControlType::ListBox) {}
};

/// A list view, whose rows, columns and state on the page are all a subclass's business.
class CmSvListView : public CmSvMulti {
public:
    explicit CmSvListView(const ItemSetup& setup) : CmSvMulti(setup, ControlType::ListView) {}

    void UpdateControl(HWND /*dialog*/, Refresh /*refresh*/) override {}

    /// The options of a list view often describe its columns, so it has something to store even without any.
    bool hasValue() const override { return true; }

    virtual void OnItemChanging(HWND /*dialog*/, const NMLISTVIEW& /*change*/) {}
    virtual void OnItemChanged(HWND /*dialog*/, const NMLISTVIEW& /*change*/) {}
    virtual void OnColumnClick(HWND /*dialog*/, const NMLISTVIEW& /*click*/) {}
};

}  // namespace velmo
