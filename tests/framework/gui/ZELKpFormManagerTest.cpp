#include "framework/gui/GuiTestResources.h"

#include "framework/gui/ZELKpFormManager.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/gui/ZELKpHandlerScope.h"
#include "host/HostFrame.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Exception.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Focus.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts PageView objects, derived classes included. It is shared by all tests, so each must bring
// it back to 0, which TearDown checks.
int g_liveViews = 0;

// A page of the host frame: it shows which context it got and how often it was asked to show its data.
class PageView : public GUI::CZELKpFormView {
    DECLARE_DYNCREATE(PageView)

public:
    PageView() : PageView(testsupport::kViewTemplate) {}
    explicit PageView(UINT templateId) : CZELKpFormView(templateId) { ++g_liveViews; }
    ~PageView() override { --g_liveViews; }

    // Copies the index out, because the context is a local of the caller and is gone soon after
    // AddView returns.
    void SetContext(const ZELKP_VIEW_CONTEXT* context) override {
        CZELKpFormView::SetContext(context);
        index = context->index;
    }
    // Goes to 1 when the view is added and up by one with each selection, so a view added and
    // shown once stands at 2.
    void OnInitialUpdate() override {
        CZELKpFormView::OnInitialUpdate();
        ++initialUpdates;
    }
    // Asks the window itself rather than the bound member, so that a test can tell whether name
    // was bound to the right control.
    HWND Name() const { return GetDlgItem(1101)->m_hWnd; }

    int index = -1;
    int initialUpdates = 0;
    CEdit name;

protected:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, 1101, name); }
};
IMPLEMENT_DYNCREATE(PageView, GUI::CZELKpFormView)

// Keeps the frame's client edge.
class EdgelessView : public PageView {
    DECLARE_DYNCREATE(EdgelessView)

public:
    // The edge is cleared after the base call, so nothing the base sets can bring it back.
    BOOL PreCreateWindow(CREATESTRUCTA& create) override {
        BOOL result = PageView::PreCreateWindow(create);
        create.dwExStyle &= ~WS_EX_CLIENTEDGE;
        return result;
    }
};
IMPLEMENT_DYNCREATE(EdgelessView, PageView)

class TemplatelessView : public PageView {
    DECLARE_DYNCREATE(TemplatelessView)

public:
    TemplatelessView() : PageView(testsupport::kMissingTemplate) {}
};
IMPLEMENT_DYNCREATE(TemplatelessView, PageView)

// Its window goes again while it is being made.
class RefusingView : public PageView {
    DECLARE_DYNCREATE(RefusingView)

protected:
    // Answering WM_CREATE with -1 makes Windows destroy the window and fail its creation. The base
    // never sees the message.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return message == WM_CREATE ? -1 : PageView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(RefusingView, PageView)

// Goes without telling its manager.
class SilentView : public PageView {
    DECLARE_DYNCREATE(SilentView)

public:
    // Calls CView directly and skips the form view's own handling. CView still deletes the object,
    // so the view is gone while its entry stays with the manager.
    void PostNcDestroy() override { CView::PostNcDestroy(); }
};
IMPLEMENT_DYNCREATE(SilentView, PageView)

// Cannot set itself up: its first showing raises an MFC exception.
class FailingView : public PageView {
    DECLARE_DYNCREATE(FailingView)

public:
    // Throws before any base call, so the controls are not bound and no update is counted.
    void OnInitialUpdate() override { AfxThrowNotSupportedException(); }
};
IMPLEMENT_DYNCREATE(FailingView, PageView)

// What the host does inside a message that a view sends it from its update or from a handler.
std::function<void(CView*)> g_host;

// Talks to the host in its updates and when its name changes, as a page does, and goes on with its own
// members afterwards.
class HostCallingView : public PageView {
    DECLARE_DYNCREATE(HostCallingView)

public:
    void OnInitialUpdate() override {
        PageView::OnInitialUpdate();
        if (g_host) {
            g_host(this);
        }
        ++answered;
    }

