// A project whose core has a couple of hundred thousand CPU exceptions, opened through the library's
// exports: the core's exception list shows every one, sorted on the number text as a sorted list always
// placed its rows. Filling a sorted list row by row once cost a scan of the rows per row, which held the
// host for minutes at this size.
#include "library/LibraryHost.h"
#include "platform/testkit/Person.h"
#include "platform/win32/Controls.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kExceptions = 200000;
// Every number twice: rows of equal numbers keep the order of their records.
constexpr int kNumbers = kExceptions / 2;

std::string Cell(HWND list, int row, int column) {
    char text[64] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

// The first window of the class below root, depth first.
HWND FindOfClass(HWND root, const char* className) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) == className) {
            return child;
        }
        if (HWND found = FindOfClass(child, className)) {
            return found;
        }
    }
    return nullptr;
}

TEST(ManyExceptions, TheListShowsEveryExceptionInTheOrderOfItsNumberText) {
    testsupport::TempFolder folder;
    testsupport::MessageBoxRecorder boxes;
    std::string project = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ks7Project version=\"3.0\">"
                          "<CPU fileversion=\"300\" pluginversion=\"100\">"
                          "<chip vendor=\"Altera\" name=\"5CSEBA6\" target=\"CV-SoC-DevKit\"/>"
                          "<MPCore><Core id=\"Core0\">";
    for (int i = 0; i < kExceptions; ++i) {
        project += "<Exception name=\"\" externaluse=\"false\" objname=\"\" no=\"" +
                   std::to_string(i % kNumbers + 1) + "\" atr=\"0\" type=\"SVC\" hdr=\"h" +
                   std::to_string(i) + "\"/>";
    }
    project += "</Core></MPCore></CPU></Ks7Project>\n";
    const std::string path = folder.Write("Many.7cf", project);

    host::HostSession session{testsupport::SampleTreeSettings()};
    ASSERT_TRUE(session.IsReady()) << session.Error();
    ASSERT_EQ(session.Start(), 0);
    ASSERT_EQ(session.Api().OpenProject(path.c_str()), 0);
    ASSERT_EQ(session.Api().HostCommand(ZELKP_CMD_SELECT_FORM, 0, 0), 1);
    testkit::Pump();
    std::array<char, ZELKP_FORM_NAME_SIZE> name{};
    ZELKP_FORM_INFO info{nullptr, name.data(), 0, 0, 0};
    session.Api().HostCommand(ZELKP_CMD_GET_FORM_INFO, 0, reinterpret_cast<LPARAM>(&info));
    HWND list = FindOfClass(info.window, WC_LISTVIEWA);
    ASSERT_NE(list, nullptr);

    // The records' positions, sorted on their number texts; equal texts keep the records' order.
    std::vector<int> order(kExceptions);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return std::to_string(a % kNumbers + 1) < std::to_string(b % kNumbers + 1);
    });
    ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), kExceptions);
    for (int row = 0; row < kExceptions; ++row) {
        const int record = order[static_cast<std::size_t>(row)];
        ASSERT_EQ(Cell(list, row, 0), std::to_string(record % kNumbers + 1)) << row;
        ASSERT_EQ(Cell(list, row, 2), "h" + std::to_string(record)) << row;
    }
    EXPECT_EQ(Cell(list, 0, 0), "1");
    EXPECT_EQ(Cell(list, 2, 0), "10");
    EXPECT_TRUE(boxes.boxes.empty());
    session.Finish();
}

} // namespace
