// The interface between the host and a plug-in: the records passed through the exports and the entry-point
// table, the messages the plug-in sends to the host window and the commands the host sends back. The host
// includes this header as well.
#pragma once

#include "platform/win32/Types.h"

#include <cstddef>

class CFrameWnd;

// ---- Start-up and identity ------------------------------------------------------------------------------

inline constexpr WORD ZELKP_LANG_BUILTIN = 1041; // Japanese, served by the library's own resources

struct ZELKP_START_INFO {
    CFrameWnd* hostWindow;
    WORD language;
    const char* rootFolder;
    const char* configFolder;
};

struct ZELKP_CHIP_ID {
    const char* vendor;
    const char* chip;
    const char* target; // "-" when no target board is chosen
};

struct ZELKP_PLUGIN_INFO {
    const char* displayName;
    const char* productName;
    const char* fileVersion;
    const char* fileDescription;
    const char* legalCopyright;
    const char* pluginId;
};

// ---- The entry-point table ------------------------------------------------------------------------------

enum ZELKP_API_INDEX : int {
    ZELKP_API_GET_PLUGIN_CODE = 0,
    ZELKP_API_GET_PLUGIN_INFO = 1,
    ZELKP_API_GET_ICON_ID = 2,
    ZELKP_API_GET_BITMAP_ID = 3,
    ZELKP_API_LOAD_ICON = 4,
    ZELKP_API_LOAD_BITMAP = 5,
    ZELKP_API_HOST_COMMAND = 6,
    ZELKP_API_AUX_NOTIFY = 7,
    ZELKP_API_INIT_PROJECT = 8,
    ZELKP_API_OPEN_PROJECT = 9,
    ZELKP_API_NEW_PROJECT = 10,
    ZELKP_API_SAVE_FILE = 11,
    ZELKP_API_GENERATE_OUTPUT = 12,
    ZELKP_API_AUX_COMMAND = 13,
    ZELKP_API_VALIDATE = 14,
    ZELKP_API_AUX_CHECK = 15,
    ZELKP_API_AUX_COMMAND2 = 16,
    ZELKP_API_COUNT = 17,
};

// The entries in table order; each forwards to one operation of the plug-in object.
struct ZELKP_API_TABLE {
    int (*GetPluginCode)();
    void (*GetPluginInfo)(ZELKP_PLUGIN_INFO* info);
    int (*GetIconId)();
    int (*GetBitmapId)();
    HICON (*LoadIconHandle)();
    HBITMAP (*LoadBitmapHandle)();
    int (*HostCommand)(UINT code, WPARAM wParam, LPARAM lParam);
    void (*AuxNotify)(UINT word);
    int (*InitProject)(const char* projectPath);
    int (*OpenProject)(const char* projectPath);
    int (*NewProject)(UINT word);
    int (*SaveFile)(const char* filePath);
    int (*GenerateOutput)(const char* outputFolder);
    int (*AuxCommand)(UINT word);
    bool (*Validate)();
    bool (*AuxCheck)(UINT word);
    int (*AuxCommand2)(UINT word1, UINT word2);
};

static_assert(sizeof(ZELKP_API_TABLE) == ZELKP_API_COUNT * sizeof(void (*)()));