    int answered = 0;

protected:
    afx_msg void OnNameChange() {
        if (g_host) {
            g_host(this);
        }
        ++answered;
    }

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(HostCallingView, PageView)

BEGIN_MESSAGE_MAP(HostCallingView, PageView)
ON_EN_CHANGE(1101, &HostCallingView::OnNameChange)
END_MESSAGE_MAP()

// Talks to the host when its name loses the focus, as a page announces the value it brought into range.
class FocusLeavingView : public PageView {
    DECLARE_DYNCREATE(FocusLeavingView)

protected:
    afx_msg void OnNameLeft() {
        if (g_host) {
            g_host(this);
        }
    }

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(FocusLeavingView, PageView)

BEGIN_MESSAGE_MAP(FocusLeavingView, PageView)
ON_EN_KILLFOCUS(1101, &FocusLeavingView::OnNameLeft)
END_MESSAGE_MAP()

// Takes the focus into its name in its update, as a page may that has the focus on an edit.
class FocusTakingView : public FocusLeavingView {
    DECLARE_DYNCREATE(FocusTakingView)

public:
    void OnInitialUpdate() override {
        FocusLeavingView::OnInitialUpdate();
        ::SetFocus(Name());
    }
};
IMPLEMENT_DYNCREATE(FocusTakingView, FocusLeavingView)

struct Seen {
    int id;
    bool visible;
    int initialUpdates;
    // Lets a whole vector of views be compared in one EXPECT_EQ.
    bool operator==(const Seen&) const = default;
};

// Used by the test library when a comparison fails. The id is printed in hex to match the
// expectations, then the stream goes back to decimal for the count.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << "{0x" << std::hex << seen.id << std::dec << (seen.visible ? " shown " : " hidden ")
               << seen.initialUpdates << "}";
}

// Member order counts: the resources are built before the frame and the manager and destroyed
// after them, so the templates are there for the whole life of each view.
class FormManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.Create());
        manager.SetFrame(&frame);
    }
    void TearDown() override {
        // The views go while frame and manager still exist, and the count is checked only after
        // that.
        manager.DestroyAllViews();
        EXPECT_EQ(g_liveViews, 0);
    }

    // Returns null when AddView fails or the view is no PageView. The selected image is always the
    // image plus 10, so image 7 gives 17 and a mix-up of the two shows.
    PageView* Add(CRuntimeClass* viewClass, const char* name, int index, int image = 0) {
        ZELKP_VIEW_CONTEXT context{document, index};
        return dynamic_cast<PageView*>(manager.AddView(&context, viewClass, name, image, image + 10));
    }

    static std::vector<Seen> SeenOf(const std::vector<PageView*>& views) {
        std::vector<Seen> seen;
        for (PageView* view : views) {
            // IsWindowVisible also looks at the parents, so a view counts as shown only while the
            // frame is visible too.
            seen.push_back({view->GetDlgCtrlID(), view->IsWindowVisible() != FALSE, view->initialUpdates});
        }
        return seen;
    }

    testsupport::Resources resources;
    host::HostFrame frame;
    GUI::CZELKpFormManager manager;
    int documentStandIn = 0;
    // Behind this pointer is just an int, so nothing may read through it. The tests compare the
    // address with the view's m_document.
    CZELKpDocument* const document = reinterpret_cast<CZELKpDocument*>(&documentStandIn);
};

