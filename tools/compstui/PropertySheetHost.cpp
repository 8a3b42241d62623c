// A stand-in for the common property-sheet host of Windows. Wine's shows the pages but never passes a result back.
// This one has what the driver and the spooler use: a tree of pages and of the functions that supply them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Library.h"
#include "base/PrinterInterface.h"

namespace velmo {
namespace {

LONG_PTR CALLBACK ServeProvider(HANDLE group, UINT function, LPARAM first, LPARAM second);

/// A page, or a group of pages with the function that supplied them. The handles given out are these objects.
class Node {
public:
    explicit Node(Node* parent) : parent_(parent) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    ~Node() {
        children_.clear();
        if (page_) DestroyPropertySheetPage(page_);
        if (provider_) Call(PROPSHEETUI_REASON_DESTROY, 0);
    }

    /// Lets `provider` add its pages to this group. One that fails is not called again.
    bool Initialise(PFNPROPSHEETUI provider, LPARAM parameter) {
        info_ = {.cbSize = sizeof(info_),
                 .Version = PROPSHEETUI_INFO_VERSION,
                 .Flags = PSUIINFO_UNICODE,
                 .hComPropSheet = this,
                 .pfnComPropSheet = ServeProvider,
                 .lParamInit = parameter};
        provider_ = provider;
        if (provider_ && Call(PROPSHEETUI_REASON_INIT, parameter) <= 0) provider_ = nullptr;
        return provider_ != nullptr;
    }

    /// Adds a child at the front or at the end. Null when it cannot be made.
    Node* Insert(const INSERTPSUIPAGE_INFO& request) {
        auto child = std::make_unique<Node>(this);
        if (!child->Fill(request)) return nullptr;
        const auto place = request.Mode == INSPSUIPAGE_MODE_FIRST_CHILD ? children_.begin() : children_.end();
        return children_.insert(place, std::move(child))->get();
    }

    /// Hands `result` to the group that holds `origin`, and what that makes of it to each group above in turn.
    /// Returns how many were told.
    LONG_PTR SetResult(HANDLE origin, LRESULT result) {
        Node* node = Find(origin);
        if (!node) return -1;
        LONG_PTR told = 0;
        for (Node* group = node->parent_; group; group = group->parent_) {
            if (!group->provider_) continue;
            SETRESULT_INFO message{.cbSize = sizeof(message), .hSetResult = origin, .Result = result};
            ++told;
            if (group->Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&message)) <= 0) break;
            result = static_cast<LRESULT>(group->info_.Result);
        }
        return told;
    }

    /// The outermost group that has something to say describes the sheet.
    bool GetHeader(PROPSHEETUI_INFO_HEADER& header) {
        if (provider_ && Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header)) > 0 &&
            header.pTitle)
            return true;
        return std::ranges::any_of(children_, [&](const auto& child) { return child->GetHeader(header); });
    }

    /// Hands the pages over, in order, to a sheet that will destroy them.
    void ReleasePages(std::vector<HPROPSHEETPAGE>& pages) {
        if (page_) pages.push_back(std::exchange(page_, nullptr));
        for (const auto& child : children_) child->ReleasePages(pages);
    }

    [[nodiscard]] ULONG_PTR result() const { return info_.Result; }

private:
    LONG Call(WORD reason, LPARAM parameter) {
        info_.Reason = reason;
        return provider_(&info_, parameter);
    }

    Node* Find(HANDLE handle) {
        if (handle == this) return this;
        for (const auto& child : children_) {
            if (Node* found = child->Find(handle)) return found;
        }
        return nullptr;
    }

    bool Fill(const INSERTPSUIPAGE_INFO& request) {
        switch (request.Type) {
        case PSUIPAGEINSERT_GROUP_PARENT: return true;
        case PSUIPAGEINSERT_PROPSHEETPAGE:
            page_ = CreatePropertySheetPageW(reinterpret_cast<const PROPSHEETPAGEW*>(request.dwData1));
            return page_ != nullptr;
        case PSUIPAGEINSERT_HPROPSHEETPAGE:
            page_ = reinterpret_cast<HPROPSHEETPAGE>(request.dwData1);
            return page_ != nullptr;
        case PSUIPAGEINSERT_PFNPROPSHEETUI:
            return Initialise(reinterpret_cast<PFNPROPSHEETUI>(request.dwData1), static_cast<LPARAM>(request.dwData2));
        case PSUIPAGEINSERT_DLL:
            library_.reset(LoadLibraryW(reinterpret_cast<const wchar_t*>(request.dwData1)));
            return Initialise(FindExport<std::remove_pointer_t<PFNPROPSHEETUI>>(
                                  library_.get(), reinterpret_cast<const char*>(request.dwData2)),
                              static_cast<LPARAM>(request.dwData3));
        default: return false;
        }
    }

    Node* parent_;
    UniqueModule library_;
    std::vector<std::unique_ptr<Node>> children_;
    HPROPSHEETPAGE page_ = nullptr;
    PFNPROPSHEETUI provider_ = nullptr;
    PROPSHEETUI_INFO info_{};
};

