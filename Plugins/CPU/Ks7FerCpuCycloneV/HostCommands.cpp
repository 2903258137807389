// The plug-in object's answer to the host's commands (entry 6 of the table): questions routed to this
// plug-in, the target board's project template, and the host's handling of the pages in its frame.
#include "Plugins/CPU/Ks7FerCpuCycloneV/Ks7FerCpuBase.h"
#include "Plugins/CPU/Ks7FerCpuCycloneV/document/Ks7FerCpuDocBase.h"
#include "framework/gui/ZELKpFormView.h"
#include "framework/gui/ZELKpHandlerScope.h"
#include "framework/host/FaultReport.h"
#include "framework/host/ModulePaths.h"
#include "framework/host/ZELKpDocument.h"
#include "platform/win32/Window.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using CommandHandler = int (*)(CKs7FerCpuBase& plugin, WPARAM wParam, LPARAM lParam);

template <typename Record>
Record* RecordAt(LPARAM lParam) {
    return reinterpret_cast<Record*>(lParam);
}

// The form the host names by its index; null at or beyond the count.
const GUI::CZELKpFormManager::FormEntry* FormAt(const CKs7FerCpuBase& plugin, WPARAM index) {
    if (index >= plugin.m_formManager.GetCount()) {
        return nullptr;
    }
    return plugin.m_formManager.GetEntry(index);
}

int QueryParam(CKs7FerCpuBase& plugin, WPARAM kind, LPARAM lParam) {
    const auto* query = RecordAt<const ZELKP_PARAM_QUERY>(lParam);
    if (kind != ZELKP_KIND_CPU || query == nullptr || plugin.m_document == nullptr) {
        return 0;
    }
    return plugin.m_document->GetParam(query->name, query->type, query->index, query->mode, query->out,
                                       query->origin);
}

int GetInitProject(CKs7FerCpuBase& plugin, WPARAM size, LPARAM lParam) {
    auto* buffer = RecordAt<char>(lParam);
    if (buffer == nullptr) {
        return 0;
    }
    std::string initProject;
    plugin.GetTargetInitProject(&initProject);
    if (initProject.empty()) {
        return 0;
    }
    // The copy has the capacity of one character less than the host's buffer: at most size - 2 characters
    // and the terminating zero, as the host has always received it.
    if (size >= 2) {
        std::string path = GetPluginDirectory() + "\\" + initProject;
        std::size_t length = std::min<std::size_t>(path.size(), size - 2);
        std::memcpy(buffer, path.data(), length);
        buffer[length] = '\0';
    }
    return 1;
}

int QueryPeripheral(CKs7FerCpuBase& plugin, WPARAM kind, LPARAM lParam) {
    const auto* query = RecordAt<const ZELKP_PERIPH_QUERY>(lParam);
    if (kind != ZELKP_KIND_CPU || query == nullptr || plugin.m_document == nullptr) {
        return 0;
    }
    return plugin.m_document->QueryPeripheral(query);
}

// 0 means "not handled" to the host, which is also the answer for a form that does not exist.
int FormCommand(CKs7FerCpuBase& plugin, WPARAM index, LPARAM lParam) {
    const auto* command = RecordAt<const ZELKP_FORM_COMMAND>(lParam);
    const auto* form = FormAt(plugin, index);
    if (command == nullptr || form == nullptr || form->view == nullptr) {
        return 0;
    }
    return form->view->OnCmdMsg(command->commandId, command->notifyCode, command->extra,
                                command->handlerInfo);
}

int GetFormCount(CKs7FerCpuBase& plugin, WPARAM, LPARAM lParam) {
    auto* count = RecordAt<int>(lParam);
    if (count == nullptr) {
        return 0;
    }
    *count = static_cast<int>(plugin.m_formManager.GetCount());
    return 1;
}