TEST_F(FormManagerTest, ViewsAreAddedHiddenAndShownOneAtATimeInTheFramesPane) {
    const std::string names[] = {"Cortex-A9 C0", platform::Utf8ToCp932("割込みコントローラ"),
                                 platform::Utf8ToCp932("周期タイマ")};
    std::vector<PageView*> views;
    for (int i = 0; i < 3; ++i) {
        views.push_back(Add(RUNTIME_CLASS(PageView), names[i].c_str(), i, 7 * i));
        ASSERT_NE(views.back(), nullptr);
    }
    // Hidden views have the id 0xE901 plus their index. The count is already 1, as adding a view
    // runs its first update.
    EXPECT_EQ(SeenOf(views), (std::vector<Seen>{{0xE901, false, 1}, {0xE902, false, 1}, {0xE903, false, 1}}));
    ASSERT_EQ(manager.GetCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* entry = manager.GetEntry(i);
        EXPECT_EQ(entry->view, views[i]);
        EXPECT_EQ(entry->name, names[i].c_str());
        EXPECT_EQ(entry->image, 7 * static_cast<int>(i));
        EXPECT_EQ(entry->selectedImage, 7 * static_cast<int>(i) + 10);
        EXPECT_EQ(entry->extra, -1);
        EXPECT_EQ(views[i]->index, static_cast<int>(i));
        EXPECT_EQ(views[i]->m_document, document);
        EXPECT_EQ(views[i]->m_manager, &manager);
        EXPECT_EQ(views[i]->GetParent(), &frame);
        EXPECT_EQ(views[i]->name.m_hWnd, views[i]->Name()); // its first OnInitialUpdate bound the controls
    }
    EXPECT_EQ(manager.GetEntry(3), nullptr);
    // The current index is 0 although nothing is shown yet; only the frame's active view tells the
    // two states apart.
    EXPECT_EQ(manager.GetCurrent(), 0);
    EXPECT_EQ(frame.GetActiveView(), nullptr);

    manager.SelectView(1);
    // The shown view trades 0xE902 for 0xE900, the id of MFC's first pane, which the frame lays
    // out over its client area.
    EXPECT_EQ(SeenOf(views), (std::vector<Seen>{{0xE901, false, 1}, {0xE900, true, 2}, {0xE903, false, 1}}));
    EXPECT_EQ(manager.GetCurrent(), 1);
    EXPECT_EQ(frame.GetActiveView(), views[1]);
    RECT client{};
    RECT shown{};
    frame.GetClientRect(&client);
    views[1]->GetClientRect(&shown);
    EXPECT_EQ(shown.right, client.right);
    EXPECT_EQ(shown.bottom, client.bottom);
    // A person reaches the shown page, and only that one.
    testkit::TypeText(views[1]->Name(), "abc");
    CString typed;
    views[1]->name.GetWindowText(typed);
    EXPECT_EQ(typed, "abc");
    EXPECT_THROW(testkit::TypeText(views[0]->Name(), "x"), testkit::Refused) << testkit::Dump(frame.m_hWnd);

    manager.SelectView(2);
    // The view left behind gets 0xE902 back and keeps its count of 2; only the view being shown is
    // updated.
    EXPECT_EQ(SeenOf(views), (std::vector<Seen>{{0xE901, false, 1}, {0xE902, false, 2}, {0xE900, true, 2}}));
    EXPECT_EQ(manager.GetCurrent(), 2);

    // The current view again: hidden, shown and asked to show its data once more.
    manager.SelectView(2);
    EXPECT_EQ(SeenOf(views), (std::vector<Seen>{{0xE901, false, 1}, {0xE902, false, 2}, {0xE900, true, 3}}));

    // With three entries, 3 is the first index out of range and 5 lies well past it. Both must
    // change nothing, not even the update count.
    for (unsigned beyond : {3u, 5u}) {
        manager.SelectView(beyond);
        EXPECT_EQ(SeenOf(views),
                  (std::vector<Seen>{{0xE901, false, 1}, {0xE902, false, 2}, {0xE900, true, 3}}));
        EXPECT_EQ(manager.GetCurrent(), 2);
        EXPECT_EQ(frame.GetActiveView(), views[2]);
    }
}

TEST_F(FormManagerTest, OnlyAViewWithAClientEdgeTakesTheFramesEdgeAway) {
    const struct {
        CRuntimeClass* viewClass;
        bool frameKeepsEdge;
    } cases[] = {
        {RUNTIME_CLASS(PageView), false},
        {RUNTIME_CLASS(EdgelessView), true},
    };
    for (const auto& c : cases) {
        // Each case needs a new frame, since the first one takes the edge away from its own.
        host::HostFrame other;
        ASSERT_TRUE(other.Create());
        GUI::CZELKpFormManager otherManager;
        otherManager.SetFrame(&other);
        EXPECT_NE(other.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
        ZELKP_VIEW_CONTEXT context{nullptr, 0};
        CView* view = otherManager.AddView(&context, c.viewClass, "view", 0, 0);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ((view->GetExStyle() & WS_EX_CLIENTEDGE) == 0, c.frameKeepsEdge);
        EXPECT_EQ((other.GetExStyle() & WS_EX_CLIENTEDGE) != 0, c.frameKeepsEdge)
            << c.viewClass->m_lpszClassName;
        // TearDown clears only the fixture's manager, so this one must be emptied here before it
        // and its frame go out of scope.
        otherManager.DestroyAllViews();
    }
}

TEST_F(FormManagerTest, AViewThatCannotBeMadeLeavesNeitherAnEntryNorAnObject) {
    const struct {
        const char* why;
        CRuntimeClass* viewClass;
    } cases[] = {
        {"no template", RUNTIME_CLASS(TemplatelessView)},
        {"its window went during creation, before it had a manager", RUNTIME_CLASS(RefusingView)},
        {"no form view", RUNTIME_CLASS(CWnd)},
    };
    // The cases share one frame and manager, so each must leave no entry, object or child window,
    // and the frame's edge untouched, for the next to start clean.
    for (const auto& c : cases) {
        ZELKP_VIEW_CONTEXT context{document, 0};
        EXPECT_EQ(manager.AddView(&context, c.viewClass, "view", 0, 0), nullptr) << c.why;
        EXPECT_EQ(manager.GetCount(), 0u) << c.why;
        EXPECT_EQ(g_liveViews, 0) << c.why;
        EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr) << c.why;
        EXPECT_NE(frame.GetExStyle() & WS_EX_CLIENTEDGE, 0u) << c.why;
    }
}