LONG_PTR CALLBACK ServeProvider(HANDLE group, UINT function, LPARAM first, LPARAM second) {
    Node& node = *static_cast<Node*>(group);
    const auto insert = [&](const INSERTPSUIPAGE_INFO& request) {
        return reinterpret_cast<LONG_PTR>(node.Insert(request));
    };
    const auto append = [&](BYTE type) {
        return insert({.Type = type,
                       .Mode = INSPSUIPAGE_MODE_LAST_CHILD,
                       .dwData1 = static_cast<ULONG_PTR>(first),
                       .dwData2 = static_cast<ULONG_PTR>(second)});
    };
    switch (function) {
    case CPSFUNC_ADD_HPROPSHEETPAGE: return append(PSUIPAGEINSERT_HPROPSHEETPAGE);
    case CPSFUNC_ADD_PROPSHEETPAGEW: return append(PSUIPAGEINSERT_PROPSHEETPAGE);
    case CPSFUNC_ADD_PFNPROPSHEETUIW: return append(PSUIPAGEINSERT_PFNPROPSHEETUI);
    case CPSFUNC_INSERT_PSUIPAGEW: return insert(*reinterpret_cast<const INSERTPSUIPAGE_INFO*>(second));
    case CPSFUNC_SET_RESULT: return node.SetResult(reinterpret_cast<HANDLE>(first), second);
    default: SetLastError(ERROR_CALL_NOT_IMPLEMENTED); return 0;
    }
}

LONG ShowSheet(HWND owner, Node& root) {
    PROPSHEETUI_INFO_HEADER header{.cbSize = sizeof(header), .hWndParent = owner};
    root.GetHeader(header);
    std::vector<HPROPSHEETPAGE> pages;
    root.ReleasePages(pages);
    if (pages.empty()) return ERR_CPSUI_NO_PROPSHEETPAGE;

    std::wstring title = IS_INTRESOURCE(header.pTitle) ? L"" : header.pTitle;
    if (header.Flags & PSUIHDRF_PROPTITLE) title += L" Properties";
    PROPSHEETHEADERW sheet{};
    sheet.dwSize = sizeof(sheet);
    sheet.dwFlags = header.Flags & PSUIHDRF_NOAPPLYNOW ? PSH_NOAPPLYNOW : PSH_DEFAULT;
    sheet.hwndParent = header.hWndParent;
    sheet.hInstance = header.hInst;
    sheet.pszCaption = title.c_str();
    sheet.nPages = static_cast<UINT>(pages.size());
    sheet.phpage = pages.data();
    const INT_PTR answer = PropertySheetW(&sheet);
    if (answer < 0) return ERR_CPSUI_GETLASTERROR;
    return answer > 0 ? CPSUI_OK : CPSUI_CANCEL;
}

}  // namespace
}  // namespace velmo

LONG APIENTRY CommonPropertySheetUIW(HWND owner, PFNPROPSHEETUI provider, LPARAM parameter, LPDWORD result) {
    velmo::Node root(nullptr);
    if (!root.Initialise(provider, parameter)) return ERR_CPSUI_GETLASTERROR;
    const LONG answer = velmo::ShowSheet(owner, root);
    if (result) *result = static_cast<DWORD>(root.result());
    return answer;
}
