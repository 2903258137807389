/*
 * Builds the plug-in object with its document and turns the chip's settings into pages. The
 * constructor creates the document and its data at once, so the base class's project entry points
 * find one to clear and load. Those entry points call CreateViews after trying to load the chip
 * markup, because the numbers of core, UART and Ethernet pages are read from the settings.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuCycloneV.h"

#include "Plugins/CPU/Ks7FerCpuCycloneV/document/CycloneVDocument.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9IntcView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/A9PTimerView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/CortexARView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/EtherView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/pages/UartView.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/CycloneVSettings.h"
#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpStaticModuleResource.h"
#include "model/quarn/ZELKQuarnMPCore.h"
#include "platform/mfc/Exception.h"

#include <memory>
#include <new>

CKs7FerCpuCycloneV::CKs7FerCpuCycloneV() {
    m_pluginId = "{D05366AB-3612-4B3B-9CB7-959A090FA2D4}";
    CreateDocument();
}

// The document has to go here: once the base destructor runs, this class's DeleteDocument can no
// longer be reached.
CKs7FerCpuCycloneV::~CKs7FerCpuCycloneV() {
    DeleteDocument();
}

// The new document and its data are complete before the old document is deleted, so an exception
// from CreateData leaves m_document unchanged and the unique_ptr frees the new document.
CZELKConfigs* CKs7FerCpuCycloneV::CreateDocument() {
    auto document = std::make_unique<CCycloneVDocument>();
    CZELKConfigs* configs = document->CreateData();
    // Nothing else owns the document it replaces.
    delete m_document;
    m_document = document.release();
    return configs;
}

void CKs7FerCpuCycloneV::DeleteDocument() {
    delete m_document;
    m_document = nullptr;
}

namespace {

// The kinds of page, in the order the host's form indices count them. A kind has one page per unit of the
// chip (cores, UART channels, Ethernet controllers) or a single one; the caption is the string, formatted
// with the unit's number where the kind counts units.
struct PageKind {
    CRuntimeClass* (*viewClass)();
    UINT caption;
    int image;
};

template <typename View>
CRuntimeClass* ClassOf() {
    return RUNTIME_CLASS(View);
}

const PageKind kCorePage{&ClassOf<CCortexARView>, IDS_CORTEX_A, 0};
const PageKind kIntcPage{&ClassOf<CA9IntcView>, IDS_INTC, 0};
const PageKind kTimerPage{&ClassOf<CA9PTimerView>, IDS_PTIMER, 7};
const PageKind kUartPage{&ClassOf<CUartView>, IDS_UART, 2};
const PageKind kEtherPage{&ClassOf<CEtherView>, IDS_ETHERNET, 5};

// The Cortex-A9 of the core captions.
constexpr int kCortexNumber = 9;

CString LoadedString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

// The order of the add calls is the order of the pages. Starting from an empty list, two cores,
// two UARTs and one Ethernet controller give cores at 0 and 1, the interrupt controller at 2, the
// timer at 3, UARTs at 4 and 5 and Ethernet at 6. Without Cyclone V settings just the interrupt
// controller and timer pages are added.
bool CKs7FerCpuCycloneV::CreateViews() {
    CKs7FerCpuBase::CreateViews();
    auto* settings =
        m_document != nullptr ? dynamic_cast<CCycloneVSettings*>(m_document->GetSettings()) : nullptr;
    auto add = [&](const PageKind& kind, int index, const CString& caption) {
        ZELKP_VIEW_CONTEXT context{m_document, index};
        m_formManager.AddView(&context, kind.viewClass(), caption, kind.image, kind.image);
    };
    try {
        CZELKpStaticModuleResource resources;
        QUARN::CZELKQuarnMPCore* mpcore = settings != nullptr ? settings->GetMPCore() : nullptr;
        const int cores = mpcore != nullptr ? mpcore->coreCount : 0;
        for (int core = 0; core < cores; ++core) {
            CString caption;
            caption.Format(LoadedString(kCorePage.caption), kCortexNumber);
            caption += " ";
            caption += settings->GetCoreName(core).c_str();
            add(kCorePage, core, caption);
        }
        add(kIntcPage, 0, LoadedString(kIntcPage.caption));
        add(kTimerPage, 0, LoadedString(kTimerPage.caption));
        for (const auto& [kind, peripheral] :
             {std::pair{&kUartPage, "uart"}, std::pair{&kEtherPage, "ether"}}) {
            const int count = settings != nullptr ? settings->GetPeripheralCount(peripheral) : 0;
            for (int unit = 0; unit < count; ++unit) {
                CString caption;
                caption.Format("%s%d", LoadedString(kind->caption).GetString(), unit);
                add(*kind, unit, caption);
            }
        }
    } catch (CException* exception) {
        // MFC exceptions are caught here as pointers, so the handler must call Delete once the
        // error is reported. Other exception types pass through to the caller.
        exception->ReportError(0, 0);
        exception->Delete();
        return false;
    }
    return true;
}

// A failed allocation becomes null; other exceptions from the constructor reach the caller.
CZELKpPluginBase* CreatePluginObject() {
    try {
        return new CKs7FerCpuCycloneV;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