TEST_F(FormManagerTest, AViewThatFailsToSetItselfUpGoesAndItsExceptionGoesOn) {
    Add(RUNTIME_CLASS(PageView), "A", 0);
    ZELKP_VIEW_CONTEXT context{document, 1};
    bool thrown = false;
    try {
        manager.AddView(&context, RUNTIME_CLASS(FailingView), "B", 0, 0);
    } catch (CException* exception) {
        thrown = exception->IsKindOf(RUNTIME_CLASS(CNotSupportedException)) != FALSE;
        // MFC throws exceptions by pointer, and whoever catches one has to release it with Delete.
        exception->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(g_liveViews, 1);
    // The first child has no sibling after it, so the window of "A" is the only one left in the
    // frame.
    EXPECT_EQ(frame.GetWindow(GW_CHILD)->GetWindow(GW_HWNDNEXT), nullptr);
}

// Made with new and without a manager, the view deletes itself once its window is destroyed, so
// the pointer must not be used after DestroyWindow.
TEST_F(FormManagerTest, AViewThatNeverHadAManagerGoesWithItsWindow) {
    auto* view = new PageView;
    ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, RECT{0, 0, 0, 0}, &frame, 1));
    EXPECT_EQ(view->m_manager, nullptr);
    view->DestroyWindow();
    EXPECT_EQ(g_liveViews, 0);
}

TEST_F(FormManagerTest, DestroyingAViewsWindowRemovesExactlyItsEntry) {
    std::vector<PageView*> views{Add(RUNTIME_CLASS(PageView), "A", 0, 1),
                                 Add(RUNTIME_CLASS(PageView), "B", 1, 2),
                                 Add(RUNTIME_CLASS(PageView), "C", 2, 3)};
    manager.SelectView(2);
    // Takes the middle entry while the last view is active: "C" moves from index 2 to 1 and keeps
    // its name and images, 3 and 13.
    views[1]->DestroyWindow();
    EXPECT_EQ(g_liveViews, 2);
    ASSERT_EQ(manager.GetCount(), 2u);
    EXPECT_EQ(manager.GetEntry(0)->view, views[0]);
    EXPECT_EQ(manager.GetEntry(0)->name, "A");
    EXPECT_EQ(manager.GetEntry(0)->image, 1);
    EXPECT_EQ(manager.GetEntry(1)->view, views[2]);
    EXPECT_EQ(manager.GetEntry(1)->name, "C");
    EXPECT_EQ(manager.GetEntry(1)->selectedImage, 13);
    // Nothing is renumbered; the current index now lies beyond the entries.
    EXPECT_EQ(manager.GetCurrent(), 2);
    EXPECT_EQ(views[0]->GetDlgCtrlID(), 0xE901);
    EXPECT_EQ(frame.GetActiveView(), views[2]);

    // Selection goes by the frame's active view, so it keeps working.
    manager.SelectView(0);
    // "C" gets back 0xE903, the id it was added with, although its entry is now at index 1.
    EXPECT_EQ(SeenOf({views[0], views[2]}), (std::vector<Seen>{{0xE900, true, 2}, {0xE903, false, 2}}));
    manager.SelectView(1);
    EXPECT_EQ(SeenOf({views[0], views[2]}), (std::vector<Seen>{{0xE901, false, 2}, {0xE900, true, 3}}));

    // The active view that goes is the frame's active view no more.
    views[2]->DestroyWindow();
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetEntry(0)->view, views[0]);
}

