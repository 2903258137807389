// The one fault channel of the plug-in. Neither the host (C code) nor the Lua interpreter can take a C++
// exception, so every place where one of them calls in is a boundary: the entries of the table and the
// exports, the plug-in object's project entries, its host command handler and the script functions. Each
// runs its work through a guard, which ends an exception there with the boundary's failure answer and hands
// the fault, read once here, to the boundary's report: a console line "<boundary>: <text>" for the host's
// boundaries, a script error for the script functions.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

// What a caught exception said, read without allocating: the fault may be an exhausted heap.
struct CaughtFault {
    static constexpr std::size_t kTextSize = 512;
    // The kind of exception as a script error names it: "std::logic_error", "std::runtime_error",
    // "std::exception" (each standard exception by the first of these it is), "CException"; null for any
    // other exception.
    const char* kind = nullptr;
    // what() of a standard exception, the message of an MFC exception (empty when it has none),
    // "unknown exception" for any other.
    char text[kTextSize] = "";
};

// Reads the exception being handled; call it only inside a catch handler. An MFC exception is deleted
// here: MFC throws its exceptions on the heap, and whoever catches one deletes it.
CaughtFault ReadCaughtFault() noexcept;

// The report of the host's boundaries: the line "<boundary>: <text>" on the plug-in's console.
void PrintFault(const char* boundary, const CaughtFault& fault) noexcept;
// The same line for a boundary that refuses a call itself, with the text of its refusal.
void PrintFaultLine(const char* boundary, const char* text) noexcept;

// The report of the script functions, the text the script fails with: "<kind>: '<text>'", or
// "Unknown C++ exception" for a fault of no known kind. Cut to the size of text.
void FormatScriptError(const CaughtFault& fault, char (&text)[CaughtFault::kTextSize]) noexcept;

// The report of a boundary whose failure answer says all there is to say: none.
inline void IgnoreFault(const CaughtFault&) noexcept {}

// Runs operation and answers what it answers. An exception that leaves it ends it with failure instead,
// after report (a callable taking the CaughtFault, which must not throw) has had the fault.
template <typename Report, typename Operation, typename Answer = std::invoke_result_t<Operation&>>
Answer GuardedWith(Report&& report, std::type_identity_t<Answer> failure, Operation&& operation) noexcept {
    try {
        return operation();
    } catch (...) {
        report(ReadCaughtFault());
        return failure;
    }
}

// The same for an operation that answers nothing.
template <typename Report, typename Operation>
void GuardedWith(Report&& report, Operation&& operation) noexcept {
    try {
        operation();
    } catch (...) {
        report(ReadCaughtFault());
    }
}

// The guard of the host's boundaries: a fault ends with failure and the console line of boundary.
template <typename Operation, typename Answer = std::invoke_result_t<Operation&>>
Answer Guarded(const char* boundary, std::type_identity_t<Answer> failure, Operation&& operation) noexcept {
    return GuardedWith([boundary](const CaughtFault& fault) { PrintFault(boundary, fault); }, failure,
                       std::forward<Operation>(operation));
}

template <typename Operation>
void Guarded(const char* boundary, Operation&& operation) noexcept {
    GuardedWith([boundary](const CaughtFault& fault) { PrintFault(boundary, fault); },
                std::forward<Operation>(operation));
}
