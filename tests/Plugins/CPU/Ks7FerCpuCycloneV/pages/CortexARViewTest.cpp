#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/win32/Beep.h"
#include "platform/win32/CodePage.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Focus.h"
#include "platform/win32/MessageBox.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kernel::Ferro::CZELKExc;

class CortexARViewTest : public testsupport::SamplePageTest {
protected:
    // The view of the core, shown, with its tab control and the exception list.
    void ShowCore(int core) {
        view = Show<CCortexARView>(core);
        ASSERT_NE(view, nullptr);
        tabs = Find(*view, static_cast<int>(AFX_IDC_TAB_CONTROL), "SysTabControl32");
        list = Find(*view, IDC_EXC_LIST, "SysListView32");
        ASSERT_TRUE(tabs != nullptr && list != nullptr);
    }
    HWND SleepBox() const { return Find(*view, IDC_LOWPOWER_SLEEP, "Button"); }

    std::string Cell(int row, int column) const { return testsupport::ListViewCell(list, row, column); }
    // Each row as "number|type|handler".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            rows.push_back(Cell(row, 0) + "|" + Cell(row, 1) + "|" + Cell(row, 2));
        }
        return rows;
    }
    std::vector<CZELKExc>& Exceptions(int core) {
        return Configs()->cores[static_cast<std::size_t>(core)].exceptions;
    }
    std::vector<std::string> Handlers(int core) {
        std::vector<std::string> handlers;
        for (const CZELKExc& exception : Exceptions(core)) {
            handlers.push_back(std::to_string(exception.no) + "=" + exception.hdr);
        }
        return handlers;
    }
    // Each exception-handler message since the records were cleared, as "add 2 svc" or "remove 3".
    std::vector<std::string> HandlerMessages(int core) const {
        std::vector<std::string> messages;
        for (const host::ObjectMessage& object : frame.objects) {
            EXPECT_EQ(object.Kind(), ZELKP_OBJ_EXCEPTION);
            EXPECT_EQ(object.Core(), core);
            std::string text = object.message == ZELKP_MSG_ADD_OBJECT      ? "add "
                               : object.message == ZELKP_MSG_REMOVE_OBJECT ? "remove "
                                                                           : "other ";
            text += *object.record.Field("no");
            if (object.message == ZELKP_MSG_ADD_OBJECT) {
                text += " " + *object.record.Field("hdr");
            }
            messages.push_back(text);
        }
        return messages;
    }
    bool AskedForExceptions(int core) const {
        for (const host::ParamQuestion& question : frame.paramQuestions) {
            if (question.name == "CFG_EXC_COUNT" && question.index == core << 16 &&
                question.kind == ZELKP_KIND_KERNEL) {
                return true;
            }
        }
        return false;
    }
    static std::string Utf8(const std::string& text) { return platform::Cp932ToUtf8(text); }

    CCortexARView* view = nullptr;
    HWND tabs = nullptr;
    HWND list = nullptr;
};

TEST_F(CortexARViewTest, AResetCoreShowsItsFourExceptionsWithoutHandlers) {
    Start();
    ASSERT_EQ(plugin->NewProject(0), 0);
    ShowCore(0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Undefined instruction|", "2|SVC|", "3|Prefetch abort|",
                                                "4|Data abort|"}));
    const struct {
        const char* title;
        int width;
    } columns[] = {{"ハンドラ番号", 100}, {"例外タイプ", 200}, {"起動番地", 200}};
    for (int i = 0; i < 3; ++i) {
        char title[64] = {};
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(
            SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
        EXPECT_EQ(Utf8(title), columns[i].title);
        EXPECT_EQ(column.cx, columns[i].width);
        EXPECT_EQ(column.fmt, LVCFMT_LEFT);
    }
    EXPECT_EQ(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0),
              LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

    // The sheet lies over the placeholder, moved 7 units left, with the pages' captions as its tabs.
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    const char* captions[] = {"CPU例外ハンドラ", "低消費電力モード"};
    for (int i = 0; i < 2; ++i) {
        char text[64] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(Utf8(text), captions[i]);
    }
    HWND placeholder = GetDlgItem(*view, IDC_CORTEXAR_PLACEHOLDER);
    HWND sheet = GetParent(tabs);
    RECT place{};
    RECT laid{};
    GetWindowRect(placeholder, &place);
    GetWindowRect(sheet, &laid);
    EXPECT_FALSE(IsWindowVisible(placeholder));
    EXPECT_TRUE(IsWindowVisible(sheet));
    EXPECT_EQ(laid.top, place.top);
    EXPECT_EQ(laid.left, place.left - 7);
    EXPECT_EQ(laid.right - laid.left, place.right - place.left);
    EXPECT_EQ(laid.bottom - laid.top, place.bottom - place.top);
}

