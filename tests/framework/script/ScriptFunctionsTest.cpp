/*
 * Checks how the parameter functions turn a script's call into a question to the document and its
 * answer into a Lua value. SetUp starts the plug-in and puts a recording document in place of its
 * own, so the functions reach the test's document through the plug-in object. A script writes its
 * results to the output file, Run reads them into written, and the tests compare that text and the
 * recorded questions. Exceptions thrown by the document must come out as the error of the run and
 * leave the engine usable. The last two tests call the functions from C++, without a document and
 * without a plug-in.
 */
#include "framework/script/ScriptFunctions.h"

#include "framework/host/PluginModule.h"
#include "framework/host/ZELKpApp.h"
#include "framework/script/ZELKScriptEngine.h"
#include "host/HostFrame.h"
#include "platform/mfc/Exception.h"
#include "support/NotedException.h"
#include "support/StubDocument.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::NotedException;

// A record of one GetParam call. The name is copied, while out and origin are kept as bare
// addresses for comparison and are not read through later.
struct Question {
    std::string name;
    int type = -1;
    int index = 0;
    int mode = -1;
    void* out = nullptr;
    const void* origin = nullptr;
    int presetInteger = -1; // what an integer question's out held on arrival
};

// A document that answers from two tables and records every question that reaches it.
class TestDocument : public testsupport::StubDocument {
public:
    // Returns 1 for an answered question and 0 for one left open. The question is recorded before
    // anything is answered or thrown, so questions that fail are in the list too.
    int GetParam(const char* name, int type, int index, int mode, void* out, const void* origin) override {
        Question question{name != nullptr ? name : "<null>", type, index, mode, out, origin};
        // Read before any branch below writes to out, otherwise the record would show the answer
        // instead of the caller's starting value.
        if (type == ZELKP_PARAM_INT) {
            question.presetInteger = *static_cast<int*>(out);
        }
        questions.push_back(question);
        // A std::string cannot be built from a null pointer, so this has to come before the key.
        if (name == nullptr) {
            return 0;
        }
        std::string key = name;
        // With no fault set the key falls through to the tables and stays unanswered; calling an
        // empty std::function would throw an exception of its own.
        if (key == "CFG_FAULT" && fault) {
            fault();
        }
        // Sends the index back as the answer, which lets a script show which integer its argument
        // became.
        if (key == "CFG_INDEX" && type == ZELKP_PARAM_INT) {
            *static_cast<int*>(out) = index;
            return 1;
        }
        if (key == "CFG_FILLS_THE_BUFFER" && type == ZELKP_PARAM_STRING) {
            // A peer that answers a forwarded question with no terminating zero in the buffer.
            std::memset(out, 'y', ZELKP_PARAM_STRING_SIZE);
            return 1;
        }
        // Leaves a value behind but reports no answer, to tell apart callers that look at the
        // result from those that look at the integer.
        if (key == "CFG_WRITES_BUT_DECLINES" && type == ZELKP_PARAM_INT) {
            *static_cast<int*>(out) = 99;
            return 0;
        }
        if (auto text = texts.find(key); text != texts.end() && type == ZELKP_PARAM_STRING) {
            // strncpy writes no terminator when the text uses up the whole count, so the next
            // statement places one after the last copied character. Longer texts are cut at
            // ZELKP_PARAM_STRING_SIZE - 2 characters.
            std::strncpy(static_cast<char*>(out), text->second.c_str(), ZELKP_PARAM_STRING_SIZE - 2);
            static_cast<char*>(out)[std::min<std::size_t>(text->second.size(), ZELKP_PARAM_STRING_SIZE - 2)] =
                '\0';
            return 1;
        }
        if (auto number = numbers.find(key); number != numbers.end() && type == ZELKP_PARAM_INT) {
            *static_cast<int*>(out) = number->second;
            return 1;
        }
        return 0;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    std::vector<Question> questions;
    // What the question CFG_FAULT raises.
    std::function<void()> fault;
};

// The document installed as the one of a started plug-in object, and the engine that runs the scripts.
class ScriptFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ready());
        // The start information holds the address of this frame, so the window is created before
        // the plug-in starts.
        ASSERT_TRUE(frame.Create());
        ASSERT_EQ(ZELKpStartPlugin(&startInfo, &chipId, ""), 0);
        app = GetPluginApp();
        ASSERT_NE(app, nullptr);
        // Kept so that TearDown can put it back; the test document is a member of the fixture and
        // is only lent to the app.
        ownDocument = app->m_document;
        app->m_document = &document;
        engine.Initialize();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so app may still be null.
        // Once it is set, no assertion that could fail lies between that check and the saving of
        // ownDocument.
        if (app != nullptr) {
            app->m_document = ownDocument;
        }
        ZELKpFinishPlugin();
    }

    // Runs the script; what it writes to its output file is in written.
    bool Run(const std::string& code, CString& error) {
        std::string script =
            folder.Write("script.lua", "local out = assert(io.open(ZELKGetOutputFile(), 'w'))\n" + code +
                                           "\nout:close()\n");
        bool ok = engine.RunScript(script.c_str(), folder.WindowsPath("out.txt").c_str(), error);
        written = folder.Read("out.txt");
        return ok;
    }

    testsupport::TempFolder folder;
    host::HostFrame frame;
    ZELKP_START_INFO startInfo{&frame, ZELKP_LANG_BUILTIN, "Z:\\ks7", "Z:\\ks7\\cfg"};
    ZELKP_CHIP_ID chipId{"Altera", "5CSEBA6", "-"};
    CZELKpApp* app = nullptr;
    CZELKpDocument* ownDocument = nullptr;
    TestDocument document;
    CZELKScriptEngine engine;
    std::string written;
};

