// The sample CPU markup read through the chip, core and device classes, as the chip's settings read it.
#include "model/cpu/Ferro/ZELKCpuCortexA.h"
#include "model/quarn/QuarnElementFactory.h"
#include "model/quarn/ZELKQuarnChipDual.h"
#include "model/quarn/ZELKQuarnFerINTC.h"
#include "model/quarn/ZELKQuarnFerPTimer.h"
#include "model/quarn/ZELKQuarnFerUart.h"
#include "model/quarn/ZELKQuarnMPCore.h"
#include "model/quarn/ZELKQuarnSettings.h"
#include "platform/win32/Path.h"

#include "support/DeviceCategories.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QUARN;
using Texts = std::vector<std::string>;

// KS7_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time.
const std::string kSample =
    platform::ToWindowsPath(KS7_SOURCE_DIR "/samples/cfg/Ferro/CycloneV/CycloneV.quarn");

// Reads one chip, picked by name, and then the device categories. The chip name is given to the
// constructor because Load needs it while reading.
class Settings : public CZELKQuarnSettings {
public:
    explicit Settings(std::string chipName) : chipName(std::move(chipName)) {}

    void ReadXml(const QuarnEntry& entry, CZELKQuarnElement* parent) override {
        CZELKQuarnSettings::ReadXml(entry, parent);
        // get_child throws when the section is absent, so the markup must have both chips and
        // Configurations.
        for (const QuarnEntry& chipEntry : entry.second.get_child("chips")) {
            // The tag is tested first because the property tree also lists attributes as a child
            // entry. The first chip of that name wins; if none matches, chip stays as it was
            // constructed.
            if (chipEntry.first == "chip" && chipEntry.second.get("<xmlattr>.name", "") == chipName) {
                chip.ReadXml(chipEntry, this);
                break;
            }
        }
        for (const QuarnEntry& child : entry.second.get_child("Configurations")) {
            // The name attribute is tried first, and the tag only when that gives no element. An
            // entry that neither one knows is skipped.
            std::unique_ptr<CZELKQuarnElement> element =
                testsupport::NewDeviceCategory(child.second.get("<xmlattr>.name", ""));
            if (!element) {
                element.reset(CreateQuarnElement(child.first.c_str()));
            }
            if (!element) {
                continue;
            }
            // The element has to be read before it is adopted, since the pointer is given away by
            // the move below.
            element->ReadXml(child, this);
            AdoptChild(std::move(element));
        }
    }

    std::string chipName;
    CZELKQuarnChipDual chip;
};

