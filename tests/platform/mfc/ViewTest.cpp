/*
 * Tests form views inside a frame window: creation from a dialog template, activation and focus,
 * layout, and the answers to accessibility queries. The fixture registers the template under its
 * own module handle and creates a heap-allocated frame. A view whose window was made belongs to
 * that window and is deleted with it, so tests allocate views with new and destroy windows instead
 * of objects. g_events records activation calls in order, and g_liveForms counts the objects,
 * which must be back at zero after each test.
 */
#include "platform/mfc/View.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Extension.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Focus.h"
#include "platform/win32/Module.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr UINT kFormTemplate = 1;
// Has no entry in kDialogs, so a form asking for it cannot be created.
constexpr UINT kMissingTemplate = 2;

// The order of the controls matters beyond the tab order: the accessibility tests number them 1 to
// 3 in this sequence.
const platform::DialogControl kFormControls[] = {
    {"Edit", 1001, nullptr, 10, 10, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Edit", 1002, nullptr, 10, 30, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"Button", 1003, "押す", 10, 50, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const platform::DialogTemplate kDialogs[] = {
    {kFormTemplate, DS_CONTROL | DS_SETFONT | WS_CHILD, 0, 0, 0, 200, 100, "MS UI Gothic", 9, nullptr,
     kFormControls, std::size(kFormControls)},
};
const platform::ModuleResources kResources{
    .strings = nullptr, .stringCount = 0, .dialogs = kDialogs, .dialogCount = std::size(kDialogs)};

// The static's address gives a handle that is unique and stays the same between calls, so the
// registration can be found and removed again.
HINSTANCE ViewModule() {
    static int anchor = 0;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

std::vector<std::string> g_events;
// Goes up in the constructor and down in the destructor. It shows whether a view deleted itself
// without touching an object that may be gone.
int g_liveForms = 0;

class Form : public CFormView {
public:
    explicit Form(std::string name, UINT templateId = kFormTemplate)
        : CFormView(templateId), m_name(std::move(name)) {
        ++g_liveForms;
    }
    ~Form() override { --g_liveForms; }

    BOOL Make(CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE, RECT rect = RECT{0, 0, 200, 100}) {
        return Create(nullptr, nullptr, style, rect, parent, id);
    }
    // Dereferences what GetDlgItem returns, so the id must be that of a control the form has.
    HWND Item(int id) const { return GetDlgItem(id)->m_hWnd; }

    CEdit first;
    int exchanges = 0;
    bool refuseCreation = false;

protected:
    // Binds the member to edit 1001. Until the first exchange the member has no window, and the
    // count tells a test when that happened.
    void DoDataExchange(CDataExchange* exchange) override {
        ++exchanges;
        DDX_Control(exchange, 1001, first);
    }
    // Logs before calling the base, so the entry comes ahead of whatever the base sets off, such
    // as a move of the focus.
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override {
        g_events.push_back(m_name + (activate ? " activated" : " deactivated"));
        CFormView::OnActivateView(activate, activateView, deactiveView);
    }
    void OnActivateFrame(UINT state, CFrameWnd* frame) override {
        g_events.push_back(m_name + " frame " + std::to_string(state));
        CFormView::OnActivateFrame(state, frame);
    }
    // A result of -1 to WM_CREATE makes the system give up the creation and destroy the window, so
    // the form meets a window that existed for a moment.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CREATE && refuseCreation) {
            return -1;
        }
        return CFormView::WindowProc(message, wParam, lParam);
    }

private:
    std::string m_name;
};

// A frame on the heap, as MFC's are: it deletes itself with its window.
class Frame : public CFrameWnd {
public:
    std::vector<UINT> positionFlags;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_WINDOWPOSCHANGED) {
            // Copies the flags out at once, because the structure behind lParam belongs to the
            // sender and is good just for the duration of the message.
            positionFlags.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RegisterModuleResources(ViewModule(), &kResources);
        savedResource = AfxGetResourceHandle();
        AfxSetResourceHandle(ViewModule());
        g_events.clear();
        // No matching delete appears: the frame object goes when its window is destroyed.
        frame = new Frame;
        ASSERT_TRUE(frame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300}));
        // Kept apart from the object, because the frame pointer dangles once the window is gone,
        // while a handle can still be asked about with IsWindow.
        frameWindow = frame->m_hWnd;
    }
    void TearDown() override {
        if (IsWindow(frameWindow)) {
            frame->DestroyWindow(); // deletes the frame and every view in it
        }
        // Counts after the frame has taken its views along; a form left over here was neither
        // destroyed with a window nor deleted by its test.
        EXPECT_EQ(g_liveForms, 0);
        AfxSetResourceHandle(savedResource);
        platform::UnregisterModuleResources(ViewModule());
    }

    Frame* frame = nullptr;
    HWND frameWindow = nullptr;
    HINSTANCE savedResource = nullptr;
};

