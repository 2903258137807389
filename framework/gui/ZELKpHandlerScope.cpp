#include "framework/gui/ZELKpHandlerScope.h"

#include "platform/mfc/View.h"

#include <utility>
#include <vector>

namespace GUI {

namespace {

// Every call arrives on the host's user-interface thread: one count and one list serve all pages.
int g_depth = 0;
std::vector<CView*> g_waiting;

} // namespace

CZELKpHandlerScope::CZELKpHandlerScope() {
    ++g_depth;
}

CZELKpHandlerScope::~CZELKpHandlerScope() {
    if (--g_depth > 0) {
        return;
    }
    // A view's destructor may end scopes of its own; it finds the list empty.
    std::vector<CView*> views = std::exchange(g_waiting, {});
    for (CView* view : views) {
        delete view;
    }
}

void CZELKpHandlerScope::DeleteView(CView* view) {
    if (g_depth > 0) {
        g_waiting.push_back(view);
        return;
    }
    delete view;
}

} // namespace GUI
