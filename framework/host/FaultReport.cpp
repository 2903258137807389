#include "framework/host/FaultReport.h"

#include "platform/mfc/Exception.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace {

// Appends part to the text in buffer, as much as fits.
void Append(char (&buffer)[CaughtFault::kTextSize], const char* part) {
    const std::size_t used = std::strlen(buffer);
    const std::size_t length = std::min(std::strlen(part), sizeof buffer - 1 - used);
    std::memcpy(buffer + used, part, length);
    buffer[used + length] = '\0';
}

void Copy(CaughtFault& fault, const char* kind, const char* text) {
    fault.kind = kind;
    Append(fault.text, text != nullptr ? text : "");
}

} // namespace

CaughtFault ReadCaughtFault() noexcept {
    CaughtFault fault;
    try {
        throw;
    } catch (const std::logic_error& error) {
        Copy(fault, "std::logic_error", error.what());
    } catch (const std::runtime_error& error) {
        Copy(fault, "std::runtime_error", error.what());
    } catch (const std::exception& error) {
        Copy(fault, "std::exception", error.what());
    } catch (CException* error) {
        fault.kind = "CException";
        error->GetErrorMessage(fault.text, sizeof fault.text);
        error->Delete();
    } catch (...) {
        Copy(fault, nullptr, "unknown exception");
    }
    return fault;
}

void PrintFaultLine(const char* boundary, const char* text) noexcept {
    std::printf("%s: %s\n", boundary, text);
    std::fflush(stdout);
}

void PrintFault(const char* boundary, const CaughtFault& fault) noexcept {
    PrintFaultLine(boundary, fault.text);
}

void FormatScriptError(const CaughtFault& fault, char (&text)[CaughtFault::kTextSize]) noexcept {
    text[0] = '\0';
    if (fault.kind == nullptr) {
        Append(text, "Unknown C++ exception");
        return;
    }
    for (const char* part : {fault.kind, ": '", static_cast<const char*>(fault.text), "'"}) {
        Append(text, part);
    }
}
