// CCmdTarget: the base of every object that handles commands and notifications through a message map.
#pragma once

#include "platform/mfc/MessageMap.h"
#include "platform/mfc/Object.h"

// What a WM_NOTIFY handler is reached with through OnCmdMsg.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled in, instead of calling the handler, when OnCmdMsg is only asked whether one exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// OnCmdMsg's code: a control's notification code for WM_COMMAND; MAKELONG(code, WM_NOTIFY) for a
// notification through WM_NOTIFY.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget();
    ~CCmdTarget() override;

    // Calls the handler for a command or notification from this object's maps, the class's own map
    // first, then each base class's. TRUE when a handler was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry for a window message, a command or a notification in the maps, walking from map
    // to its base maps.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