TEST_F(ScriptFunctionsTest, AnswersComeFromTheDocumentAskedWithTheScriptsKeyAndIndex) {
    document.texts["CFG_CPU_CORE_NAME"] = "Cortex-A9";
    // 254 characters come back whole; the document's own limit for a text is
    // ZELKP_PARAM_STRING_SIZE - 2.
    document.texts["CFG_LONG"] = std::string(254, 'x');
    document.numbers["CFG_UART_COUNT"] = 4;
    CString error;
    ASSERT_TRUE(Run("out:write(ZELKGetParamString('CFG_CPU_CORE_NAME', 1), '|',\n"
                    "          ZELKGetParamInteger('CFG_UART_COUNT', 2), '|',\n"
                    "          #ZELKGetParamString('CFG_LONG', 0))",
                    error))
        << error;
    EXPECT_EQ(written, "Cortex-A9|4|254");

    ASSERT_EQ(document.questions.size(), 3u);
    const Question& text = document.questions[0];
    EXPECT_EQ(text.name, "CFG_CPU_CORE_NAME");
    EXPECT_EQ(text.type, ZELKP_PARAM_STRING);
    EXPECT_EQ(text.index, 1);
    EXPECT_EQ(text.mode, 0);
    EXPECT_EQ(text.origin, nullptr);
    const Question& number = document.questions[1];
    EXPECT_EQ(number.name, "CFG_UART_COUNT");
    EXPECT_EQ(number.type, ZELKP_PARAM_INT);
    EXPECT_EQ(number.index, 2);
    EXPECT_EQ(number.mode, 0);
    EXPECT_EQ(number.origin, nullptr);
    // The function clears its integer before asking, which is why an unanswered question can give
    // 0.
    EXPECT_EQ(number.presetInteger, 0);
    // Text answers always go to the one process-wide buffer.
    EXPECT_NE(text.out, nullptr);
    EXPECT_EQ(document.questions[2].out, text.out);
}

// Five calls but three questions: nil is accepted as a name and gives nil or 0 without the
// document being asked.
TEST_F(ScriptFunctionsTest, UnansweredQuestionsGiveNilAndZeroAndANilNameNeverReachesTheDocument) {
    CString error;
    ASSERT_TRUE(Run("out:write(tostring(ZELKGetParamString('CFG_NOBODY', 0)), '|',\n"
                    "          ZELKGetParamInteger('CFG_NOBODY', 0), '|',\n"
                    "          tostring(ZELKGetParamString(nil, 0)), '|',\n"
                    "          ZELKGetParamInteger(nil, 3), '|',\n"
                    "          ZELKGetParamInteger('CFG_WRITES_BUT_DECLINES', 0))",
                    error))
        << error;
    // An integer question returns what the document wrote, whatever it returned.
    EXPECT_EQ(written, "nil|0|nil|0|99");
    ASSERT_EQ(document.questions.size(), 3u);
    EXPECT_EQ(document.questions[0].name, "CFG_NOBODY");
    EXPECT_EQ(document.questions[1].name, "CFG_NOBODY");
    EXPECT_EQ(document.questions[2].name, "CFG_WRITES_BUT_DECLINES");
}

