/*
 * Runs a tabbed sheet of child dialogs. Create builds a dialog template holding just a tab
 * control, and its WM_INITDIALOG leads to StartPages, which adds the tabs and shows the first
 * page. Later changes, by the user or through SetActivePage, go through LeavePage and then
 * ShowPage, which send the pages WM_NOTIFY messages. Tab i always stands for m_pages[i], and
 * m_nActive names the current one.
 */
#include "platform/mfc/PropertySheet.h"

#include "platform/mfc/Exception.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCPropertyPage, CPropertyPage)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCPropertySheet, CPropertySheet)
END_MESSAGE_MAP()

namespace {

// Finds templates by number only. A page named by a string gets null here, which means a blank tab
// and no window.
const platform::DialogTemplate* FindPageTemplate(const CPropertyPage& page) {
    LPCSTR name = page.m_lpszTemplateName;
    if (name == nullptr || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    return platform::FindDialogTemplate(AfxFindResourceHandle(name, RT_DIALOG),
                                        platform::ResourceNumber(name));
}

// The header lives on the stack, which is enough because SendMessage returns only after the page
// has answered.
LRESULT Notify(CWnd& page, HWND sheet, UINT code) {
    NMHDR header{sheet, 0, code};
    return page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

} // namespace

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}
CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive) {
        m_bFirstSetActive = false;
    } else {
        UpdateData(FALSE);
    }
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

BOOL CPropertyPage::PreTranslateMessage(MSG* message) {
    return CWnd::PreTranslateMessage(message);
}

// The answer to PSN_KILLACTIVE is inverted: when UpdateData(TRUE) fails, OnKillActive gives FALSE,
// the result is 1, LeavePage returns false and the page stays.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
    case PSN_SETACTIVE:
        *result = OnSetActive() ? 0 : -1;
        return TRUE;
    case PSN_KILLACTIVE:
        *result = OnKillActive() ? FALSE : TRUE;
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, result);
    }
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

CMFCPropertyPage::CMFCPropertyPage(UINT templateId) : CPropertyPage(templateId) {}
CMFCPropertyPage::~CMFCPropertyPage() = default;

CPropertySheet::CPropertySheet() = default;
CPropertySheet::~CPropertySheet() = default;

// The page must not be null, since Create and InsertTab dereference it, and must outlive its use
// by the sheet. Before the tab control is attached it is only stored; StartPages adds its tab.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    if (m_tabControl.m_hWnd != nullptr) {
        InsertTab(GetPageCount() - 1);
    }
}

int CPropertySheet::GetPageCount() const {
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount()) {
        AfxThrowInvalidArgException();
    }
    return m_pages[static_cast<std::size_t>(index)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    if (style == static_cast<DWORD>(-1)) {
        style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    }
    // Room for the largest page below the tabs, in the dialog units of the pages' font.
    int width = 0;
    int height = 0;
    const char* fontName = nullptr;
    WORD pointSize = 0;
    // Width and height are maximised separately: pages of 200x150 and 180x170 give 200x170, and
    // 208x190 after the margins. The font comes from the first template that names one. Pages
    // added after Create do not enlarge the sheet.
    for (const CPropertyPage* page : m_pages) {
        if (const platform::DialogTemplate* found = FindPageTemplate(*page)) {
            width = std::max(width, found->cx);
            height = std::max(height, found->cy);
            if (fontName == nullptr) {
                fontName = found->fontName;
                pointSize = found->pointSize;
            }
        }
    }
    width += 8;
    height += 20;
    // WS_CLIPSIBLINGS matters because the pages are siblings lying over the tab control, which
    // would otherwise paint across them.
    const platform::DialogControl tabs{
        WC_TABCONTROLA, static_cast<int>(AFX_IDC_TAB_CONTROL),    nullptr, 0, 0, width,
        height,         WS_TABSTOP | WS_CLIPSIBLINGS | WS_VISIBLE};
    const platform::DialogTemplate sheetTemplate{0,         style | (fontName != nullptr ? DS_SETFONT : 0),
                                                 exStyle,   0,
                                                 0,         width,
                                                 height,    fontName,
                                                 pointSize, nullptr,
                                                 &tabs,     1};
    // Must come before the creation, so that WM_INITDIALOG already reaches this object and
    // SheetProcedure can find it by handle.
    AfxHookWindowCreate(this);
    HWND window =
        CreateDialogIndirectParamA(AfxGetInstanceHandle(), &sheetTemplate,
                                   parent != nullptr ? parent->m_hWnd : nullptr, &SheetProcedure, 0);
    // No window was ever made, so no window destruction will call PostNcDestroy; it is called here
    // for classes that delete themselves in it. The object may be gone afterwards, so only the
    // local handle is used below.
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
    }
    return window != nullptr ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return FALSE;
    }
    if (m_hWnd == nullptr) {
        m_nActive = index;
        return TRUE;
    }
    if (index == m_nActive) {
        return TRUE;
    }
    // Selecting a tab by program sends no TCN_SELCHANGING, so the active page has to be asked
    // here.
    if (!LeavePage()) {
        return FALSE;
    }
    return ShowPage(index) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

int CPropertySheet::GetActiveIndex() const {
    return m_nActive;
}

// Raises the exception of GetPage on a sheet without pages, and also while the start page's window
// is being created, when m_nActive is -1.
CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_nActive);
}