TEST_F(ViewTest, AFormIsMadeFromItsTemplateWithTheRequestedBorderAsAClientEdge) {
    const struct {
        DWORD style;
        bool clientEdge;
        bool visible;
    } cases[] = {
        {WS_CHILD | WS_VISIBLE | WS_BORDER, true, true},
        {WS_CHILD, false, false},
    };
    for (const auto& c : cases) {
        auto* form = new Form("form");
        ASSERT_TRUE(form->Make(frame, 0xE905, c.style, RECT{5, 6, 105, 86}));
        // Saved for the checks after DestroyWindow, when the form can no longer be asked for its
        // handle.
        HWND window = form->m_hWnd;
        EXPECT_EQ(GetParent(window), frameWindow);
        EXPECT_EQ(GetDlgCtrlID(window), 0xE905);
        EXPECT_EQ((form->GetExStyle() & WS_EX_CLIENTEDGE) != 0, c.clientEdge) << std::hex << c.style;
        // The plain border must be gone from the style in both cases, as it is turned into the
        // extended client edge and not drawn twice.
        EXPECT_EQ(form->GetStyle() & WS_BORDER, 0u);
        EXPECT_NE(form->GetExStyle() & WS_EX_CONTROLPARENT, 0u); // the template's DS_CONTROL
        EXPECT_EQ(IsWindowVisible(window) != FALSE, c.visible);
        RECT rect{};
        GetWindowRect(window, &rect);
        // Converts the two corners of the rectangle from screen coordinates to the frame's client
        // area, the system in which Make was given 5, 6, 105, 86.
        MapWindowPoints(nullptr, frameWindow, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 6);
        EXPECT_EQ(rect.right, 105);
        EXPECT_EQ(rect.bottom, 86);
        EXPECT_EQ(platform::WindowText(form->Item(1003)), platform::Utf8ToCp932("押す"));

        // The controls are bound when the form shows its data.
        EXPECT_EQ(form->exchanges, 0);
        // The handle of the bound member is checked after this call, since creation alone does no
        // exchange.
        form->OnInitialUpdate();
        EXPECT_EQ(form->exchanges, 1);
        EXPECT_EQ(form->first.m_hWnd, form->Item(1001));

        form->DestroyWindow();
        EXPECT_EQ(g_liveForms, 0); // the view went with its window
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(ViewTest, AFormWhoseWindowCannotBeMadeIsLeftToItsCreator) {
    const struct {
        const char* why;
        UINT templateId;
        bool refuseCreation;
    } cases[] = {
        {"no template", kMissingTemplate, false},
        {"the window came and went", kFormTemplate, true},
    };
    // A failed creation must not delete the form, even when a window was made and destroyed on the
    // way. The count of 1 proves that the object is still there, and the delete below is the
    // creator's duty.
    for (const auto& c : cases) {
        auto* form = new Form("form", c.templateId);
        form->refuseCreation = c.refuseCreation;
        EXPECT_FALSE(form->Make(frame, 1)) << c.why;
        EXPECT_EQ(form->m_hWnd, nullptr) << c.why;
        EXPECT_EQ(g_liveForms, 1) << c.why;
        EXPECT_EQ(GetWindow(frameWindow, GW_CHILD), nullptr) << c.why;
        delete form;
    }
}

TEST_F(ViewTest, TheFrameKeepsItsActiveViewAndTellsTheViewsThatLoseAndGainIt) {
    auto* a = new Form("a");
    auto* b = new Form("b");
    ASSERT_TRUE(a->Make(frame, 1));
    ASSERT_TRUE(b->Make(frame, 2));
    EXPECT_EQ(frame->GetActiveView(), nullptr);

    frame->SetActiveView(a);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a activated"}));
    EXPECT_EQ(frame->GetActiveView(), a);
    EXPECT_EQ(GetFocus(), a->Item(1001)); // the view took the focus and handed it to its first control
    // Setting the view that is active already sends no second notification, so the log stays at
    // one entry.
    frame->SetActiveView(a);
    EXPECT_EQ(g_events.size(), 1u);

    // A form that has the focus on one of its controls keeps it there when it becomes active.
    SetFocus(b->Item(1002));
    // The view that loses the activation is told before the one that gains it.
    frame->SetActiveView(b);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a activated", "a deactivated", "b activated"}));
    EXPECT_EQ(GetFocus(), b->Item(1002));

    g_events.clear();
    // With FALSE the frame changes its active view and tells the old one, but the new one gets no
    // call.
    frame->SetActiveView(a, FALSE);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b deactivated"}));
    EXPECT_EQ(frame->GetActiveView(), a);

    g_events.clear();
    // Destroying the active view also clears the frame's pointer to it, which would otherwise
    // refer to a deleted object.
    a->DestroyWindow();
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a deactivated"}));
}

TEST_F(ViewTest, TheFramesActivationReachesTheActiveViewWhichGivesTheFocusBackToItsControl) {
    auto* form = new Form("form");
    ASSERT_TRUE(form->Make(frame, 1));
    frame->SetActiveView(form);
    SetFocus(form->Item(1002));
    g_events.clear();

    // WA_INACTIVE is 0, the number in the log. The view hears of the frame's state but is not
    // deactivated as a view.
    frame->SendMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(g_events, (std::vector<std::string>{"form frame 0"}));
    SetFocus(nullptr); // the person works elsewhere

    // WA_CLICKACTIVE is 2. The view is activated first and told of the frame's state second. As
    // the focus was cleared before, its return to control 1002 shows that the form remembered it.
    frame->SendMessage(WM_ACTIVATE, WA_CLICKACTIVE);
    EXPECT_EQ(g_events, (std::vector<std::string>{"form frame 0", "form activated", "form frame 2"}));
    EXPECT_EQ(GetFocus(), form->Item(1002));
}

TEST_F(ViewTest, LayoutGivesTheWholeClientAreaToTheViewPaneOnly) {
    auto* pane = new Form("pane");
    auto* other = new Form("other");
    // The id decides: the pane with AFX_IDW_PANE_FIRST is stretched over the client area, and its
    // neighbour with the next id keeps its 10 by 10.
    ASSERT_TRUE(pane->Make(frame, AFX_IDW_PANE_FIRST, WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}));
    ASSERT_TRUE(other->Make(frame, AFX_IDW_PANE_FIRST + 1, WS_CHILD | WS_VISIBLE, RECT{3, 4, 13, 14}));

    frame->RecalcLayout();
    RECT client{};
    GetClientRect(frameWindow, &client);
    RECT rect{};
    GetWindowRect(pane->m_hWnd, &rect);
    EXPECT_EQ(rect.right - rect.left, client.right);
    EXPECT_EQ(rect.bottom - rect.top, client.bottom);
    GetClientRect(other->m_hWnd, &rect);
    EXPECT_EQ(rect.right, 10);
    EXPECT_EQ(rect.bottom, 10);
}

TEST_F(ViewTest, AFrameHasAClientEdgeThatAFrameChangeTakesAway) {
    EXPECT_NE(frame->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    // Drops the entries from the frame's creation, so the single one expected below comes from the
    // style change.
    frame->positionFlags.clear();
    EXPECT_TRUE(frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED));
    EXPECT_EQ(frame->GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    ASSERT_EQ(frame->positionFlags.size(), 1u);
    EXPECT_NE(frame->positionFlags[0] & SWP_FRAMECHANGED, 0u);
}

TEST_F(ViewTest, AccessibilityQueriesAnswerForTheFormAndItsControls) {
    auto* form = new Form("form");
    ASSERT_TRUE(form->Make(frame, 1, WS_CHILD | WS_VISIBLE, RECT{20, 20, 320, 170}));
    // Wraps a child number as the queries expect it: 0 is the form itself, 1 to 3 are its
    // controls.
    auto child = [](LONG number) {
        VARIANT variant{};
        variant.vt = VT_I4;
        variant.lVal = number;
        return variant;
    };

    LONG count = 0;
    EXPECT_EQ(form->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);

    BSTR name = nullptr;
    EXPECT_EQ(form->get_accName(child(3), &name), S_OK);
    // The name is a BSTR in UTF-16, unlike the code page text of the window, and the caller has to
    // free it.
    EXPECT_EQ(std::u16string(name, SysStringLen(name)), u"押す");
    SysFreeString(name);
    EXPECT_EQ(form->get_accName(child(CHILDID_SELF), &name), S_FALSE); // the form has no text
    EXPECT_EQ(name, nullptr);
    // With three controls, 4 is the first number out of range.
    EXPECT_EQ(form->get_accName(child(4), &name), E_INVALIDARG);

    RECT second{};
    GetWindowRect(form->Item(1002), &second);
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(form->accLocation(&left, &top, &width, &height, child(2)), S_OK);
    EXPECT_EQ(left, second.left);
    EXPECT_EQ(top, second.top);
    EXPECT_EQ(width, second.right - second.left);
    EXPECT_EQ(height, second.bottom - second.top);

    // One pixel inside the corner of the second edit must give child 2.
    VARIANT hit{};
    EXPECT_EQ(form->accHitTest(second.left + 1, second.top + 1, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, 2);
    RECT whole{};
    GetWindowRect(form->m_hWnd, &whole);
    // The right and bottom edges of a rectangle lie outside it, so minus one is the last pixel of
    // the form. No control covers it, and the form itself is the answer.
    EXPECT_EQ(form->accHitTest(whole.right - 1, whole.bottom - 1, &hit), S_OK);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
    EXPECT_EQ(form->accHitTest(whole.right + 5, whole.top, &hit), S_FALSE);
    EXPECT_EQ(hit.vt, VT_EMPTY);

    // Starts as a non-null value that is not used as an object, so the null below proves that the
    // call wrote to it.
    IDispatch* dispatch = reinterpret_cast<IDispatch*>(form);
    EXPECT_EQ(form->get_accChild(child(1), &dispatch), S_FALSE); // no control has an object of its own
    EXPECT_EQ(dispatch, nullptr);
    EXPECT_EQ(form->get_accChild(child(9), &dispatch), E_INVALIDARG);
}

} // namespace