TEST_F(ScriptFunctionsTest, AnAnswerThatFillsTheWholeBufferIsReadUpToItsLastByteButOne) {
    CString error;
    // gsub returns the text and a count; the extra parentheses keep only the text. Nothing is left
    // after the "|" because each of the 255 characters is a 'y'.
    ASSERT_TRUE(Run("local text = ZELKGetParamString('CFG_FILLS_THE_BUFFER', 0)\n"
                    "out:write(#text, '|', (text:gsub('y', '')))",
                    error))
        << error;
    EXPECT_EQ(written, "255|");
}

// Both answers pass through the same buffer, so if the first were not copied into Lua before the
// second question, a would no longer read "first".
TEST_F(ScriptFunctionsTest, ReturnedTextIsACopyThatLaterQuestionsLeaveAlone) {
    document.texts["CFG_FIRST"] = "first";
    document.texts["CFG_SECOND"] = "second";
    CString error;
    ASSERT_TRUE(Run("local a = ZELKGetParamString('CFG_FIRST', 0)\n"
                    "local b = ZELKGetParamString('CFG_SECOND', 0)\n"
                    "out:write(a, '|', b)",
                    error))
        << error;
    EXPECT_EQ(written, "first|second");
}

// index is Lua source placed in the call as it stands, so it may be an expression such as "1/0";
// seen is the int the document receives.
struct IndexCase {
    const char* index;
    int seen;
};

TEST_F(ScriptFunctionsTest, IndexIsTheNumbersIntegerPartKeptTo32Bits) {
    // The fraction is dropped first, then the low 32 bits are kept. 4294967297 is 2^32 + 1 and
    // gives 1; 2147483648 turns into the lowest int; -2147483649 wraps to 2147483647. With
    // 2147483647.5, rounding instead of cutting would wrap to a negative number. Infinity and
    // not-a-number give 0. The lowest int is written as -2147483647 - 1 because 2147483648 does
    // not fit an int.
    const IndexCase cases[] = {
        {"2", 2},
        {"2.9", 2},
        {"-1.5", -1},
        {"65536 * 3 + 1", 196609},
        {"4294967297", 1},
        {"2147483648", -2147483647 - 1},
        {"1/0", 0},
        {"0/0", 0},
        {"2147483647.5", 2147483647},
        {"-2147483648.5", -2147483647 - 1},
        {"-2147483649", 2147483647},
        {"-4294967296.5", 0},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.index);
        CString error;
        ASSERT_TRUE(Run(std::string("out:write(ZELKGetParamInteger('CFG_INDEX', ") + c.index + "))", error))
            << error;
        EXPECT_EQ(written, std::to_string(c.seen));
    }
}

// A call that must be refused, and the C++ signature the error lists for it.
struct OverloadCase {
    const char* call;
    const char* candidates;
};

TEST_F(ScriptFunctionsTest, CallsThatDoNotFitTheSignatureFailWithTheOverloadError) {
    const char* text = "char const* ZELKGetParamString(char const*,int)";
    const char* integer = "long ZELKGetParamInteger(char const*,int)";
    // Arguments are matched by their Lua type: '0' is no index and 5 is no name, although Lua
    // itself often converts between the two. A nil index is refused too, unlike a nil name.
    const OverloadCase cases[] = {
        {"ZELKGetParamString('CFG_A')", text},
        {"ZELKGetParamString('CFG_A', 0, 1)", text},
        {"ZELKGetParamString(5, 0)", text},
        {"ZELKGetParamString('CFG_A', '0')", text},
        {"ZELKGetParamString('CFG_A', nil)", text},
        {"ZELKGetParamInteger({}, 0)", integer},
        {"ZELKGetParamInteger(true, 0)", integer},
        {"ZELKGetParamInteger('CFG_A', '1')", integer},
        {"ZELKGetParamInteger()", integer},
        {"ZELKGetOutputFile(1)", "char const* ZELKGetOutputFile()"},
    };
    for (const OverloadCase& c : cases) {
        SCOPED_TRACE(c.call);
        CString error;
        EXPECT_FALSE(Run(c.call, error));
        // The message starts without a script position, so the whole text can be compared.
        EXPECT_EQ(error, std::string("No matching overload found, candidates:\n") + c.candidates);
    }
    // The refusal comes before the function body, so none of these calls may have reached the
    // document.
    EXPECT_TRUE(document.questions.empty());
}

