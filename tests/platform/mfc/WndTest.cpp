/*
 * Tests the bond between window objects and window handles: who deletes whom, when messages reach
 * an object, and what becomes of an exception that leaves a handler. Windows log their steps to
 * g_log or g_looks, and the tests compare the whole sequence, since order is what is being
 * checked. Where a message box would appear, a test installs a handler that records the box, and
 * puts the previous handler back afterwards. The last part covers the path of posted messages and
 * run-time class information.
 */
#include "platform/mfc/Wnd.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

// Owns itself, as views and frames do: its object goes with its window.
class SelfOwned : public CWnd {
public:
    explicit SelfOwned(std::string name) : m_name(std::move(name)) {}

    // Without a parent the window is a top-level one; with a parent it becomes a child, whose
    // destruction follows from the parent's.
    BOOL Make(CWnd* parent) {
        DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPED | WS_VISIBLE;
        return CreateEx(0, nullptr, m_name.c_str(), style, 0, 0, 50, 50,
                        parent != nullptr ? parent->m_hWnd : nullptr, nullptr);
    }

protected:
    // Works on the creation parameters, so the style is part of the window from its beginning.
    BOOL PreCreateWindow(CREATESTRUCTA& create) override {
        create.style |= WS_TABSTOP;
        return CWnd::PreCreateWindow(create);
    }
    void PreSubclassWindow() override {
        // The window exists but has had no message yet; this is where a property sheet joins the
        // keyboard navigation of its owner.
        g_log.push_back("attach " + m_name + (m_hWnd != nullptr ? "" : " without a window"));
        // Proves that the handle is usable at this early point; the test later finds the style on
        // the inner window.
        ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
    afx_msg void OnDestroy() {
        g_log.push_back("destroy " + m_name);
        CWnd::OnDestroy();
    }
    // The last call the object gets, with its handle already cleared. Nothing may touch a member
    // after the delete, so the log entry comes first.
    void PostNcDestroy() override {
        g_log.push_back("gone " + m_name + (m_hWnd == nullptr ? "" : " still attached"));
        delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::string m_name;
};

BEGIN_MESSAGE_MAP(SelfOwned, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

class Throwing : public CWnd {
protected:
    // Needs no return statement, because the throwing function does not come back.
    afx_msg LRESULT OnUserMessage(WPARAM, LPARAM) { AfxThrowInvalidArgException(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Throwing, CWnd)
ON_MESSAGE(WM_USER, &Throwing::OnUserMessage)
END_MESSAGE_MAP()

TEST(Wnd, DestructionRunsParentsFirstAndCleanupChildrenFirst) {
    g_log.clear();
    // These objects must come from new, as PostNcDestroy deletes them.
    auto* parent = new SelfOwned("parent");
    ASSERT_TRUE(parent->Make(nullptr));
    auto* first = new SelfOwned("first");
    ASSERT_TRUE(first->Make(parent));
    auto* inner = new SelfOwned("inner");
    ASSERT_TRUE(inner->Make(first));
    auto* second = new SelfOwned("second");
    ASSERT_TRUE(second->Make(parent));
    // The handles are copied while the objects exist, for the checks after the destruction.
    HWND parentWindow = parent->m_hWnd;
    HWND innerWindow = inner->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(innerWindow), inner);
    EXPECT_NE(GetWindowLongPtrA(innerWindow, GWL_STYLE) & WS_TABSTOP, 0);
    EXPECT_NE(GetWindowLongPtrA(innerWindow, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);

    g_log.clear();
    // One call takes the tree down. A window hears of its destruction before its children do, but
    // its cleanup waits until theirs is done. So first is destroyed ahead of inner, yet inner is
    // gone ahead of first, and the parent comes last.
    parent->DestroyWindow(); // deletes all four objects on the way
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"destroy parent", "destroy first", "destroy inner", "gone inner",
                                        "gone first", "destroy second", "gone second", "gone parent"}));
    EXPECT_FALSE(IsWindow(parentWindow));
    EXPECT_EQ(CWnd::FromHandlePermanent(innerWindow), nullptr);
}

TEST(Wnd, AWindowWithoutAnObjectGetsATemporaryOneUntilItGoes) {
    HWND plain =
        CreateWindowExA(0, WC_EDITA, "plain", WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    // The wrapper is made on demand. A second request gives the same object, while the permanent
    // lookup still finds none, as nobody attached one.
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    CString text;
    temporary->GetWindowText(text);
    EXPECT_EQ(text, "plain");

    DestroyWindow(plain);
    EXPECT_EQ(CWnd::FromHandle(plain), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST(Wnd, AnObjectTakesItsWindowAlongAndAnAttachedWindowStays) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    HWND kept = nullptr;
    HWND created = nullptr;
    {
        // The inner scope ends the lives of both objects while host still exists. The edit's
        // destructor destroys its window; the attached object has been detached by then and leaves
        // its window alone.
        CEdit edit;
        EXPECT_FALSE(CEdit().Create(WS_VISIBLE, RECT{0, 0, 50, 20}, nullptr, 1)); // a child needs a parent
        ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 50, 20}, &host, 1));
        created = edit.m_hWnd;
        edit.SetWindowText("set through the object");
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(text, "set through the object"); // reached the edit through its former procedure

        kept = CreateWindowExA(0, WC_EDITA, "", WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
        CWnd attached;
        ASSERT_TRUE(attached.Attach(kept));
        // The handle still belongs to attached, so a second object is turned down.
        EXPECT_FALSE(CWnd().Attach(kept)); // one object per window
        EXPECT_EQ(attached.Detach(), kept);
    }
    EXPECT_FALSE(IsWindow(created));
    EXPECT_TRUE(IsWindow(kept));
    // After Detach no object owns this window, so the test destroys it itself.
    DestroyWindow(kept);
}

TEST(Wnd, AnExceptionOutOfAHandlerIsReportedToThePerson) {
    std::vector<std::string> boxes;
    platform::MessageBoxHandler previous =
        platform::SetMessageBoxHandler([&](HWND, const char* text, const char*, UINT) {
            boxes.emplace_back(text);
            return IDOK;
        });
    Throwing window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr));
    // The exception stops at the message dispatch: the sender gets 0, one box is shown, and the
    // window lives on.
    EXPECT_EQ(window.SendMessage(WM_USER), 0);
    platform::SetMessageBoxHandler(previous);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Encountered an improper argument."}));
    EXPECT_TRUE(IsWindow(window.m_hWnd));
}

