#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/SamplePageFixture.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/ResourceIds.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"
#include "platform/win32/Controls.h"
#include "testkit/Person.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IntcViewTest : public testsupport::SamplePageTest {
protected:
    // The sample project with the record's bit count and use flag as given, and the page shown.
    void ShowWith(std::int32_t bits, bool use = true) {
        Open();
        Configs()->intc.priorityBits = bits;
        Configs()->intc.use = use;
        view = Show<CA9IntcView>();
        ASSERT_NE(view, nullptr);
        this->bits = Find(*view, IDC_INTC_BITS, "Edit");
        spin = Find(*view, IDC_INTC_BITS_SPIN, "msctls_updown32");
        mask = Find(*view, IDC_INTC_MASK, "Edit");
        useBox = Find(*view, IDC_INTC_USE, "Button");
        ASSERT_TRUE(this->bits && spin && mask && useBox);
    }
    std::int32_t RecordBits() const { return Configs()->intc.priorityBits; }

    CA9IntcView* view = nullptr;
    HWND bits = nullptr;
    HWND spin = nullptr;
    HWND mask = nullptr;
    HWND useBox = nullptr;
};

TEST(IntcPriorityMask, FollowsTheBitCountAndIsZeroAboveEightBits) {
    const struct {
        std::uint32_t bits;
        const char* mask;
    } cases[] = {{8, "0xFF"}, {5, "0xF8"}, {4, "0xF0"}, {1, "0x80"}, {0, "0x0"},
                 {9, "0x0"},  {33, "0x0"}, {39, "0x0"}, {40, "0x0"}, {4294967295u, "0x0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CA9IntcView::PriorityMaskText(c.bits), c.mask) << c.bits;
    }
}

TEST_F(IntcViewTest, TypingWithinTheMarkupRangeChangesTheRecordAndTheMaskAtOnce) {
    ShowWith(4);
    EXPECT_EQ(Text(bits), "4");
    EXPECT_EQ(Text(mask), "0xF0");
    int lower = 0;
    int upper = 0;
    SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 8);
    EXPECT_TRUE(Enabled(bits) && Enabled(spin));
    EXPECT_FALSE(IsWindowVisible(useBox));
    EXPECT_EQ(SendMessageA(useBox, BM_GETCHECK, 0, 0), BST_CHECKED);

    testkit::Clear(bits); // an empty text is no value of the range
    EXPECT_EQ(RecordBits(), 4);
    testkit::TypeText(bits, "5");
    EXPECT_EQ(RecordBits(), 5);
    EXPECT_EQ(Text(mask), "0xF8");
    testkit::SpinUp(spin, 2);
    EXPECT_EQ(Text(bits), "7");
    EXPECT_EQ(RecordBits(), 7);
    EXPECT_EQ(Text(mask), "0xFE");
}

TEST_F(IntcViewTest, AValueOutOfRangeWaitsUntilTheEditIsLeftAndNormalised) {
    const struct {
        const char* typed;
        const char* normalised;
        std::int32_t bits;
        const char* mask;
    } cases[] = {
        {"9", "8", 8, "0xFF"}, {"0", "1", 1, "0x80"}, {"90", "8", 8, "0xFF"}, {"00", "1", 1, "0x80"}};
    ShowWith(4);
    for (const auto& c : cases) {
        Configs()->intc.priorityBits = 4;
        testkit::Clear(bits);
        testkit::TypeText(bits, c.typed);
        EXPECT_EQ(RecordBits(), 4) << c.typed;
        testkit::Tab(); // the focus goes on to the mask edit
        EXPECT_EQ(Text(bits), c.normalised) << c.typed;
        EXPECT_EQ(RecordBits(), c.bits) << c.typed;
        EXPECT_EQ(Text(mask), c.mask) << c.typed;
    }
}

TEST_F(IntcViewTest, ShowingAgainResetsFromTheMarkupAndShowsTheRecordAgain) {
    ShowWith(4);
    testkit::Clear(bits);
    testkit::TypeText(bits, "7");
    ASSERT_EQ(RecordBits(), 7);
    // What the markup set up is changed behind the page's back.
    SendMessageA(spin, UDM_SETRANGE32, 0, 100);
    SendMessageA(bits, EM_LIMITTEXT, 1, 0);

    Show<CA9IntcView>(); // another form is shown, then this one again
    Select(0);
    int lower = 0;
    int upper = 0;
    SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 8);
    EXPECT_EQ(SendMessageA(bits, EM_GETLIMITTEXT, 0, 0), 10);
    // The markup's position 5 went into the edit first, but never into the record.
    EXPECT_EQ(Text(bits), "7");
    EXPECT_EQ(RecordBits(), 7);
    EXPECT_EQ(Text(mask), "0xFE");
}

TEST_F(IntcViewTest, AnEmptyOrNonNumericTextIsStoredAsZeroBySaving) {
    ShowWith(4);
    testkit::Clear(bits);
    EXPECT_EQ(RecordBits(), 4);
    EXPECT_EQ(SaveForm(), 1);
    EXPECT_EQ(RecordBits(), 0);
    EXPECT_TRUE(Configs()->intc.use);

    // Pasted text is not filtered by the edit; only its leading digits count.
    Configs()->intc.priorityBits = 4;
    for (const char* pasted : {"x3", " 6 ", "99999999999"}) {
        testkit::Clear(bits);
        testkit::Paste(bits, pasted);
        EXPECT_EQ(SaveForm(), 1);
        EXPECT_EQ(RecordBits(), std::string(pasted) == " 6 " ? 6 : 0) << pasted;
    }
}

TEST_F(IntcViewTest, TheUseFlagOfTheRecordDisablesTheBitControls) {
    ShowWith(4, false);
    EXPECT_FALSE(Enabled(bits));
    EXPECT_FALSE(Enabled(spin));
    EXPECT_TRUE(Enabled(mask));
    EXPECT_THROW(testkit::TypeText(bits, "5"), testkit::Refused);
    EXPECT_EQ(Text(bits), "4");

    // The hidden box is clicked by the program: the flag reaches the record and the controls at once.
    SendMessageA(useBox, BM_CLICK, 0, 0);
    EXPECT_TRUE(Configs()->intc.use);
    EXPECT_TRUE(Enabled(bits) && Enabled(spin));
}

struct MarkupCase {
    const char* what;
    const char* from;
    const char* to;
};

class IntcMarkupStateTest : public IntcViewTest, public testing::WithParamInterface<MarkupCase> {};

TEST_P(IntcMarkupStateTest, TheMarkupDisablesTheBitControls) {
    EditMarkup(GetParam().from, GetParam().to);
    ShowWith(4);
    EXPECT_FALSE(Enabled(bits));
    EXPECT_FALSE(Enabled(spin));
    EXPECT_THROW(testkit::TypeText(bits, "5"), testkit::Refused);
    EXPECT_EQ(RecordBits(), 4);
    EXPECT_FALSE(IsWindowVisible(useBox));
}

INSTANTIATE_TEST_SUITE_P(
    Markup, IntcMarkupStateTest,
    testing::Values(MarkupCase{"UseBoxDisabled", R"(<CheckBox name="IDC_CHK_INTC_USE" checked="true" />)",
                               R"(<CheckBox name="IDC_CHK_INTC_USE" checked="true" enable="false" />)"},
                    MarkupCase{"BitsDisabled", R"(<SpinBox name="IDC_ED_BITS" lower="1")",
                               R"(<SpinBox name="IDC_ED_BITS" enable="false" lower="1")"}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.what); });

} // namespace