CTabCtrl* CPropertySheet::GetTabControl() {
    return &m_tabControl;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() {
    // Reaches SheetProcedure through the dialog's former procedure, and so StartPages. An override
    // finds the tabs and the start page ready only after calling this base version.
    Default();
    return TRUE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message) {
    if (CWnd::PreTranslateMessage(message)) {
        return TRUE;
    }
    return PreTranslateInput(message);
}

INT_PTR CALLBACK CPropertySheet::SheetProcedure(HWND window, UINT message, WPARAM, LPARAM lParam) {
    auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(window));
    if (sheet == nullptr) {
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        sheet->StartPages();
        return TRUE;
    }
    if (message != WM_NOTIFY) {
        return FALSE;
    }
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->hwndFrom != sheet->m_tabControl.m_hWnd) {
        return FALSE;
    }
    if (header->code == TCN_SELCHANGING) {
        // A dialog procedure hands back its answer through DWLP_MSGRESULT; the TRUE returned only
        // says the message was handled. An answer of TRUE here stops the tab change.
        SetWindowLongPtrA(window, DWLP_MSGRESULT, sheet->LeavePage() ? FALSE : TRUE);
        return TRUE;
    }
    // The tab control has already moved its selection, while m_nActive still names the page being
    // left.
    if (header->code == TCN_SELCHANGE) {
        sheet->ShowPage(sheet->m_tabControl.GetCurSel());
        return TRUE;
    }
    return FALSE;
}

void CPropertySheet::StartPages() {
    // The control must be attached first, as InsertTab works through its window.
    m_tabControl.SubclassDlgItem(AFX_IDC_TAB_CONTROL, this);
    for (int i = 0; i < GetPageCount(); ++i) {
        InsertTab(i);
    }
    if (GetPageCount() == 0) {
        return;
    }
    int start = m_nActive >= 0 && m_nActive < GetPageCount() ? m_nActive : 0;
    m_nActive = -1; // no page is active yet
    // If the start page's window cannot be made, its index is kept all the same. LeavePage lets a
    // page without a window go, so another tab can still be chosen.
    if (!ShowPage(start)) {
        m_nActive = start;
    }
}

// The tab is inserted even when there is no caption, which keeps tab and page indices equal.
void CPropertySheet::InsertTab(int index) {
    const platform::DialogTemplate* found = FindPageTemplate(*m_pages[static_cast<std::size_t>(index)]);
    std::string caption =
        found != nullptr && found->caption != nullptr ? platform::Utf8ToCp932(found->caption) : std::string();
    m_tabControl.InsertItem(index, caption.c_str());
}

bool CPropertySheet::LeavePage() {
    if (m_nActive < 0 || m_nActive >= GetPageCount()) {
        return true;
    }
    CPropertyPage* page = m_pages[static_cast<std::size_t>(m_nActive)];
    return page->m_hWnd == nullptr || Notify(*page, m_hWnd, PSN_KILLACTIVE) == 0;
}

bool CPropertySheet::ShowPage(int index) {
    if (index < 0 || index >= GetPageCount()) {
        return false;
    }
    CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
    // Taken before m_nActive changes; null when no other page has to be hidden.
    CPropertyPage* old = m_nActive >= 0 && m_nActive < GetPageCount() && m_nActive != index
                             ? m_pages[static_cast<std::size_t>(m_nActive)]
                             : nullptr;
    if (page->m_hWnd == nullptr && !CreatePage(*page)) {
        if (m_nActive >= 0) {
            m_tabControl.SetCurSel(m_nActive); // the tab goes back to the page that stays
        }
        return false;
    }
    // Set before PSN_SETACTIVE, so that code run from OnSetActive already sees this page as the
    // active one.
    m_nActive = index;
    if (m_tabControl.GetCurSel() != index) {
        m_tabControl.SetCurSel(index);
    }
    // Sent while a newly chosen page is still hidden, so its controls are refilled before it
    // appears. The old page is hidden last, so the area is not left bare in between.
    Notify(*page, m_hWnd, PSN_SETACTIVE);
    if (page->m_hWnd != nullptr) {
        page->ShowWindow(SW_SHOW);
    }
    if (old != nullptr && old->m_hWnd != nullptr) {
        old->ShowWindow(SW_HIDE);
    }
    return true;
}

bool CPropertySheet::CreatePage(CPropertyPage& page) {
    const platform::DialogTemplate* found = FindPageTemplate(page);
    if (found == nullptr) {
        return false;
    }
    // A page is a hidden child of the sheet whatever its template says; it joins the sheet's navigation.
    platform::DialogTemplate pageTemplate = *found;
    pageTemplate.style =
        (found->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DISABLED | WS_VISIBLE | DS_MODALFRAME)) |
        WS_CHILD | DS_CONTROL;
    if (!page.CreateIndirect(&pageTemplate, this)) {
        return false;
    }
    // The tab control's rectangle goes from screen to sheet coordinates, then AdjustRect shrinks
    // it to the area below the tabs. Only its corner is used: SWP_NOSIZE keeps the size the
    // template gave the page.
    RECT area{};
    m_tabControl.GetWindowRect(&area);
    ScreenToClient(&area);
    m_tabControl.AdjustRect(FALSE, &area);
    page.SetWindowPos(nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

CMFCPropertySheet::CMFCPropertySheet() = default;
CMFCPropertySheet::~CMFCPropertySheet() = default;
