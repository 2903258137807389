// The host copies an object record while the message is processed: the record is the sender's, on its
// stack, and gone when the message returns.
#include "host/HostFrame.h"
#include "model/kernel/Ferro/ZELKDev.h"
#include "model/kernel/Ferro/ZELKEventFlag.h"
#include "model/kernel/Ferro/ZELKExc.h"
#include "model/kernel/Ferro/ZELKIsr.h"
#include "model/kernel/Ferro/ZELKMailbox.h"
#include "model/kernel/Ferro/ZELKSemaphore.h"
#include "model/kernel/Ferro/ZELKTask.h"
#include "platform/win32/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace Kernel::Ferro;

// Each test gets its own window, so the record of messages starts empty. Send hands over only the
// record's address in LPARAM. SendMessageA returns after the window has processed the message, so
// a record has to live no longer than the call.
class HostObjectCopy : public ::testing::Test {
protected:
    // A fatal check: without a window, the sends in the test body would reach nothing.
    void SetUp() override { ASSERT_TRUE(frame.Create()); }

    // The low word of kind is the object kind and the high word the core, so (1u << 16) |
    // ZELKP_OBJ_EXCEPTION is an exception on core 1.
    void Send(UINT message, WPARAM kind, const Kernel::CZELKKernelObjBase& record) {
        SendMessageA(frame.m_hWnd, message, kind, reinterpret_cast<LPARAM>(&record));
    }

    host::HostFrame frame;
};

TEST_F(HostObjectCopy, KeepsTheRecordAsItWasDuringTheMessage) {
    {
        auto isr = std::make_unique<CZELKIsr>();
        isr->id = "ID_ISR_PTIM";
        isr->name = "private timer";
        isr->intNo = 29;
        isr->entry = "ptim_isr";
        isr->imask = 16;
        isr->externaluse = true;
        Send(ZELKP_MSG_ADD_OBJECT, ZELKP_OBJ_ISR, *isr);
        // The sender changes and frees its record once the message has returned.
        isr->imask = 3;
        isr->id = "changed";
    }
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(frame.objects.size(), 1u);
    const host::ObjectMessage& object = frame.objects[0];
    EXPECT_EQ(object.message, ZELKP_MSG_ADD_OBJECT);
    EXPECT_EQ(object.Kind(), ZELKP_OBJ_ISR);
    EXPECT_EQ(object.record.type, "isr");
    // Text gives the type, then the base fields, then the kind's own fields in table order. imask
    // is 16 and id is ID_ISR_PTIM, the values during the message, not the later 3 and "changed".
    // The fields the test never set show their defaults.
    EXPECT_EQ(object.record.Text(),
              "isr flagA=\"true\" flagB=\"true\" externaluse=\"true\" name=\"private timer\" "
              "objname=\"\" id=\"ID_ISR_PTIM\" attribute=\"0\" exinf=\"\" intNo=\"29\" "
              "entry=\"ptim_isr\" imask=\"16\"");
    // Field answers null for a name the record does not have, so the pointer is checked before it
    // is read.
    ASSERT_NE(object.record.Field("imask"), nullptr);
    EXPECT_EQ(*object.record.Field("imask"), "16");
    EXPECT_EQ(object.record.Field("missing"), nullptr);
}

TEST_F(HostObjectCopy, EveryKindWithItsOwnFields) {
    CZELKTask task;
    task.stackSize = 2048;
    CZELKEventFlag flag;
    flag.initialPattern = 0x1F;
    CZELKMailbox mailbox;
    mailbox.extra = 9;
    CZELKExc exception(3, "Prefetch abort", "pabt_handler");
    CZELKDev device;
    device.controlBlock = "uart0_cb";
    CZELKSemaphore semaphore;
    // An empty type marks a kind the host does not read; ownFields is then not looked at.
    struct Case {
        const Kernel::CZELKKernelObjBase* record;
        WPARAM kind;
        const char* type;
        std::string ownFields; // after the five base fields
    } cases[] = {
        {&task, ZELKP_OBJ_TASK, "task",
         "id=\"ID_TASK\" entry=\"Task\" priority=\"1\" exinf=\"\" language=\"0\" attribute=\"2\" "
         "stackSize=\"2048\" extraFlag=\"false\""},
        {&flag, ZELKP_OBJ_EVENTFLAG, "event flag", "id=\"ID_FLG\" attribute=\"0\" initialPattern=\"31\""},
        {&mailbox, ZELKP_OBJ_MAILBOX, "mailbox",
         "id=\"ID_MBX\" attribute=\"0\" maxPriority=\"1\" extra=\"9\""},
        {&exception, (1u << 16) | ZELKP_OBJ_EXCEPTION, "exception",
         "no=\"3\" atr=\"0\" hdr=\"pabt_handler\" type=\"Prefetch abort\""},
        {&device, ZELKP_OBJ_DEVICE, "device", "id=\"ID_DEV\" handler=\"dev_func\" controlBlock=\"uart0_cb\""},
        // No object message carries a semaphore: the host reads nothing for a kind it does not know.
        {&semaphore, 6, "", ""},
    };
    const std::string base = "flagA=\"true\" flagB=\"true\" externaluse=\"false\" name=\"\" objname=\"\" ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The frame keeps collecting messages; without clearing, objects[0] would still be the
        // first case's record.
        frame.ClearRecords();
        Send(ZELKP_MSG_REMOVE_OBJECT, c.kind, *c.record);
        ASSERT_EQ(frame.objects.size(), 1u);
        EXPECT_EQ(frame.objects[0].record.type, c.type);
        if (*c.type != '\0') {
            EXPECT_EQ(frame.objects[0].record.Text(), std::string(c.type) + " " + base + c.ownFields);
        } else {
            // The message is still recorded, with its kind but without any field.
            EXPECT_TRUE(frame.objects[0].record.fields.empty());
        }
    }
    // The loop clears only at the start of a pass, so this is the semaphore's message: kind 6 has
    // a high word of 0, hence core 0.
    EXPECT_EQ(frame.objects[0].Core(), 0);
}

TEST_F(HostObjectCopy, TracePrintsTheCopyAsUtf8) {
    std::ostringstream trace;
    frame.trace = &trace;
    // The record holds its text in code page 932; the expected trace below is the same text in
    // UTF-8.
    CZELKExc exception(2, platform::Utf8ToCp932("ソフトウェア割込み"), "svc");
    Send(ZELKP_MSG_UPDATE_OBJECT, (1u << 16) | ZELKP_OBJ_EXCEPTION, exception);
    EXPECT_EQ(trace.str(), "host: update object kind 16 core 1: exception flagA=\"true\" flagB=\"true\" "
                           "externaluse=\"false\" name=\"\" objname=\"\" no=\"2\" atr=\"0\" hdr=\"svc\" "
                           "type=\"ソフトウェア割込み\"\n");
    EXPECT_EQ(*frame.objects[0].record.Field("type"), platform::Utf8ToCp932("ソフトウェア割込み"))
        << "the copy keeps the text as sent";
}

} // namespace
