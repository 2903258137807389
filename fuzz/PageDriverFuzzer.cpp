// Drives the pages of the opened sample project as a person does, through the test driver as ks7host's
// person actions do: each input is a form selection followed by a sequence of form selections, typed texts
// (any bytes), clears, clicks, spins, combo box choices, tab switches, leaving an edit, exception-handler
// edits in their dialog and form saves, each on a control the input picks among the shown form's controls
// of that kind. An action a person could not do (no such control, hidden or disabled) is skipped. The
// input ends in a project save, held to the round-trip rule (SaveRoundTrip.h). None of it may crash, leak,
// hit undefined behaviour or let an exception out of the plug-in.
//
// Every input starts from the sample project as the host's open entry opened it once: the chip's markup
// stays loaded (pages read it, never write it; loading it took half of each execution), the project's
// records are read from the file again and the pages are new, those of the input before closed. A page
// keeps what was typed into it, its tab, focus and dropped lists until it goes, so only new pages over
// records read afresh start every input alike.
#include "fuzz/SaveRoundTrip.h"
#include "host/HostFrame.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Keyboard.h"
#include "platform/win32/Module.h"
#include "testkit/Person.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Enough for a person's session on a few pages, and quick.
constexpr int kMostActions = 48;
constexpr std::size_t kLongestText = 48;
constexpr int kMostClicks = 16;

host::HostFrame& Frame() {
    static host::HostFrame frame;
    return frame;
}

ZELKP_API_TABLE& Api() {
    return *GetPluginApi();
}

// What the person acts on: the form shown last, and the rest of the input.
struct Session {
    FuzzedDataProvider& input;
    HWND form = nullptr;
};

bool SameClass(HWND window, const char* className) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    std::string_view other(className);
    std::size_t length = std::char_traits<char>::length(name);
    if (length != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(other[i]))) {
            return false;
        }
    }
    return true;
}

// The descendants of the window of that class (any with null), depth first in template order.
void Collect(HWND window, const char* className, std::vector<HWND>& found) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (className == nullptr || SameClass(child, className)) {
            found.push_back(child);
        }
        Collect(child, className, found);
    }
}

// A control of the shown form that the input picks, hidden and disabled ones among them; null when the
// form has none of that class (or no form is shown).
HWND Pick(Session& session, const char* className) {
    if (session.form == nullptr || !IsWindow(session.form)) {
        return nullptr;
    }
    std::vector<HWND> controls;
    Collect(session.form, className, controls);
    if (controls.empty()) {
        return nullptr;
    }
    return controls[session.input.ConsumeIntegralInRange<std::size_t>(0, controls.size() - 1)];
}

int FormCount() {
    int count = 0;
    Api().HostCommand(ZELKP_CMD_GET_FORM_COUNT, 0, reinterpret_cast<LPARAM>(&count));
    return count;
}

