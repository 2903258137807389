// Loads arbitrary bytes as a project file into a document whose markup is the sample chip's, the way a
// project is opened, then saves the configuration into a fresh host file. Neither may crash, leak, hit
// undefined behaviour or throw, whatever the bytes, and the save must succeed.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/project/Ks7FerCpuConfigsBase.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// What the host writes before every save: its own part, without a CPU section.
const char kHostFile[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<Ks7Project><Kernel name=\"Ferro\"><Task name=\"main\"/></Kernel></Ks7Project>\n";

CKs7FerCpuDocBase* TheDocument() {
    auto* plugin = dynamic_cast<CKs7FerCpuBase*>(GetPluginObject());
    return plugin != nullptr ? dynamic_cast<CKs7FerCpuDocBase*>(plugin->m_document) : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::SilenceMessageBoxes();
    // The plug-in started on the sample installation, as the host starts it, with the sample chip's markup.
    fuzzsupport::StartSamplePlugin();
    if (GetPluginObject()->NewProject(0) != 0 || TheDocument() == nullptr) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string project = fuzzsupport::FileIn("input.7cf");
    static const std::string saved = fuzzsupport::FileIn("saved.7cf");
    CKs7FerCpuDocBase* document = TheDocument();
    fuzzsupport::Write(project, data, size);
    // Each input starts from the markup's defaults, as a freshly opened project does.
    document->m_configs->Clear();
    document->m_configs->LoadFromSettings(document->m_settings);
    document->LoadProject(project.c_str());

    // Whatever was loaded saves into the host's fresh file.
    fuzzsupport::Write(saved, kHostFile, sizeof kHostFile - 1);
    if (!document->SaveFile(saved.c_str())) {
        std::abort();
    }
    return 0;
}
