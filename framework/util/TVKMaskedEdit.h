// An edit box that refuses typed characters outside a set of allowed characters with a short beep, so that
// names typed into it are identifiers of the generated sources from the first keystroke; with a tooltip
// through MFC's tooltip manager. Pasted text is not filtered.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/ToolTip.h"

class CTVKMaskedEdit : public CEdit {
    DECLARE_DYNAMIC(CTVKMaskedEdit)

public:
    CTVKMaskedEdit();
    ~CTVKMaskedEdit() override;

    // Gives the control a tooltip with the text, or with NULL switches it off. The control's window must
    // exist (CInvalidArgException otherwise).
    void SetToolTip(const char* text);

    // Mouse messages reach the tooltip.
    BOOL PreTranslateMessage(MSG* message) override;

    CToolTipCtrl* m_toolTip = nullptr; // made and deleted through the tooltip manager
    // The characters that may be typed (code page 932); empty allows every character.
    CString m_allowed;

protected:
    // A printable character typed without Ctrl is tested against the allowed set, folded to the case the
    // control's style (ES_UPPERCASE, ES_LOWERCASE) gives it; every other character passes. A double-byte
    // character is held until its second byte arrives and is tested, and passed or refused, as a whole.
    afx_msg void OnChar(UINT character, UINT repeatCount, UINT flags);
    afx_msg void OnDestroy();
    // The tooltip is made again (keeping its text) when the edit tooltips' style changes.
    afx_msg LRESULT OnUpdateToolTips(WPARAM types, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    bool Allows(unsigned int character) const;
    unsigned int Folded(unsigned int character) const;

    int m_pendingLead = -1; // the first byte of a double-byte character, held back
    UINT m_pendingFlags = 0;
};
