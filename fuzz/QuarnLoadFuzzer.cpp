// Loads arbitrary bytes as a Quarn markup file, the way a chip's settings load their markup, and reads
// what the tree holds. Loading must never crash, leak or hit undefined behaviour, whatever the bytes.
#include "model/quarn/ZELKQuarnComboBox.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "model/quarn/ZELKQuarnSpinBox.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Path.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace QUARN;

// Reads every section of the root element through the element factory, so that whatever tags the input
// holds anywhere below the root reach the element readers.
class FuzzSettings : public CZELKQuarnSettings {
public:
    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override {
        CZELKQuarnSettings::ReadXml(entry, parent);
        ReadChildren(entry);
        for (const QuarnEntry& section : entry.second) {
            ReadChildren(section);
        }
    }
};

// Touches what the pages and records take from the tree.
void Walk(CZELKQuarnElement& element, unsigned& sink) {
    if (CZELKQuarnComboBox* combo = element.AsComboBox()) {
        for (const auto& item : combo->items) {
            sink += item.GetDataValue() + static_cast<unsigned>(item.text.size());
        }
        sink += static_cast<unsigned>(combo->FindItemByData(combo->selectedindex) - combo->items.begin());
    }
    if (CZELKQuarnSpinBox* spin = element.AsSpinBox()) {
        sink += spin->accel.front().nInc + static_cast<unsigned>(spin->upper);
    }
    for (auto& [name, child] : element.children) {
        sink += FindGrandchild(&element, name, "IDC_ED_BITS") != nullptr ? 1u : 0u;
        if (child) {
            Walk(*child, sink);
        }
    }
}

std::string& InputPath() {
    static std::string path;
    return path;
}

void RemoveInput() {
    std::error_code ignored;
    std::filesystem::remove(platform::ToNativePath(InputPath()), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A parse error would show a message box; here nobody is there to read it.
    platform::SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ks7-quarn-fuzz-" + std::to_string(::getpid()) + ".quarn");
    InputPath() = platform::ToWindowsPath(file.string());
    std::atexit(RemoveInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(platform::ToNativePath(InputPath()), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    FuzzSettings settings;
    unsigned sink = 0;
    // The second load replaces the first tree, or keeps it when the bytes do not parse.
    for (int round = 0; round < 2; ++round) {
        settings.Load(InputPath().c_str());
        Walk(settings, sink);
    }
    // Nothing to check about the values: only that reading them is sound.
    (void)sink;
    return 0;
}
