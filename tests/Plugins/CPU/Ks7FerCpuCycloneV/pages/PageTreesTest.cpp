// The window trees of the pages over the sample project, as a person sees them: a change to a template
// (a control, its identifier, text, order or state) shows here.
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"
#include "platform/mfc/PropertySheet.h"
#include "testkit/Dump.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

namespace {

class PageTreesTest : public testsupport::SamplePageTest {
protected:
    void SetUp() override {
        SamplePageTest::SetUp();
        Open();
    }
};

TEST_F(PageTreesTest, InterruptController) {
    EXPECT_EQ(testkit::Dump(*Show<CA9IntcView>()), R"tree(#32770 #59648 ""
  Button #-1 "割込みコントローラ"
  Static #-1 "割込み優先度のマスク値を設定します。"
  Static #-1 "Implemented priority bits"
  Edit #1011 "6" focus
  msctls_updown32 #1012 "" position=6 range=1..8
  Static #-1 "Priority Mask"
  Edit #1013 "0xFC" read-only
  Button #1014 "Check1" hidden checked
)tree");
}

TEST_F(PageTreesTest, PrivateTimer) {
    EXPECT_EQ(testkit::Dump(*Show<CA9PTimerView>()), R"tree(#32770 #59648 ""
  Button #-1 "Private Timer"
  Static #-1 "割込みレベル"
  Edit #1009 "20" focus
  msctls_updown32 #1010 "" position=20 range=1..31
  Static #-1 "カーネルで使用するタイマの割込み優先度を設定します。"
  Button #1015 "Check1" hidden checked
  Static #-1 "入力周波数"
  Edit #1011 "250000000"
  msctls_updown32 #1012 "" position=250000000 range=1000000..400000000
  Static #-1 "(Hz)"
)tree");
}

TEST_F(PageTreesTest, CoreWithBothTabs) {
    CView* view = Show<CCortexARView>(1);
    EXPECT_EQ(testkit::Dump(*view), R"tree(#32770 #59648 ""
  Static #1001 "" hidden
  #32770 #0 ""
    SysTabControl32 #12320 "" focus tabs=2 selected=0
    #32770 #0 "CPU例外ハンドラ"
      SysListView32 #1002 "" rows=2 selected=-1
        SysHeader32 #0 ""
)tree");
    testkit::SelectTab(Find(*view, static_cast<int>(AFX_IDC_TAB_CONTROL), "SysTabControl32"), 1);
    EXPECT_EQ(testkit::Dump(*view), R"tree(#32770 #59648 ""
  Static #1001 "" hidden
  #32770 #0 ""
    SysTabControl32 #12320 "" focus tabs=2 selected=1
    #32770 #0 "CPU例外ハンドラ" hidden
      SysListView32 #1002 "" rows=2 selected=-1
        SysHeader32 #0 ""
    #32770 #0 "低消費電力モード"
      Button #1007 "アイドル時スリープモードに入る" checked
)tree");
}

} // namespace
