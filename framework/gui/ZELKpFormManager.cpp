#include "framework/gui/ZELKpFormManager.h"

#include "framework/gui/ZELKpFormView.h"
#include "framework/gui/ZELKpHandlerScope.h"
#include "platform/mfc/Exception.h"

#include <algorithm>

namespace GUI {

CZELKpFormManager::CZELKpFormManager() = default;
CZELKpFormManager::~CZELKpFormManager() = default;

CView* CZELKpFormManager::AddView(const ZELKP_VIEW_CONTEXT* context, CRuntimeClass* viewClass,
                                  const char* name, int image, int selectedImage) {
    CObject* object = viewClass->CreateObject();
    if (object == nullptr) {
        return nullptr;
    }
    auto* view = dynamic_cast<CZELKpFormView*>(object);
    if (view == nullptr) {
        delete object; // not a form view: nothing to show
        return nullptr;
    }
    CCreateContext creation;
    creation.m_pNewViewClass = viewClass;
    creation.m_pCurrentFrame = m_frame;
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, m_frame,
                      kShownViewId, &creation)) {
        delete view; // a view whose creation failed is left to its creator
        return nullptr;
    }
    if ((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0) {
        m_frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    }
    view->m_manager = this;
    // The view's first update talks to the host, which may destroy the view's window meanwhile.
    CZELKpHandlerScope scope;
    try {
        view->SetContext(context);
        view->OnInitialUpdate();
    } catch (CException*) {
        // A view that could not set itself up goes with its window before it has an entry; the exception
        // is the caller's to report.
        view->m_manager = nullptr;
        view->DestroyWindow();
        throw;
    }
    if (view->GetSafeHwnd() == nullptr) {
        return nullptr; // the host destroyed it: the scope deletes it
    }
    view->ShowWindow(SW_HIDE);
    if (view->GetSafeHwnd() == nullptr) {
        return nullptr; // hiding it talked to the host, which destroyed it
    }
    m_entries.push_back(FormEntry{view, name, image, selectedImage, -1});
    view->SetDlgCtrlID(static_cast<int>(HiddenViewId(m_entries.size() - 1)));
    return view;
}

void CZELKpFormManager::SelectView(unsigned index) {
    // Hiding the shown view takes the focus from its controls, and a page may announce what it brings into
    // range then; showing, updating and activating a view talk to the host too. The host may destroy every
    // page and open another project from inside any of these: no view is deleted before the selection
    // ends, and the entry is looked up again after each step.
    CZELKpHandlerScope scope;
    if (!HoldsView(index, index < m_entries.size() ? m_entries[index].view : nullptr)) {
        return;
    }
    CView* view = m_entries[index].view;
    // The frame's active view is taken to be the current entry's.
    HideView();
    if (!HoldsView(index, view)) {
        return;
    }
    view->SetDlgCtrlID(static_cast<int>(kShownViewId));
    view->ShowWindow(SW_SHOW);
    if (!HoldsView(index, view)) {
        return;
    }
    // A view whose window went during its update is not made active.
    view->OnInitialUpdate();
    if (!HoldsView(index, view)) {
        return;
    }
    m_frame->SetActiveView(view, TRUE);
    m_frame->RecalcLayout(TRUE);
    if (HoldsView(index, view)) {
        m_current = static_cast<int>(index);
    }
}

void CZELKpFormManager::HideView() {
    // Hiding takes the focus from the view's controls, which may talk to the host: the view is not deleted
    // before the hiding ends.
    CZELKpHandlerScope scope;
    CView* active = m_frame != nullptr ? m_frame->GetActiveView() : nullptr;
    if (active != nullptr) {
        active->SetDlgCtrlID(static_cast<int>(HiddenViewId(static_cast<std::size_t>(m_current))));
        active->ShowWindow(SW_HIDE);
    }
}

void CZELKpFormManager::RemoveView(CZELKpFormView* view) {
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [view](const FormEntry& entry) { return entry.view == view; });
    if (found != m_entries.end()) {
        m_entries.erase(found);
    }
}

int CZELKpFormManager::DestroyAllViews() {
    // A view that had the focus may talk to the host as it goes: none is deleted, and so none of their
    // addresses taken by a new view, before every entry has been visited.
    CZELKpHandlerScope scope;
    while (!m_entries.empty()) {
        CView* view = m_entries.front().view;
        if (view != nullptr && view->GetSafeHwnd() != nullptr) {
            view->DestroyWindow(); // the view normally takes its entry away with it
        }
        // An entry that stayed (its view did not remove it, or had no window) must not be visited again.
        if (!m_entries.empty() && m_entries.front().view == view) {
            m_entries.erase(m_entries.begin());
        }
    }
    return 0;
}

bool CZELKpFormManager::HoldsView(std::size_t index, const CView* view) const {
    return view != nullptr && index < m_entries.size() && m_entries[index].view == view &&
           view->GetSafeHwnd() != nullptr;
}

const CZELKpFormManager::FormEntry* CZELKpFormManager::GetEntry(std::size_t index) const {
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

} // namespace GUI
