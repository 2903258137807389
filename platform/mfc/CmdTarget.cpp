/*
 * Finds and calls the handler for a command or notification through a chain of message maps.
 * OnCmdMsg splits its packed code into a message and a notification code, FindMessageEntry walks
 * the maps from the object's own towards the base, and the entry found is called or reported to
 * the asker.
 */
#include "platform/mfc/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) {
    // A registered message gets its number at run time, so the entry points to the variable that
    // holds it.
    if (entry.nMessage == AFX_REGISTERED_MESSAGE) {
        return entry.pnRegisteredMessage != nullptr && *entry.pnRegisteredMessage == message;
    }
    if (entry.nMessage != message) {
        return false;
    }
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        // Codes compare in their low word, as they are packed for OnCmdMsg.
        return LOWORD(entry.nCode) == LOWORD(code) && id >= entry.nID && id <= entry.nLastID;
    }
    return true;
}

} // namespace

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The entry with a null pfnCall ends the list for FindMessageEntry, and the null base map ends
    // the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                     UINT id) {
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnCall != nullptr; ++entry) {
            if (Matches(*entry, message, code, id)) {
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Tested before unpacking: -1 would otherwise read as WM_COMMAND with code 0xFFFF.
    if (nCode == CN_UPDATE_COMMAND_UI) {
        return FALSE; // no map here has command-state entries
    }
    auto packed = static_cast<UINT>(nCode);
    // NM_CLICK (-2) packed with WM_NOTIFY is 0x004EFFFE: high word WM_NOTIFY, code 0xFFFE. A plain
    // BN_CLICKED is 0 and falls to WM_COMMAND.
    UINT message = HIWORD(packed) == WM_NOTIFY ? WM_NOTIFY : WM_COMMAND;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, LOWORD(packed), nID);
    if (entry == nullptr) {
        return FALSE;
    }
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSGARGS args{message, 0, 0, nullptr};
    if (message == WM_NOTIFY) {
        auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
        args.lParam = reinterpret_cast<LPARAM>(notify != nullptr ? notify->pNMHDR : nullptr);
        args.pResult = notify != nullptr ? notify->pResult : nullptr;
    }
    entry->pfnCall(*this, args);
    // TRUE means that a handler was found; a notification's own result goes through args.pResult.
    return TRUE;
}
