// The host may destroy a page's window from inside a message that the page itself sent it, while the
// page's handler is still running (a host that closes one project's pages as it opens another does so
// from whatever dialog its message handler shows). A handler scope lives while the plug-in runs code of
// its pages: a page whose window goes meanwhile is deleted only when the last scope ends, so that the
// handler can still return through the page it ran in and see that its window is gone. Scopes nest;
// without one, a page is deleted at once.
#pragma once

class CView;

namespace GUI {

class CZELKpHandlerScope {
public:
    CZELKpHandlerScope();
    // The last scope to end deletes the pages that waited for it.
    ~CZELKpHandlerScope();
    CZELKpHandlerScope(const CZELKpHandlerScope&) = delete;
    CZELKpHandlerScope& operator=(const CZELKpHandlerScope&) = delete;

    // Deletes the view, whose window is gone: now, or when the last scope ends.
    static void DeleteView(CView* view);
};

} // namespace GUI