// Each entry sits at its index: the host finds the entries by position, so a field moved in the structure
// must not compile.
#define ZELKP_API_AT(field, index)                                                                           \
    static_assert(offsetof(ZELKP_API_TABLE, field) == (index) * sizeof(void (*)()),                          \
                  #field " is not at " #index)
ZELKP_API_AT(GetPluginCode, ZELKP_API_GET_PLUGIN_CODE);
ZELKP_API_AT(GetPluginInfo, ZELKP_API_GET_PLUGIN_INFO);
ZELKP_API_AT(GetIconId, ZELKP_API_GET_ICON_ID);
ZELKP_API_AT(GetBitmapId, ZELKP_API_GET_BITMAP_ID);
ZELKP_API_AT(LoadIconHandle, ZELKP_API_LOAD_ICON);
ZELKP_API_AT(LoadBitmapHandle, ZELKP_API_LOAD_BITMAP);
ZELKP_API_AT(HostCommand, ZELKP_API_HOST_COMMAND);
ZELKP_API_AT(AuxNotify, ZELKP_API_AUX_NOTIFY);
ZELKP_API_AT(InitProject, ZELKP_API_INIT_PROJECT);
ZELKP_API_AT(OpenProject, ZELKP_API_OPEN_PROJECT);
ZELKP_API_AT(NewProject, ZELKP_API_NEW_PROJECT);
ZELKP_API_AT(SaveFile, ZELKP_API_SAVE_FILE);
ZELKP_API_AT(GenerateOutput, ZELKP_API_GENERATE_OUTPUT);
ZELKP_API_AT(AuxCommand, ZELKP_API_AUX_COMMAND);
ZELKP_API_AT(Validate, ZELKP_API_VALIDATE);
ZELKP_API_AT(AuxCheck, ZELKP_API_AUX_CHECK);
ZELKP_API_AT(AuxCommand2, ZELKP_API_AUX_COMMAND2);
#undef ZELKP_API_AT

// The exports, with C linkage.
extern "C" {
using ZELKP_START_PLUGIN_FN = int (*)(const ZELKP_START_INFO*, const ZELKP_CHIP_ID*, const char*);
using ZELKP_FINISH_PLUGIN_FN = void (*)();
using ZELKP_GET_PLUGIN_API_FN = ZELKP_API_TABLE* (*)();
}

// ---- Messages from the plug-in to the host window ---------------------------------------------------------

inline constexpr UINT ZELKP_MSG_LOG = 0x8001;
inline constexpr UINT ZELKP_MSG_ADD_OBJECT = 0x8003;
inline constexpr UINT ZELKP_MSG_REMOVE_OBJECT = 0x8004;
inline constexpr UINT ZELKP_MSG_UPDATE_OBJECT = 0x8005;
inline constexpr UINT ZELKP_MSG_QUERY_PARAM = 0x8006;
inline constexpr UINT ZELKP_MSG_QUERY_PERIPHERAL = 0x8008;

inline constexpr int ZELKP_LOG_RESULT = 1; // a result line of source generation
inline constexpr int ZELKP_LOG_ERROR = 3;  // an error text of generation or a validation message

struct ZELKP_LOG_RECORD {
    int level;
    int reserved; // always 0
    int length;   // characters of text, without the terminating zero
    const char* text;
};

using ZELKP_LOG_CALLBACK = void (*)(const ZELKP_LOG_RECORD* record);

inline constexpr int ZELKP_PARAM_INT = 0;
inline constexpr int ZELKP_PARAM_STRING = 1;
inline constexpr int ZELKP_PARAM_STRING_SIZE = 256; // the asker's buffer for a text answer

struct ZELKP_PARAM_QUERY {
    const char* name;
    int type;
    int index;
    int mode;
    void* out;
    const void* origin; // the host interface of the plug-in that forwarded the question, else null
};

// The positions that a question about one entry of a list (a task of the kernel's task table, a CPU
// exception of a core) tells apart: its index carries the position in 16 bits, so asking for more entries
// only repeats questions already asked.
inline constexpr int kQuestionPositions = 0x10000;

inline constexpr int ZELKP_PERIPH_COUNT = 0;
inline constexpr int ZELKP_PERIPH_IN_USE = 1;

struct ZELKP_PERIPH_QUERY {
    const char* name;
    int type;
    int index;
    int mode;
    void* out;
    const void* origin;
    const char* peripheral;
};

// Kernel-object kinds, the first parameter of the object messages.
inline constexpr int ZELKP_OBJ_TASK = 0;
inline constexpr int ZELKP_OBJ_EVENTFLAG = 2;
inline constexpr int ZELKP_OBJ_MAILBOX = 4;
inline constexpr int ZELKP_OBJ_ISR = 14;
inline constexpr int ZELKP_OBJ_EXCEPTION = 16; // the core index stands in the upper 16 bits
inline constexpr int ZELKP_OBJ_DEVICE = 18;

// Plug-in kinds: which plug-in is to answer a question.
inline constexpr int ZELKP_KIND_KERNEL = 1;
inline constexpr int ZELKP_KIND_CPU = 2;
inline constexpr int ZELKP_KIND_NETWORK = 4;

// ---- Commands from the host (entry 6) -------------------------------------------------------------------

inline constexpr UINT ZELKP_CMD_QUERY_PARAM = 0x800C;
inline constexpr UINT ZELKP_CMD_GET_INIT_PROJECT = 0x800D;
inline constexpr UINT ZELKP_CMD_QUERY_PERIPHERAL = 0x800E;
inline constexpr UINT ZELKP_CMD_FORM_COMMAND = 0x8101;
inline constexpr UINT ZELKP_CMD_GET_FORM_COUNT = 0x8102;
inline constexpr UINT ZELKP_CMD_GET_FORM_INFO = 0x8103;
inline constexpr UINT ZELKP_CMD_SELECT_FORM = 0x8104;
inline constexpr UINT ZELKP_CMD_GET_ENTRY_COUNT = 0x8105;
inline constexpr UINT ZELKP_CMD_NOP = 0x8106;
inline constexpr UINT ZELKP_CMD_SAVE_FORM = 0x8107;
inline constexpr UINT ZELKP_CMD_HIDE_FORM = 0x8110;

struct AFX_CMDHANDLERINFO;

struct ZELKP_FORM_COMMAND {
    UINT commandId;
    int notifyCode;
    void* extra;
    AFX_CMDHANDLERINFO* handlerInfo;
};

inline constexpr int ZELKP_FORM_NAME_SIZE = 255; // the host's name buffer, terminating zero included

struct ZELKP_FORM_INFO {
    HWND window;
    char* name;
    int image;
    int selectedImage;
    int extra; // always -1
};
