/*
 * Filters typed characters and runs the edit's tooltip. Typed bytes arrive one message at a time;
 * OnChar holds a lead byte in m_pendingLead until its partner comes, then looks up the whole
 * character, folded by the control's style, in m_allowed. The tooltip is made by SetToolTip, fed
 * mouse messages by PreTranslateMessage, rebuilt by OnUpdateToolTips and deleted in OnDestroy.
 */
#include "framework/util/TVKMaskedEdit.h"

#include "platform/mfc/Exception.h"
#include "platform/win32/Beep.h"
#include "platform/win32/Edit.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/MultibyteChar.h"

IMPLEMENT_DYNAMIC(CTVKMaskedEdit, CEdit)

BEGIN_MESSAGE_MAP(CTVKMaskedEdit, CEdit)
ON_WM_CHAR()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(AFX_WM_UPDATETOOLTIPS, &CTVKMaskedEdit::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace {

bool ControlDown() {
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

LPARAM CharBits(UINT repeatCount, UINT flags) {
    return MAKELPARAM(static_cast<WORD>(repeatCount), static_cast<WORD>(flags));
}

} // namespace

CTVKMaskedEdit::CTVKMaskedEdit() = default;
CTVKMaskedEdit::~CTVKMaskedEdit() = default;

// The allowed set is read character by character, so a byte never matches the second half of a double-byte
// character in it.
bool CTVKMaskedEdit::Allows(unsigned int character) const {
    const std::string& allowed = m_allowed.str();
    for (std::size_t i = 0; i < allowed.size();) {
        auto byte = static_cast<unsigned char>(allowed[i]);
        unsigned int current = byte;
        std::size_t length = 1;
        if (_ismbblead(byte) != 0 && i + 1 < allowed.size()) {
            // The bytes 0x83 0x41 become 0x8341, so a typed 0x41 does not match here. A lead byte
            // that ends the set stands alone.
            current = (current << 8) | static_cast<unsigned char>(allowed[i + 1]);
            length = 2;
        }
        if (current == character) {
            return true;
        }
        i += length;
    }
    return false;
}

// The result serves the test only: under ES_UPPERCASE a typed a is looked up as A, so the set must
// hold the folded form.
unsigned int CTVKMaskedEdit::Folded(unsigned int character) const {
    DWORD style = GetStyle();
    if ((style & ES_UPPERCASE) != 0) {
        return _mbctoupper(character);
    }
    if ((style & ES_LOWERCASE) != 0) {
        return _mbctolower(character);
    }
    return character;
}

void CTVKMaskedEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    unsigned int byte = character & 0xFF;
    if (m_pendingLead >= 0) {
        auto lead = static_cast<unsigned int>(m_pendingLead);
        // Cleared before the outcome is known, so that a refused pair leaves no lead to join the
        // next byte.
        m_pendingLead = -1;
        unsigned int pair = (lead << 8) | byte;
        bool filtered = _ismbcprint(pair) != 0 && !ControlDown();
        if (filtered && !m_allowed.IsEmpty() && !Allows(Folded(pair))) {
            MessageBeep(static_cast<UINT>(-1));
            return; // neither byte reaches the edit
        }
        // CEdit::OnChar passes on the message being handled, whatever its arguments, and that is
        // the second byte; the held lead therefore goes to the window procedure directly, with its
        // own flags.
        DefWindowProc(WM_CHAR, lead, CharBits(repeatCount, m_pendingFlags));
        // Handling the lead can run other code that destroys the window.
        if (m_hWnd != nullptr) {
            CEdit::OnChar(character, repeatCount, flags);
        }
        return;
    }
    if (_ismbblead(byte) != 0) {
        m_pendingLead = static_cast<int>(byte);
        m_pendingFlags = flags;
        return;
    }
    // Control characters such as backspace (0x08) are not printable and pass even when the set
    // lacks them.
    if (_ismbcprint(byte) == 0 || ControlDown()) {
        CEdit::OnChar(character, repeatCount, flags);
        return;
    }
    if (!m_allowed.IsEmpty() && !Allows(Folded(byte))) {
        MessageBeep(static_cast<UINT>(-1));
        return;
    }
    // The edit folds the character it inserts by its own style.
    CEdit::OnChar(character, repeatCount, flags);
}

BOOL CTVKMaskedEdit::PreTranslateMessage(MSG* message) {
    if (m_toolTip != nullptr && m_toolTip->GetSafeHwnd() != nullptr &&
        (message->message == WM_MOUSEMOVE || message->message == WM_LBUTTONDOWN ||
         message->message == WM_LBUTTONUP)) {
        m_toolTip->RelayEvent(message);
    }
    return CEdit::PreTranslateMessage(message);
}

void CTVKMaskedEdit::SetToolTip(const char* text) {
    if (!::IsWindow(m_hWnd)) {
        AfxThrowInvalidArgException();
    }
    bool exists = m_toolTip != nullptr && m_toolTip->GetSafeHwnd() != nullptr;
    if (text == nullptr) {
        if (exists) {
            // The tip is only switched off; a later text updates the same control and activates it
            // again.
            m_toolTip->Activate(FALSE);
        }
        return;
    }
    if (exists) {
        m_toolTip->UpdateTipText(text, this);
    } else if (CTooltipManager::CreateToolTip(m_toolTip, this, AFX_TOOLTIP_TYPE_EDIT)) {
        m_toolTip->AddTool(this, text);
    }
    // Tested afresh because the creation above may have failed.
    if (m_toolTip != nullptr && m_toolTip->GetSafeHwnd() != nullptr) {
        m_toolTip->Activate(TRUE);
    }
}

void CTVKMaskedEdit::OnDestroy() {
    CTooltipManager::DeleteToolTip(m_toolTip);
    CEdit::OnDestroy();
}

LRESULT CTVKMaskedEdit::OnUpdateToolTips(WPARAM types, LPARAM) {
    if (m_toolTip == nullptr || m_toolTip->GetSafeHwnd() == nullptr ||
        (static_cast<UINT>(types) & AFX_TOOLTIP_TYPE_EDIT) == 0) {
        return 0;
    }
    CString text;
    // The text is fetched first because CreateToolTip replaces the old control.
    m_toolTip->GetText(text, this);
    if (CTooltipManager::CreateToolTip(m_toolTip, this, AFX_TOOLTIP_TYPE_EDIT)) {
        m_toolTip->AddTool(this, text);
    }
    return 0;
}