TEST(SampleDeviceMarkup, ChipCoresAndDevices) {
    // Made before Load, so that the check for no message boxes at the end of the test covers the
    // loading too.
    testsupport::MessageBoxRecorder recorder;
    Settings settings("5CSEBA6");
    ASSERT_TRUE(settings.Load(kSample.c_str()));

    const CZELKQuarnChipDual& chip = settings.chip;
    EXPECT_EQ(chip.GetName(), "5CSEBA6");
    // The whole map is compared, so a count of zero, as for vlan, must be kept as an entry and not
    // dropped.
    EXPECT_EQ(chip.peripherals, (std::map<std::string, std::int32_t>{
                                    {"ether", 2}, {"gpio", 3}, {"pin", 67}, {"uart", 2}, {"vlan", 0}}));
    EXPECT_EQ(chip.port, "hps");
    EXPECT_EQ(chip.FindTarget("CV-SoC-DevKit").copyFiles, (Texts{"board_cv_devkit.c", "board_cv_devkit.h"}));
    auto cpu0 = chip.FindCore("CPU0");
    // Stops the test before the iterator is dereferenced, which would be undefined at the end of
    // the list.
    ASSERT_NE(cpu0, chip.cores.end());
    EXPECT_EQ(cpu0->flashSize, 0x10000u);
    ASSERT_EQ(cpu0->linkers.size(), 2u);
    EXPECT_EQ(cpu0->linkers[1].dataEnd, 0xFFFFFFFFu);

    // The cast gives null both for a missing child and for one of another class, so the one check
    // below covers both.
    auto* mpcore = dynamic_cast<CZELKQuarnMPCore*>(settings.FindChild("MPCore"));
    ASSERT_NE(mpcore, nullptr);
    ASSERT_EQ(mpcore->coreCount, 2);
    for (int i = 0; i < mpcore->coreCount; ++i) {
        CZELKQuarnCortexA* core = mpcore->GetCore(i);
        ASSERT_NE(core, nullptr) << i;
        EXPECT_EQ(core->coreId, i);
        EXPECT_EQ(core->dir, "core" + std::to_string(i));
        // Every core of the markup has a chip core of its CoreName.
        EXPECT_NE(chip.FindCore(core->coreName), chip.cores.end()) << core->coreName;
        // The record is built from the core that was read. Its limits are the same for both cores,
        // but markupName and sleep differ, so a record filled from the wrong core would show.
        CPU::Ferro::CZELKCpuCortexA record(*core);
        EXPECT_EQ(record.markupName, "Core" + std::to_string(i));
        EXPECT_EQ(record.intNoMax, 255);
        EXPECT_EQ(record.intNoStep, 1);
        EXPECT_EQ(record.imaskMax, 31);
        // True for core 0 and false for core 1.
        EXPECT_EQ(record.sleep, i == 0);
    }

    auto* intc = dynamic_cast<CZELKQuarnFerINTC*>(settings.FindChild("INTC"));
    ASSERT_NE(intc, nullptr);
    EXPECT_EQ(intc->driver.init, "gic_initialize");
    EXPECT_EQ(intc->GetControlMap().Size(), 2u);

    auto* timer = dynamic_cast<CZELKQuarnFerPTimer*>(settings.FindChild("PrivateTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->driver.operations, (Texts{"ptim_start", "ptim_stop"}));
    EXPECT_EQ(timer->GetControlMap().Size(), 3u);
    Kernel::Ferro::CZELKIsr isr = timer->FindTimerIsr();
    EXPECT_EQ(isr.name, "private timer");
    EXPECT_EQ(isr.intNo, 29u);
    EXPECT_EQ(isr.entry, "ptim_isr");
    EXPECT_TRUE(recorder.boxes.empty());
}

// Every chip of the family finds as many UART channels as it declares, and each channel its objects.
TEST(SampleDeviceMarkup, UartChannels) {
    testsupport::MessageBoxRecorder recorder;
    for (const char* chipName : {"5CSEBA6", "5CSXFC6", "5CSEBA2"}) {
        SCOPED_TRACE(chipName);
        // A new object for each chip, so no channel or peripheral count is carried over from the
        // chip before.
        Settings settings(chipName);
        ASSERT_TRUE(settings.Load(kSample.c_str()));
        auto* uart = dynamic_cast<CZELKQuarnFerUart*>(settings.FindChild("UART"));
        ASSERT_NE(uart, nullptr);
        // The chip's count is a lower bound: the markup may list more channels than the chip has.
        // The exact number in the markup is checked separately below.
        EXPECT_GE(uart->channels.size(), static_cast<std::size_t>(settings.chip.peripherals.at("uart")));
        EXPECT_EQ(uart->driver.init, "uart_initialize");
        EXPECT_EQ(uart->driver.operations.size(), 5u);
        ASSERT_EQ(uart->channels.size(), 2u);
        for (std::size_t i = 0; i < uart->channels.size(); ++i) {
            const CZELKQuarnFerUart::Channel& channel = *uart->channels[i];
            const std::string n = std::to_string(i);
            // In the sample the channels stand in number order, so the list index can serve as the
            // expected number and as the suffix of each id.
            EXPECT_EQ(channel.number, static_cast<std::int32_t>(i));
            EXPECT_EQ(channel.GetUartId(), "DID_UART" + n);
            EXPECT_EQ(channel.device.id, "ID_DEV_UART" + n);
            EXPECT_EQ(channel.eventFlag.id, "ID_FLG_UART" + n);
            ASSERT_EQ(channel.isrs.size(), 1u);
            EXPECT_EQ(channel.isrs[0].id, "ID_ISR_UART" + n);
            // Channel 0 has interrupt 194 and channel 1 has 195.
            EXPECT_EQ(channel.isrs[0].intNo, 194u + i);
        }
        // The register is compared as text, so its hexadecimal spelling must come through
        // unchanged.
        EXPECT_EQ(uart->channels[0]->GetUartReg(), "0xFFC02000");
        EXPECT_EQ(uart->channels[1]->GetUartReg(), "0xFFC03000");
    }
    EXPECT_TRUE(recorder.boxes.empty());
}

} // namespace