// The host destroys a view's window from inside a message the view sent it: the view lives on until its
// update or handler has returned, and is then deleted. The manager neither keeps nor activates it.
TEST_F(FormManagerTest, AViewThatTheHostDestroysInsideItsHandlerOutlivesTheHandler) {
    const auto destroy = [](CView* view) { view->DestroyWindow(); };
    g_host = destroy;
    EXPECT_EQ(Add(RUNTIME_CLASS(HostCallingView), "first update", 0), nullptr);
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(g_liveViews, 0);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
    // Or as the new view is hidden, which takes the focus from its edit.
    g_host = [](CView* view) {
        g_host = nullptr;
        view->DestroyWindow();
    };
    EXPECT_EQ(Add(RUNTIME_CLASS(FocusTakingView), "hidden after its update", 0), nullptr);
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(g_liveViews, 0);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);

    g_host = nullptr;
    PageView* shown = Add(RUNTIME_CLASS(PageView), "A", 0);
    Add(RUNTIME_CLASS(HostCallingView), "selected", 1);
    manager.SelectView(0);
    g_host = destroy;
    manager.SelectView(1);
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetEntry(0)->view, shown);
    EXPECT_EQ(g_liveViews, 1);
    EXPECT_EQ(manager.GetCurrent(), 0);
    EXPECT_EQ(frame.GetActiveView(), shown);

    g_host = nullptr;
    Add(RUNTIME_CLASS(HostCallingView), "typed into", 1);
    manager.SelectView(1);
    HWND name = dynamic_cast<PageView*>(manager.GetEntry(1)->view)->Name();
    g_host = destroy;
    testkit::TypeText(name, "x");
    EXPECT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(g_liveViews, 1);
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    g_host = nullptr;

    // While the plug-in holds a scope of its own, the views that go wait for it.
    {
        GUI::CZELKpHandlerScope outer;
        {
            GUI::CZELKpHandlerScope inner;
            shown->DestroyWindow();
        }
        EXPECT_EQ(manager.GetCount(), 0u);
        EXPECT_EQ(g_liveViews, 1);
    }
    EXPECT_EQ(g_liveViews, 0);
}

// Leaving the shown page takes the focus from its edit, and the page talks to the host then. A host that
// destroys every page and adds others meanwhile ends the selection (the entry at the index now holds
// another page) and the hiding: nothing of the pages that went is touched, no new page is shown or made
// active, and the current entry stays.
TEST_F(FormManagerTest, AHostThatReplacesThePagesAsTheShownOneIsLeftEndsTheSelection) {
    const struct {
        const char* what;
        std::function<void(GUI::CZELKpFormManager&)> leave;
    } cases[] = {
        {"another page selected", [](GUI::CZELKpFormManager& m) { m.SelectView(1); }},
        {"the same page selected again", [](GUI::CZELKpFormManager& m) { m.SelectView(0); }},
        {"the page hidden", [](GUI::CZELKpFormManager& m) { m.HideView(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageView* left = Add(RUNTIME_CLASS(FocusLeavingView), "left", 0);
        Add(RUNTIME_CLASS(PageView), "other", 1);
        manager.SelectView(0);
        ASSERT_EQ(frame.GetActiveView(), left);
        ::SetFocus(left->Name());
        std::vector<PageView*> added;
        g_host = [&](CView*) {
            g_host = nullptr;
            while (manager.GetCount() > 0) {
                manager.GetEntry(0)->view->DestroyWindow();
            }
            for (int i = 0; i < 3; ++i) {
                added.push_back(Add(RUNTIME_CLASS(PageView), "added", i));
            }
        };
        c.leave(manager);
        EXPECT_EQ(g_host, nullptr); // the host was called
        g_host = nullptr;
        EXPECT_EQ(g_liveViews, 3);
        ASSERT_EQ(manager.GetCount(), 3u);
        EXPECT_EQ(SeenOf(added),
                  (std::vector<Seen>{{0xE901, false, 1}, {0xE902, false, 1}, {0xE903, false, 1}}));
        EXPECT_EQ(frame.GetActiveView(), nullptr);
        EXPECT_EQ(manager.GetCurrent(), 0);
        manager.DestroyAllViews();
    }
}

TEST_F(FormManagerTest, DestroyAllViewsLeavesNoEntryEvenOfAViewThatGoesSilently) {
    // An empty manager accepts the call as well and also returns 0.
    EXPECT_EQ(manager.DestroyAllViews(), 0);
    EXPECT_EQ(manager.GetCount(), 0u);

    Add(RUNTIME_CLASS(PageView), "A", 0);
    Add(RUNTIME_CLASS(SilentView), "B", 1);
    Add(RUNTIME_CLASS(PageView), "C", 2);
    // The silent view sits in the middle and is the active one, so its entry and the frame's
    // active view must both be cleared without its help.
    manager.SelectView(1);
    ASSERT_EQ(g_liveViews, 3);

    EXPECT_EQ(manager.DestroyAllViews(), 0);
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(g_liveViews, 0);
    EXPECT_EQ(frame.GetWindow(GW_CHILD), nullptr);
    EXPECT_EQ(frame.GetActiveView(), nullptr);
}

} // namespace
