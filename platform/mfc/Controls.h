// The MFC wrappers of the system's controls: each member sends the control's own message.
#pragma once

#include "platform/mfc/Wnd.h"
#include "platform/win32/Controls.h"

// Gives typed calls to the system's controls on top of CWnd, which supplies the window handle and
// the subclassing that DDX_Control uses. An object gets its window from a Create call or by being
// bound to a control that a dialog template made. The classes declare no data of their own: text,
// selection and items live in the control, so these calls need an existing window.
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    CStatic();
    ~CStatic() override;
    using CWnd::Create;
    // The using-declaration keeps CWnd's own Create callable, since this overload would otherwise
    // hide it by name.
    virtual BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    CButton();
    ~CButton() override;
    using CWnd::Create;
    virtual BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCheck() const;
    void SetCheck(int check);
    // The result is a set of bits, not one value: a checked button with the focus gives
    // BST_CHECKED | BST_FOCUS, 1 + 8 = 9.
    UINT GetState() const;
    void SetState(BOOL pushed);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    CEdit();
    ~CEdit() override;
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetLimitText(UINT limit);
    void LimitText(int limit = 0);
    UINT GetLimitText() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // The start is in the low word and the end in the high word, so 0x00050002 selects from
    // position 2 up to 5.
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    CComboBox();
    ~CComboBox() override;
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    // The buffer must hold GetLBTextLen(index) + 1 bytes, since the length leaves out the
    // terminator: "abc" needs 4.
    int GetLBText(int index, LPSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // With CBS_SORT the item lands at its sorted place, so use the returned index for SetItemData.
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    // The search begins after startAfter and wraps round to the top; -1 searches from the first
    // item.
    int FindString(int startAfter, LPCSTR text) const;
    int FindStringExact(int startAfter, LPCSTR text) const;
    int SelectString(int startAfter, LPCSTR text);
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl();
    ~CSpinButtonCtrl() override;
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL SetAccel(int count, UDACCEL* accels);
    UINT GetAccel(int count, UDACCEL* accels) const;
    int SetBase(int base);
    UINT GetBase() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetPos(int position);
    int GetPos() const;
    void SetRange(short lower, short upper);
    // The upper limit is in the low word and the lower in the high word: 0 to 100 gives
    // 0x00000064.
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int position);
    int GetPos32(BOOL* error = nullptr) const;
};

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    CHeaderCtrl();
    ~CHeaderCtrl() override;
    int GetItemCount() const;
};

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

public:
    CTabCtrl();
    ~CTabCtrl() override;
    using CWnd::Create;
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const;
    LONG InsertItem(int index, LPCSTR text);
    LONG InsertItem(int index, TCITEMA* item);
    BOOL GetItem(int index, TCITEMA* item) const;
    BOOL SetItem(int index, TCITEMA* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetCurSel() const;
    int SetCurSel(int index);
    BOOL GetItemRect(int index, RECT* rect) const;
    // With larger TRUE a display area becomes the tab control's window rectangle; with FALSE the
    // conversion goes the other way.
    void AdjustRect(BOOL larger, RECT* rect);
};