TEST(Exceptions, ThrownOnTheHeapKnowTheirKindAndReportThemselves) {
    // Starts at a value other than the expected 0, so the check at the end also proves that a box
    // was shown.
    UINT shownType = 99;
    platform::MessageBoxHandler previous =
        platform::SetMessageBoxHandler([&](HWND, const char*, const char*, UINT type) {
            shownType = type;
            return IDOK;
        });
    try {
        AfxThrowInvalidArgException();
    } catch (CException* exception) {
        EXPECT_TRUE(exception->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
        EXPECT_FALSE(exception->IsKindOf(RUNTIME_CLASS(CNotSupportedException)));
        // Eight bytes hold seven characters and the closing null, which cuts the message to
        // "Encount".
        char text[8] = {};
        EXPECT_TRUE(exception->GetErrorMessage(text, sizeof text));
        EXPECT_STREQ(text, "Encount"); // cut to the buffer
        exception->ReportError(0, 0);
        // Comes last, since the exception is on the heap and is gone after this call.
        exception->Delete();
    }
    platform::SetMessageBoxHandler(previous);
    EXPECT_EQ(shownType, 0u);
}

} // namespace

namespace {

std::vector<std::string> g_looks;

// Looks at each posted message on its way; swallows the key F1.
class Looking : public CWnd {
public:
    explicit Looking(std::string name) : m_name(std::move(name)) {}
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_KEYDOWN) {
            g_looks.push_back(m_name);
            // TRUE ends the journey of the message: no parent looks at it and it is neither
            // translated nor dispatched. FALSE lets it go on.
            return m_name == "child" && message->wParam == VK_F1;
        }
        return FALSE;
    }

protected:
    afx_msg void OnChar(UINT character, UINT, UINT) {
        g_looks.push_back(m_name + " char " + std::to_string(character));
    }
    DECLARE_MESSAGE_MAP()

private:
    std::string m_name;
};

BEGIN_MESSAGE_MAP(Looking, CWnd)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(Wnd, PostedMessagesPassTheTargetThenItsParentsBeforeTranslation) {
    g_looks.clear();
    Looking parent("parent");
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    Looking child("child");
    ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent.m_hWnd, nullptr));

    // The A passes child and parent, then translation turns it into the character 97, a small a,
    // as Shift is not down. F1 is stopped at the child, so the log ends with a lone "child" and no
    // parent after it.
    child.PostMessage(WM_KEYDOWN, 'A', 1);
    child.PostMessage(WM_KEYDOWN, VK_F1, 1);
    platform::PumpMessages();
    EXPECT_EQ(g_looks, (std::vector<std::string>{"child", "parent", "child char 97", "child"}));
}

TEST(Wnd, RunTimeClassesCreateTheWindowClassesThatAllowIt) {
    CObject* frame = RUNTIME_CLASS(CFrameWnd)->CreateObject();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_FALSE(frame->IsKindOf(RUNTIME_CLASS(CEdit)));
    // The frame has no window, so it is deleted directly instead of going with one.
    delete frame;
    EXPECT_EQ(RUNTIME_CLASS(CEdit)->CreateObject(), nullptr); // run-time information without a factory
    EXPECT_STREQ(RUNTIME_CLASS(CSpinButtonCtrl)->m_lpszClassName, "CSpinButtonCtrl");
}

} // namespace
