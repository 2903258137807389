// Property pages and the sheets that hold them. A sheet is a dialog with a tab control (one tab per page,
// the text of each tab the caption of the page's template); the pages are child dialogs of the sheet laid
// over the tab control's display area, one shown at a time. A page's window is made the first time the
// page becomes the active one. Leaving a page asks it first (OnKillActive, which may keep it); the page
// that becomes active hears OnSetActive once its window exists. The sheet does not own its pages.
#pragma once

#include "platform/mfc/Controls.h"
#include "platform/mfc/Dialog.h"

#include <vector>

// The notifications a sheet sends to its pages (WM_NOTIFY, hwndFrom the sheet). The answer to
// PSN_KILLACTIVE is non-zero to keep the page active.
inline constexpr UINT PSN_FIRST = static_cast<UINT>(-200);
inline constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;
inline constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;

// The identifier of a sheet's tab control.
inline constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
    friend class CPropertySheet;

public:
    explicit CPropertyPage(UINT templateId);
    ~CPropertyPage() override;

    // The page becomes the active one: its controls are filled again (UpdateData(FALSE)) except the
    // first time. TRUE.
    virtual BOOL OnSetActive();
    // The page is to be left: its controls are read (UpdateData(TRUE)); FALSE keeps the page active.
    virtual BOOL OnKillActive();

    // The sheet runs the keyboard interface for its pages.
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    // A page is never ended like a dialog: Enter and Escape that reach it as commands do nothing.
    void OnOK() override;
    void OnCancel() override;

    bool m_bFirstSetActive = true;

    DECLARE_MESSAGE_MAP()
};

class CMFCPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(CMFCPropertyPage)

public:
    explicit CMFCPropertyPage(UINT templateId);
    ~CMFCPropertyPage() override;

    DECLARE_MESSAGE_MAP()
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet();
    ~CPropertySheet() override;

    // Appends the page; a sheet that exists gets its tab at once.
    void AddPage(CPropertyPage* page);
    int GetPageCount() const;
    // An index outside the pages raises CInvalidArgException.
    CPropertyPage* GetPage(int index) const;
    // -1 for a page that is not in the sheet.
    int GetPageIndex(const CPropertyPage* page) const;

    using CWnd::Create;
    // A modeless sheet with exactly the style given (with WS_CHILD a child window of parent); the default
    // style is a captioned, visible popup. The start page becomes active. Tab and the other keys move
    // within the sheet; a sheet that is to take part in its parent's navigation makes itself a control
    // parent.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);

    // Before Create the page to start with. Afterwards the active page is left (it may refuse: FALSE)
    // and the given one made active.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    CTabCtrl* GetTabControl();

    // The sheet's set-up: the tabs and the start page, then TRUE.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // What the system's sheet does beneath the MFC object: the set-up and the answers to its tab control.
    static INT_PTR CALLBACK SheetProcedure(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam);
    void StartPages();
    void InsertTab(int index);
    // Asks the active page to be left; false when it stays.
    bool LeavePage();
    // Makes the page active (creating its window the first time); false when its window cannot be made.
    bool ShowPage(int index);
    bool CreatePage(CPropertyPage& page);

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = 0; // the start page until the sheet exists
    CTabCtrl m_tabControl;
};

class CMFCPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    CMFCPropertySheet();
    ~CMFCPropertySheet() override;

    DECLARE_MESSAGE_MAP()
};
