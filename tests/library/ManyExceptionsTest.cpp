// A project whose core has tens of thousands of CPU exceptions, opened through the library's exports
// against a kernel plug-in that names as many handlers as it can: the core's exception list shows every
// exception, sorted on the number text as a sorted list always placed its rows, with the names the kernel
// gives. Filling a sorted list row by row once cost a scan of the rows per row, and each handler the
// kernel named a scan of the exceptions: this project held the host for half a minute, one of 200 000
// exceptions for many minutes (bench/ManyExceptionsBench.cpp times those).
#include "library/LibraryHost.h"
#include "platform/win32/Controls.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"
#include "support/WindowLookup.h"
#include "testkit/Person.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kExceptions = 50000;
// Every number twice: rows of equal numbers keep the order of their records.
constexpr int kNumbers = kExceptions / 2;

int NumberOf(int record) {
    return record % kNumbers + 1;
}

class ManyExceptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.IsReady()) << session.Error();
        std::string project = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project version=\"3.0\">"
                              "<CPU fileversion=\"300\" pluginversion=\"100\">"
                              "<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-SoC-DevKit\"/>"
                              "<MPCore><Core id=\"Core0\">";
        for (int i = 0; i < kExceptions; ++i) {
            project += "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"" +
                       std::to_string(NumberOf(i)) + "\" atr=\"0\" type=\"SVC\" hdr=\"h" + std::to_string(i) +
                       "\"/>";
        }
        project += "</Core></MPCore></CPU></Ks7Project>\n";
        path = folder.Write("Many.7cf", project);
        ASSERT_EQ(session.Start(), 0);
    }
    void TearDown() override { session.Finish(); }

    // The project opened and its first core's form shown; the form's exception list.
    HWND OpenAndShowCore() {
        EXPECT_EQ(session.Api().OpenProject(path.c_str()), 0);
        EXPECT_EQ(session.Api().HostCommand(ZELKP_CMD_SELECT_FORM, 0, 0), 1);
        testkit::Pump();
        std::array<char, ZELKP_FORM_NAME_SIZE> name{};
        ZELKP_FORM_INFO info{nullptr, name.data(), 0, 0, 0};
        session.Api().HostCommand(ZELKP_CMD_GET_FORM_INFO, 0, reinterpret_cast<LPARAM>(&info));
        return testsupport::FindOfClass(info.window, WC_LISTVIEWA);
    }

    // The list holds every record, sorted on its number text, equal texts in the records' order; each row
    // shows its record's handler as handler (record) gives it.
    template <class Handler>
    void ExpectRows(HWND list, Handler handler) {
        std::vector<int> order(kExceptions);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [](int a, int b) {
            return std::to_string(NumberOf(a)) < std::to_string(NumberOf(b));
        });
        ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), kExceptions);
        for (int row = 0; row < kExceptions; ++row) {
            const int record = order[static_cast<std::size_t>(row)];
            ASSERT_EQ(testsupport::ListViewCell(list, row, 0), std::to_string(NumberOf(record))) << row;
            ASSERT_EQ(testsupport::ListViewCell(list, row, 2), handler(record)) << row;
        }
        EXPECT_EQ(testsupport::ListViewCell(list, 0, 0), "1");
        EXPECT_EQ(testsupport::ListViewCell(list, 2, 0), "10");
    }

    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    host::HostSession session{testsupport::SampleTreeSettings()};
    std::string path;
};

// The kernel plug-in names its most handlers (65 536), every one for the last number of the list: the
// first exception of that number takes the name, its twin keeps its own.
TEST_F(ManyExceptionsTest, TheListShowsEveryExceptionInNumberOrderWithTheKernelsHandlers) {
    auto answer = [](const char* name, bool isText, long long number, const char* text) {
        host::ParamAnswer given;
        given.kind = ZELKP_KIND_KERNEL;
        given.name = name;
        given.isText = isText;
        given.number = number;
        given.text = text;
        return given;
    };
    session.Frame().answers.Add(answer("CFG_EXC_COUNT", false, 0x10000, ""));
    session.Frame().answers.Add(answer("CFG_EXCNO", false, kNumbers, ""));
    session.Frame().answers.Add(answer("CFG_EXCHDR", true, 0, "kernel_handler"));
    HWND list = OpenAndShowCore();
    ASSERT_NE(list, nullptr);
    ExpectRows(list, [](int record) {
        return record == kNumbers - 1 ? std::string("kernel_handler") : "h" + std::to_string(record);
    });
    EXPECT_TRUE(boxes.boxes.empty());
}

} // namespace