int GetFormInfo(CKs7FerCpuBase& plugin, WPARAM index, LPARAM lParam) {
    auto* info = RecordAt<ZELKP_FORM_INFO>(lParam);
    const auto* form = FormAt(plugin, index);
    if (info == nullptr || form == nullptr) {
        return 0;
    }
    info->window = form->view != nullptr ? form->view->GetSafeHwnd() : nullptr;
    if (info->name != nullptr) {
        const std::string& caption = form->name.str();
        std::size_t length = std::min<std::size_t>(caption.size(), ZELKP_FORM_NAME_SIZE - 1);
        std::memcpy(info->name, caption.data(), length);
        info->name[length] = '\0';
    }
    info->image = form->image;
    info->selectedImage = form->selectedImage;
    info->extra = form->extra;
    return 1;
}

int SelectForm(CKs7FerCpuBase& plugin, WPARAM index, LPARAM) {
    // The manager ignores an index beyond its entries; one too wide for it must not wrap into the list.
    if (index < plugin.m_formManager.GetCount()) {
        plugin.m_formManager.SelectView(static_cast<unsigned>(index));
    }
    return 1;
}

int GetEntryCount(CKs7FerCpuBase& plugin, WPARAM, LPARAM lParam) {
    auto* count = RecordAt<int>(lParam);
    if (count == nullptr) {
        return 0;
    }
    const auto* document = dynamic_cast<const CKs7FerCpuDocBase*>(plugin.m_document);
    *count = document != nullptr ? document->GetEntryCount() : 0;
    return 1;
}

int Nothing(CKs7FerCpuBase&, WPARAM, LPARAM) {
    return 1;
}

// The page shown writes its controls into the configuration data, when it can take input.
int SaveForm(CKs7FerCpuBase& plugin, WPARAM, LPARAM) {
    const auto* form = FormAt(plugin, static_cast<WPARAM>(plugin.m_formManager.GetCurrent()));
    CView* view = form != nullptr ? form->view : nullptr;
    if (view == nullptr || !IsWindow(view->GetSafeHwnd()) || !IsWindowEnabled(view->GetSafeHwnd()) ||
        !view->IsKindOf(RUNTIME_CLASS(GUI::CZELKpFormView))) {
        return 0;
    }
    static_cast<GUI::CZELKpFormView*>(view)->SaveData();
    return 1;
}

// Parks the shown view as the form manager parks every view it does not show.
int HideForm(CKs7FerCpuBase& plugin, WPARAM, LPARAM) {
    plugin.m_formManager.HideView();
    return 1;
}

const struct {
    UINT code;
    CommandHandler handler;
} kCommands[] = {
    {ZELKP_CMD_QUERY_PARAM, QueryParam},
    {ZELKP_CMD_GET_INIT_PROJECT, GetInitProject},
    {ZELKP_CMD_QUERY_PERIPHERAL, QueryPeripheral},
    {ZELKP_CMD_FORM_COMMAND, FormCommand},
    {ZELKP_CMD_GET_FORM_COUNT, GetFormCount},
    {ZELKP_CMD_GET_FORM_INFO, GetFormInfo},
    {ZELKP_CMD_SELECT_FORM, SelectForm},
    {ZELKP_CMD_GET_ENTRY_COUNT, GetEntryCount},
    {ZELKP_CMD_NOP, Nothing},
    {ZELKP_CMD_SAVE_FORM, SaveForm},
    {ZELKP_CMD_HIDE_FORM, HideForm},
};

} // namespace

// Every code the table does not list, 0x8108 to 0x810F among them, is answered 0.
int CKs7FerCpuBase::OnHostCommand(UINT code, WPARAM wParam, LPARAM lParam) {
    for (const auto& command : kCommands) {
        if (command.code == code) {
            // No exception may reach the host; the console keeps what went wrong. A command may talk to the
            // host (a page's handler, a save, hiding a page that had the focus), which may destroy pages
            // meanwhile: none is deleted before the command returns.
            GUI::CZELKpHandlerScope scope;
            return Guarded("OnHostCommand", 0, [&] { return command.handler(*this, wParam, lParam); });
        }
    }
    return 0;
}