TEST_F(CortexARViewTest, LeavingTheExceptionTabAnnouncesTheHandlersAndEnteringItAsksTheHostAgain) {
    Open();
    for (int core : {0, 1}) {
        ShowCore(core);
        EXPECT_TRUE(AskedForExceptions(core));
        frame.ClearRecords();
        testkit::SelectTab(tabs, 1);
        if (core == 0) {
            EXPECT_EQ(
                HandlerMessages(core),
                (std::vector<std::string>{"remove 1", "add 1 undef_handler", "remove 2", "add 2 svc_handler",
                                          "remove 3", "remove 4", "add 4 dabort_handler"}));
        } else {
            EXPECT_EQ(HandlerMessages(core), (std::vector<std::string>{"remove 2", "add 2 core1_svc",
                                                                       "remove 4", "add 4 core1_dabort"}));
        }
        EXPECT_FALSE(AskedForExceptions(core));

        // The kernel plug-in now names a handler for exception 3 of the core.
        frame.answers.Add(host::ParamAnswer{1, "CFG_EXC_COUNT", core << 16, false, 1, ""});
        frame.answers.Add(host::ParamAnswer{1, "CFG_EXCNO", core << 16, false, core == 0 ? 3 : 4, ""});
        frame.answers.Add(host::ParamAnswer{1, "CFG_EXCHDR", core << 16, true, 0, "from_kernel"});
        frame.ClearRecords();
        testkit::SelectTab(tabs, 0);
        EXPECT_TRUE(AskedForExceptions(core));
        EXPECT_TRUE(frame.objects.empty());
        const std::vector<std::string> rows = Rows();
        EXPECT_EQ(core == 0 ? rows.at(2) : rows.at(1),
                  core == 0 ? "3|Prefetch abort|from_kernel" : "4|Data abort|from_kernel");
        frame.answers.Clear();
    }
}

TEST_F(CortexARViewTest, TheHandlerDialogStoresAndAnnouncesOnOkOnly) {
    Open();
    ShowCore(0);
    const struct {
        const char* what;
        const char* typed; // nullptr: the name is left as it is
        int button;
        const char* handler;
        std::vector<std::string> messages;
    } cases[] = {
        {"a new name",
         "my svc_2",
         IDOK,
         "mysvc_2",
         {"remove 1", "add 1 undef_handler", "remove 2", "add 2 mysvc_2", "remove 3", "remove 4",
          "add 4 dabort_handler"}},
        {"an empty name",
         "",
         IDOK,
         "",
         {"remove 1", "add 1 undef_handler", "remove 2", "remove 3", "remove 4", "add 4 dabort_handler"}},
        {"cancel", "ignored", IDCANCEL, "svc_handler", {}},
    };
    for (const auto& c : cases) {
        testkit::SelectTab(tabs, 1);
        Exceptions(0)[1].hdr = "svc_handler";
        testkit::SelectTab(tabs, 0); // the list shows the record again
        frame.ClearRecords();
        platform::ClearBeeps();
        bool ran = false;
        bool openAfterKeys = false;
        std::vector<std::string> shown;
        testkit::ModalScope scope([&](HWND dialog) {
            ran = true;
            EXPECT_EQ(Utf8(Text(dialog)), "例外ハンドラ");
            EXPECT_EQ(GetParent(dialog), static_cast<HWND>(frame)); // owned by the host's frame
            HWND name = GetDlgItem(dialog, IDC_EXC_HANDLER);
            EXPECT_EQ(GetFocus(), name); // the first tab stop of the template
            shown = {Text(GetDlgItem(dialog, IDC_EXC_NUMBER)), Text(GetDlgItem(dialog, IDC_EXC_TYPE)),
                     Text(name)};
            testkit::TypeText(GetDlgItem(dialog, IDC_EXC_NUMBER), "5"); // read-only
            EXPECT_EQ(Text(GetDlgItem(dialog, IDC_EXC_NUMBER)), "2");
            testkit::Clear(name);
            testkit::TypeText(name, c.typed);
            testkit::PressKey(VK_RETURN);
            testkit::PressKey(VK_ESCAPE);
            openAfterKeys = IsWindowVisible(dialog) && !platform::DialogEnded(dialog);
            testkit::Click(GetDlgItem(dialog, c.button));
        });
        testkit::DoubleClickListRow(list, 1);
        ASSERT_TRUE(ran) << c.what;
        EXPECT_EQ(shown, (std::vector<std::string>{"2", "SVC", "svc_handler"})) << c.what;
        EXPECT_TRUE(openAfterKeys) << c.what;
        EXPECT_EQ(Exceptions(0)[1].hdr, c.handler) << c.what;
        EXPECT_EQ(Cell(1, 2), c.handler) << c.what;
        EXPECT_EQ(HandlerMessages(0), c.messages) << c.what;
        // OK asks the host again as the list is refilled; Cancel asks nothing.
        EXPECT_EQ(AskedForExceptions(0), c.button == IDOK) << c.what;
        // The blanks of "my svc_2" are refused with a beep each.
        EXPECT_EQ(platform::Beeps().size(), std::string(c.what) == "a new name" ? 1u : 0u) << c.what;
    }
}

