/*
 * Drives the system's tooltip control through messages and manages the lifetime of tooltips held
 * in a caller's pointer. Adding, changing, reading and deleting a tool all build their key from
 * window and id in one helper, so a tool is found again only with the window and id it was added
 * with. The window must exist before tools are added. The manager deletes any old tooltip before
 * making a new one, and sets the caller's pointer only on success.
 */
#include "platform/mfc/ToolTip.h"

#include <string>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

const UINT AFX_WM_UPDATETOOLTIPS = RegisterWindowMessageA("AFX_WM_UPDATETOOLTIPS");

namespace {

// A tool of a whole window is named by the window's handle and belongs to its parent.
TTTOOLINFOA ToolInfo(CWnd* window, UINT_PTR toolId) {
    TTTOOLINFOA info{};
    info.cbSize = sizeof info;
    // Id 0 with a window keys the tool by handle and parent; id 5 gives the window itself as hwnd
    // and 5 as uId.
    if (toolId == 0 && window != nullptr) {
        info.uFlags = TTF_IDISHWND;
        info.hwnd = GetParent(window->m_hWnd);
        info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
    } else {
        info.hwnd = window != nullptr ? window->m_hWnd : nullptr;
        info.uId = toolId;
    }
    return info;
}

} // namespace

CToolTipCtrl::CToolTipCtrl() = default;
CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                    parent != nullptr ? parent->m_hWnd : nullptr, nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, const RECT* toolRect, UINT_PTR toolId) {
    TTTOOLINFOA info = ToolInfo(window, toolId);
    // lpszText is not const, so the text goes into a local copy, which lives until SendMessage
    // returns. Null text becomes an empty string.
    std::string copy = text != nullptr ? text : "";
    info.lpszText = copy.data();
    if (toolRect != nullptr) {
        info.rect = *toolRect;
    }
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR toolId) {
    TTTOOLINFOA info = ToolInfo(window, toolId);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR toolId) {
    TTTOOLINFOA info = ToolInfo(window, toolId);
    std::string copy = text != nullptr ? text : "";
    info.lpszText = copy.data();
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR toolId) const {
    TTTOOLINFOA info = ToolInfo(window, toolId);
    // The buffer starts zeroed and its size goes along as the limit; c_str() then cuts the result
    // at the first null, so an unanswered request gives empty text.
    std::string buffer(1024, '\0');
    info.lpszText = buffer.data();
    SendMessage(TTM_GETTEXTA, buffer.size(), reinterpret_cast<LPARAM>(&info));
    text = buffer.c_str();
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

void CToolTipCtrl::Activate(BOOL activate) {
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate));
}

void CToolTipCtrl::RelayEvent(MSG* message) {
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(message));
}

int CToolTipCtrl::SetMaxTipWidth(int width) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
}

BOOL CTooltipManager::CreateToolTip(CToolTipCtrl*& toolTip, CWnd* parent, UINT) {
    // Clearing the old tooltip first leaves the pointer null if the creation below fails.
    DeleteToolTip(toolTip);
    auto* created = new CToolTipCtrl;
    if (!created->Create(parent, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
        delete created;
        return FALSE;
    }
    toolTip = created;
    return TRUE;
}

void CTooltipManager::DeleteToolTip(CToolTipCtrl*& toolTip) {
    if (toolTip == nullptr) {
        return;
    }
    // The window goes while the object is still whole; left to the destructor, it would lose the
    // derived part's handling.
    if (toolTip->m_hWnd != nullptr) {
        toolTip->DestroyWindow();
    }
    delete toolTip;
    toolTip = nullptr;
}