TEST_F(ScriptFunctionsTest, ExceptionOfTheDocumentFailsTheScript) {
    document.fault = [] { throw std::runtime_error("no answer today"); };
    CString error;
    EXPECT_FALSE(Run("ZELKGetParamInteger('CFG_FAULT', 0)", error));
    EXPECT_EQ(error, "std::runtime_error: 'no answer today'");
    // The fault is still set, but it fires for CFG_FAULT only, so this question passes.
    EXPECT_TRUE(Run("out:write(ZELKGetParamInteger('CFG_NOBODY', 0))", error)) << error;
}

// Each kind of exception the document may throw while a script asks it fails the script with the text of
// that kind; an MFC exception with its own message, deleted once it has been read.
TEST_F(ScriptFunctionsTest, EachKindOfFaultFailsTheScriptWithItsText) {
    // Captured by reference in the MFC case below and handed to the exception, so it has to
    // outlive the table.
    bool deleted = false;
    // Derived types are reported under the base they are caught as: out_of_range appears as
    // std::logic_error, while bad_alloc, neither a logic nor a runtime error, appears as plain
    // std::exception.
    const struct {
        const char* what;
        std::function<void()> raise;
        const char* error;
    } cases[] = {
        {"std::logic_error", [] { throw std::out_of_range("no such core"); },
         "std::logic_error: 'no such core'"},
        {"other std::exception", [] { throw std::bad_alloc(); }, "std::exception: 'std::bad_alloc'"},
        {"MFC exception",
         [&deleted] {
             // MFC exceptions are thrown as pointers to heap objects, and whoever catches one has
             // to delete it.
             throw static_cast<CException*>(new NotedException("the document is damaged", deleted));
         },
         "CException: 'the document is damaged'"},
        {"anything else", [] { throw 42; }, "Unknown C++ exception"},
    };
    for (const auto& c : cases) {
        // Both functions are tried with each kind, since either one could let an exception through
        // on its own.
        for (const char* function : {"ZELKGetParamString", "ZELKGetParamInteger"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + function);
            // Reset for each run, or the flag set by the first function would vouch for the
            // second.
            deleted = false;
            document.fault = c.raise;
            CString error;
            EXPECT_FALSE(Run(std::string(function) + "('CFG_FAULT', 0)", error));
            EXPECT_EQ(error, c.error);
            // Comparing with a std::string compares the characters; two char pointers would
            // compare addresses.
            EXPECT_EQ(deleted, c.what == std::string("MFC exception")) << "the MFC exception is deleted";
            document.fault = nullptr;
            EXPECT_TRUE(Run("out:write(ZELKGetParamInteger('CFG_NOBODY', 0))", error)) << error;
        }
    }
}

TEST_F(ScriptFunctionsTest, WithoutADocumentNothingIsAnswered) {
    // TearDown puts the plug-in's own document back, so nothing has to be restored here.
    app->m_document = nullptr;
    EXPECT_EQ(ZELKGetParamString("CFG_ANY", 0), nullptr);
    EXPECT_EQ(ZELKGetParamInteger("CFG_ANY", 0), 0);
}

// Uses no fixture, so no plug-in is started. In a process that ran other tests before, the null
// object depends on their TearDown having finished the plug-in.
TEST(ScriptFunctionsWithoutPluginTest, NothingIsAnsweredBeforeStartUp) {
    ASSERT_EQ(GetPluginObject(), nullptr);
    EXPECT_EQ(ZELKGetParamString("CFG_ANY", 0), nullptr);
    EXPECT_EQ(ZELKGetParamInteger("CFG_ANY", 0), 0);
}

} // namespace
