// CListCtrl, the wrapper of the list view, and CMFCListCtrl, which adds nothing here.
#pragma once

#include "platform/mfc/Controls.h"

// Gives POSITION a pointer type of its own. The list stores an item index plus one in the pointer,
// so it must never be dereferenced.
struct POSITION__ {};
using POSITION = POSITION__*;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();
    ~CListCtrl() override;
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    // The list's header control, while the list's window exists.
    CHeaderCtrl* GetHeaderCtrl();

    int InsertItem(int item, LPCSTR label);
    int InsertItem(const LVITEMA* item);
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    CString GetItemText(int item, int subItem) const;
    // bufferMax counts the terminating null; a longer text is cut to fit.
    int GetItemText(int item, int subItem, LPSTR buffer, int bufferMax) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetNextItem(int item, int flags) const;
    // Start of the selection walk: pass the result to GetNextSelectedItem until it becomes null.
    // It is null at once when nothing is selected.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    UINT GetSelectedCount() const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    BOOL GetItemRect(int item, RECT* rect, UINT code) const;

private:
    // Bound on demand by GetHeaderCtrl and detached in the destructor, since the header window
    // belongs to the list window.
    CHeaderCtrl m_header;
};

class CMFCListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CMFCListCtrl)

public:
    CMFCListCtrl();
    ~CMFCListCtrl() override;
};