TEST_F(CortexARViewTest, ADoubleClickWithoutASelectedRowOpensNothing) {
    Open();
    ShowCore(0);
    bool ran = false;
    testkit::ModalScope scope([&](HWND) { ran = true; });
    testkit::DoubleClickListRow(list, -1);
    EXPECT_FALSE(ran);
}

TEST_F(CortexARViewTest, ALowPowerTabNeverOpenedSavesNothing) {
    Open();
    ShowCore(0);
    EXPECT_EQ(SleepBox(), nullptr); // the page has no window yet
    Configs()->cores[0].sleep = true;
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_TRUE(Configs()->cores[0].sleep);

    testkit::SelectTab(tabs, 1);
    HWND sleep = SleepBox();
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(SendMessageA(sleep, BM_GETCHECK, 0, 0), BST_CHECKED);
    testkit::Click(sleep);
    EXPECT_TRUE(Configs()->cores[0].sleep); // the box alone changed
    testkit::SelectTab(tabs, 0);
    EXPECT_FALSE(Configs()->cores[0].sleep);

    Configs()->cores[0].sleep = true;
    testkit::SelectTab(tabs, 1); // entering the page reloads it
    EXPECT_EQ(SendMessageA(sleep, BM_GETCHECK, 0, 0), BST_CHECKED);
    testkit::Click(sleep);
    EXPECT_EQ(SaveForm(), 1); // the view saves every page
    EXPECT_FALSE(Configs()->cores[0].sleep);
}

TEST_F(CortexARViewTest, TheSleepBoxIsEnabledByTheMarkupsFlagOnly) {
    const struct {
        bool markupEnabled;
        bool sleep;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    EditMarkup(R"(<CheckBox name="IDC_CHK_SLEEP" text="WFI when idle" checked="false" />)",
               R"(<CheckBox name="IDC_CHK_SLEEP" text="WFI when idle" checked="false" enable="false" />)");
    Open();
    for (const auto& c : cases) {
        const int core = c.markupEnabled ? 0 : 1; // the copy's markup disables core 1's box
        Configs()->cores[static_cast<std::size_t>(core)].sleep = c.sleep;
        ShowCore(core);
        testkit::SelectTab(tabs, 1);
        HWND sleep = SleepBox();
        ASSERT_NE(sleep, nullptr);
        EXPECT_EQ(Enabled(sleep), c.markupEnabled) << core << c.sleep;
        EXPECT_EQ(SendMessageA(sleep, BM_GETCHECK, 0, 0), c.sleep ? BST_CHECKED : BST_UNCHECKED);
        if (!c.markupEnabled) {
            EXPECT_THROW(testkit::Click(sleep), testkit::Refused);
        }
    }
}

// The list sorts its rows on the number text, so "10" comes before "2": each row still edits and saves
// its own record.
TEST_F(CortexARViewTest, SortedRowsKeepEditingAndSavingTheirOwnRecords) {
    WriteProject("Sorted.7cf", R"(<?xml version="1.0" encoding="utf-8"?>
<Ks7Project version="3.0">
  <CPU fileversion="300" pluginversion="100">
    <chip vendor="Altera" name="5CSEBA5" target="-"/>
    <MPCore>
      <Core id="Core0">
        <CFG_LOWPOWER_SLEEP>false</CFG_LOWPOWER_SLEEP>
        <Exception name="" externaluse="false" objname="" no="2" atr="0" type="SVC" hdr="two"/>
        <Exception name="" externaluse="false" objname="" no="10" atr="0" type="Ten" hdr="ten"/>
      </Core>
    </MPCore>
  </CPU>
</Ks7Project>
)");
    Open("Sorted.7cf");
    ShowCore(0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"10|Ten|ten", "2|SVC|two"}));

    std::vector<std::string> shown;
    testkit::ModalScope scope([&](HWND dialog) {
        HWND name = GetDlgItem(dialog, IDC_EXC_HANDLER);
        shown.push_back(Text(GetDlgItem(dialog, IDC_EXC_NUMBER)) + "=" + Text(name));
        testkit::Clear(name);
        testkit::TypeText(name, "ten_handler");
        testkit::Click(GetDlgItem(dialog, IDOK));
    });
    testkit::DoubleClickListRow(list, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"10=ten"}));
    EXPECT_EQ(Handlers(0), (std::vector<std::string>{"2=two", "10=ten_handler"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"10|Ten|ten_handler", "2|SVC|two"}));

    // Saving reads every row back into its record.
    Exceptions(0)[0].hdr = "changed";
    Exceptions(0)[1].hdr = "changed";
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(Handlers(0), (std::vector<std::string>{"2=two", "10=ten_handler"}));
}

} // namespace