HWND FormWindow(int index) {
    ZELKP_FORM_INFO info{nullptr, nullptr, 0, 0, 0};
    Api().HostCommand(ZELKP_CMD_GET_FORM_INFO, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
    return info.window;
}

// ---- The person's actions ------------------------------------------------------------------------------

// The host selects the form; the form shown is the one selected when it has a window. The plug-in ignores
// an index beyond its forms.
void Select(Session& session, int index) {
    Api().HostCommand(ZELKP_CMD_SELECT_FORM, static_cast<WPARAM>(index), 0);
    testkit::Pump();
    if (index < FormCount()) {
        HWND window = FormWindow(index);
        session.form = window != nullptr && IsWindow(window) ? window : nullptr;
    }
}

// One beyond the forms among them.
void SelectForm(Session& session) {
    Select(session, session.input.ConsumeIntegralInRange(0, FormCount()));
}

void SaveForm(Session&) {
    Api().HostCommand(ZELKP_CMD_SAVE_FORM, 0, 0);
}

void TypeText(Session& session) {
    if (HWND edit = Pick(session, WC_EDITA)) {
        testkit::TypeText(edit, session.input.ConsumeRandomLengthString(kLongestText));
    }
}

void ClearEdit(Session& session) {
    if (HWND edit = Pick(session, WC_EDITA)) {
        testkit::Clear(edit);
    }
}

void Click(Session& session) {
    if (HWND control = Pick(session, nullptr)) {
        testkit::Click(control);
    }
}

void Spin(Session& session) {
    if (HWND upDown = Pick(session, UPDOWN_CLASSA)) {
        const bool up = session.input.ConsumeBool();
        const int clicks = session.input.ConsumeIntegralInRange(1, kMostClicks);
        up ? testkit::SpinUp(upDown, clicks) : testkit::SpinDown(upDown, clicks);
    }
}

void Choose(Session& session) {
    if (HWND comboBox = Pick(session, WC_COMBOBOXA)) {
        const auto count = static_cast<int>(SendMessageA(comboBox, CB_GETCOUNT, 0, 0));
        testkit::ChooseComboItem(comboBox,
                                 session.input.ConsumeIntegralInRange(0, count > 0 ? count - 1 : 0));
    }
}

// A tab one beyond the last among them.
void SwitchTab(Session& session) {
    if (HWND tabs = Pick(session, WC_TABCONTROLA)) {
        const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
        testkit::SelectTab(tabs, session.input.ConsumeIntegralInRange(0, count));
    }
}

// The Tab key, forwards or backwards: the edit left brings its value into range.
void LeaveEdit(Session& session) {
    testkit::Tab(session.input.ConsumeBool());
}

// A double click on a row of the form's list (one beyond the last among them); in the dialog that opens,
// the person types a name into its first edit and presses OK, or presses Cancel. A refusal inside the
// dialog may not pass through the plug-in's code: the dialog is then left as it is, which cancels it.
void EditHandler(Session& session) {
    HWND list = Pick(session, WC_LISTVIEWA);
    if (list == nullptr) {
        return;
    }
    const auto rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    const int row = session.input.ConsumeIntegralInRange(0, rows);
    const bool accept = session.input.ConsumeBool();
    const std::string name = accept ? session.input.ConsumeRandomLengthString(kLongestText) : std::string();
    testkit::ModalScope scope([&](HWND dialog) {
        try {
            std::vector<HWND> edits;
            Collect(dialog, WC_EDITA, edits);
            if (accept && !edits.empty()) {
                testkit::Clear(edits.front());
                testkit::TypeText(edits.front(), name);
            }
            if (HWND button = GetDlgItem(dialog, accept ? IDOK : IDCANCEL)) {
                testkit::Click(button);
            }
        } catch (const testkit::Refused&) {
            // The dialog ends as one nobody answers ends: cancelled.
        }
    });
    testkit::DoubleClickListRow(list, row);
}

using Action = void (*)(Session&);
const Action kActions[] = {SelectForm, SaveForm, TypeText,  ClearEdit, Click,
                           Spin,       Choose,   SwitchTab, LeaveEdit, EditHandler};

// The host leaves the project: it closes the windows of its pages, whose entries go with them.
void ClosePages() {
    for (int index = FormCount() - 1; index >= 0; --index) {
        if (HWND window = FormWindow(index); window != nullptr && IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    if (FormCount() != 0) {
        fuzzsupport::Finding("pages whose windows were closed are still listed");
    }
    testkit::Pump();
}

const std::string& SampleProject() {
    static const std::string path = platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/projects/DualCore.7cf");
    return path;
}

// The chip identity the sample project named when it was opened.
ChipIdentity& SampleIdentity() {
    static ChipIdentity identity;
    return identity;
}

// The sample project's records read afresh over the markup, its chip identity, and new pages.
void ReopenSample() {
    CKs7FerCpuBase* plugin = fuzzsupport::ThePlugin();
    plugin->m_vendor = SampleIdentity().vendor;
    plugin->m_chip = SampleIdentity().chip;
    plugin->m_target = SampleIdentity().target;
    if (!fuzzsupport::LoadIntoDocument(*fuzzsupport::TheDocument(), SampleProject()) ||
        !plugin->CreateViews() || FormCount() == 0) {
        fuzzsupport::Finding("the sample project does not open again with its pages");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    // This program is the plug-in's module, as the plug-in library is in a host: its resources and entry
    // routine are linked in (ModuleEntry.cpp), and it serves the host's resources too.
    if (AfxGetResourceHandle() == nullptr) {
        AfxSetResourceHandle(GetModuleHandleA(nullptr));
    }
    if (!Frame().Create()) {
        std::abort();
    }
    std::string error;
    if (!Frame().answers.Load(KS7_SOURCE_DIR "/samples/host-answers.txt", error)) {
        std::abort();
    }
    fuzzsupport::StartSamplePlugin(&Frame());
    fuzzsupport::StartIdentity();
    if (Api().OpenProject(SampleProject().c_str()) != 0 || FormCount() == 0) {
        std::abort();
    }
    SampleIdentity() = GetCurrentChipIdentity();
    ClosePages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string first = fuzzsupport::FileIn("first.7cf");
    static const std::string second = fuzzsupport::FileIn("second.7cf");
    // No key is held from the input before, whose last key press may have been refused half-way.
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        platform::SetKeyDown(key, false);
    }
    ReopenSample();
    FuzzedDataProvider input(data, size);
    Session session{input};
    // A form of the new pages is the current one before anything is saved.
    Select(session, input.ConsumeIntegralInRange(0, FormCount() - 1));
    for (int i = 0; i < kMostActions && input.remaining_bytes() > 0; ++i) {
        try {
            input.PickValueInArray(kActions)(session);
        } catch (const testkit::Refused&) {
            // A person could not have done it.
        } catch (const std::out_of_range&) {
            // No such row, tab or item.
        }
    }
    const bool saved = fuzzsupport::SaveProject(first);
    ClosePages();
    Frame().ClearRecords();
    if (saved) {
        fuzzsupport::RequireReopens(first, second);
    }
    return 0;
}
