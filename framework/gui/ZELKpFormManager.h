// The plug-in's pages in the host frame: the form manager creates the form views as children of the frame,
// shows one at a time in the frame's view pane, and forgets a view when its window is destroyed.
// The shown view carries the frame's pane identifier (0xE900); a hidden view carries 0xE901 + the index of
// its entry at the time it was parked. Entries are not renumbered when one goes.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/View.h"

#include <cstddef>
#include <deque>

class CZELKpDocument;

// What a new view is handed: the document it edits and which core, UART channel or Ethernet controller it
// shows.
struct ZELKP_VIEW_CONTEXT {
    CZELKpDocument* document; // not owned
    int index;
};

namespace GUI {

class CZELKpFormView;

class CZELKpFormManager {
public:
    static constexpr UINT kShownViewId = AFX_IDW_PANE_FIRST;
    // The identifier of a hidden view of the given entry index.
    static constexpr UINT HiddenViewId(std::size_t index) {
        return kShownViewId + 1 + static_cast<UINT>(index);
    }

    struct FormEntry {
        CView* view; // not owned: the view deletes itself when its window goes
        CString name;
        int image;
        int selectedImage;
        int extra; // always -1
    };

    CZELKpFormManager();
    // Forgets the entries; windows are not touched.
    virtual ~CZELKpFormManager();
    CZELKpFormManager(const CZELKpFormManager&) = delete;
    CZELKpFormManager& operator=(const CZELKpFormManager&) = delete;

    // Creates a view of the class (a CZELKpFormView) in the frame, hands it the context, runs its first
    // OnInitialUpdate, hides it and appends its entry. NULL, with no entry and no object left, when the
    // class cannot make such a view or its window cannot be created, or when the host destroyed the window
    // during the update. A view with a client edge takes the frame's away. An MFC exception out of the
    // view's SetContext or OnInitialUpdate destroys the view, which gets no entry, and goes on to the caller.
    CView* AddView(const ZELKP_VIEW_CONTEXT* context, CRuntimeClass* viewClass, const char* name, int image,
                   int selectedImage);
    // Parks the frame's active view (as the current entry's), then shows the view of the entry in the pane,
    // runs its OnInitialUpdate and makes it the frame's active view; it becomes the current entry. An index
    // at or beyond the entry count changes nothing. Every step may talk to the host: the selection stops
    // where the entry no longer holds the view with its window (the host destroyed it, or replaced the
    // pages), and only a selection that ran to its end changes the current entry.
    void SelectView(unsigned index);
    // Parks the frame's active view as the current entry's, as every view not shown is parked.
    void HideView();
    // Erases the view's entry; nothing else changes. Called when the view's window is gone.
    void RemoveView(CZELKpFormView* view);
    // Destroys every view's window; no entry is left. Returns 0.
    int DestroyAllViews();

    // The host frame that views are added to.
    void SetFrame(CFrameWnd* frame) { m_frame = frame; }
    CFrameWnd* GetFrame() const { return m_frame; }
    std::size_t GetCount() const { return m_entries.size(); }
    // NULL beyond the entries.
    const FormEntry* GetEntry(std::size_t index) const;
    // The entry last selected; 0 before any selection.
    int GetCurrent() const { return m_current; }

private:
    // The entry at the index holds the view, whose window is there.
    bool HoldsView(std::size_t index, const CView* view) const;

    // Closing a project's pages takes their entries away from the front, one by one.
    std::deque<FormEntry> m_entries;
    int m_current = 0;
    CFrameWnd* m_frame = nullptr;
};

} // namespace GUI
