#include "framework/script/BitModule.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace {

// A Lua state with the stock libraries and the bit module, as scripts have it.
class BitModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
        luaopen_bit(L);
        lua_settop(L, 0);
    }
    void TearDown() override {
        if (L != nullptr) {
            lua_close(L);
        }
    }

    // Runs "return <expression>": on success the values it returned stay on the stack; on failure the
    // message is answered.
    bool Evaluate(const std::string& expression, std::string& message) {
        lua_settop(L, 0);
        std::string chunk = "return " + expression;
        if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, LUA_MULTRET, 0) != 0) {
            const char* text = lua_tostring(L, -1);
            message = text != nullptr ? text : "";
            return false;
        }
        return true;
    }

    lua_State* L = nullptr;
};

struct BitCase {
    const char* expression;
    double result;
};

const BitCase kResults[] = {
    // Word reduction: the remainder modulo 2^32 moved into the signed range, then truncated.
    {"bit.cast(4294967295)", -1},
    {"bit.cast(2147483648)", -2147483648.0},
    {"bit.cast(-1)", -1},
    {"bit.cast(1.9)", 1},
    {"bit.cast(-1.9)", -1},
    {"bit.cast(4294967296.5)", 0},
    {"bit.cast(4294967296 + 5)", 5},
    {"bit.cast(-2147483649)", 2147483647},
    {"bit.cast(-4294967296)", 0},
    {"bit.cast(2^52 + 7 * 2^32 + 3)", 3},
    // The move into the signed range happens before the truncation, fractions included.
    {"bit.cast(2147483647.5)", -2147483648.0},
    {"bit.cast(-2147483648.5)", 2147483647},
    // Numeric strings are read as the numbers they hold.
    {"bit.cast('4294967295')", -1},
    {"bit.band('255', '0x0f')", 15},
    // Values that are not finite read as 0.
    {"bit.cast(1/0)", 0},
    {"bit.cast(-1/0)", 0},
    {"bit.cast(0/0)", 0},
    {"bit.bnot(1/0)", -1},
    // Complement and the variadic operations, which read every argument passed.
    {"bit.bnot(0)", -1},
    {"bit.bnot(4294967295)", 0},
    {"bit.bnot(-2147483648)", 2147483647},
    {"bit.band(-1, 255)", 255},
    {"bit.band(-1, 255, 15)", 15},
    {"bit.band(7)", 7},
    {"bit.bor(2147483648, 0)", -2147483648.0},
    {"bit.bor(1, 2, 4, 8)", 15},
    {"bit.bxor(5)", 5},
    {"bit.bxor(1, 3, 7)", 5},
    {"bit.bxor(-1, 4294967295)", 0},
    // lshift and arshift use the count modulo 32 (two's complement), lshift keeps 32 bits.
    {"bit.lshift(1, 31)", -2147483648.0},
    {"bit.lshift(3, 31)", -2147483648.0},
    {"bit.lshift(1, 32)", 1},
    {"bit.lshift(1, 33)", 2},
    {"bit.lshift(1, -1)", -2147483648.0},
    {"bit.lshift(1, 2.9)", 4},
    {"bit.lshift(1, -0.5)", 1},
    {"bit.lshift(1, 2^40 + 3)", 8},
    {"bit.lshift(1, 2^63)", 1},
    {"bit.lshift(1, 1/0)", 1},
    {"bit.lshift(0x12345678, 8)", 0x34567800},
    {"bit.arshift(-8, 1)", -4},
    {"bit.arshift(-1, 40)", -1},
    {"bit.arshift(-2147483648, 31)", -1},
    {"bit.arshift(2147483647, 30)", 1},
    {"bit.arshift(-8, 32)", -8},
    {"bit.arshift(-8, -1)", -1},
    // rshift shifts the unsigned word by the count modulo 256; from 32 on the result is 0.
    {"bit.rshift(-8, 1)", 2147483644},
    {"bit.rshift(-1, 0)", -1},
    {"bit.rshift(-1, 31)", 1},
    {"bit.rshift(1, 32)", 0},
    {"bit.rshift(-1, 255)", 0},
    {"bit.rshift(-1, -1)", 0},
    {"bit.rshift(256, 264)", 1},
    {"bit.rshift(2, 256)", 2},
    {"bit.rshift(256, -2^40 + 8)", 1},
    {"bit.rshift(-1, 0/0)", -1},
};

TEST_F(BitModuleTest, EveryOperationGivesOneSigned32BitResult) {
    for (const BitCase& c : kResults) {
        SCOPED_TRACE(c.expression);
        std::string message;
        ASSERT_TRUE(Evaluate(c.expression, message)) << message;
        ASSERT_EQ(lua_gettop(L), 1) << "one result per call";
        ASSERT_EQ(lua_type(L, 1), LUA_TNUMBER);
        EXPECT_EQ(lua_tonumber(L, 1), c.result);
    }
}

struct ArgumentErrorCase {
    const char* expression;
    const char* message;
};

const ArgumentErrorCase kArgumentErrors[] = {
    {"bit.band()", "bad argument #1 to 'band' (number expected, got no value)"},
    {"bit.bor()", "bad argument #1 to 'bor' (number expected, got no value)"},
    {"bit.bxor(1, 2, nil)", "bad argument #3 to 'bxor' (number expected, got nil)"},
    {"bit.bor(1, 'x')", "bad argument #2 to 'bor' (number expected, got string)"},
    {"bit.cast({})", "bad argument #1 to 'cast' (number expected, got table)"},
    {"bit.bnot()", "bad argument #1 to 'bnot' (number expected, got no value)"},
    {"bit.lshift(1)", "bad argument #2 to 'lshift' (number expected, got no value)"},
    {"bit.rshift('a', 1)", "bad argument #1 to 'rshift' (number expected, got string)"},
    {"bit.arshift(1, true)", "bad argument #2 to 'arshift' (number expected, got boolean)"},
};

// The message names the calling line, as every error of Lua's argument checks does.
TEST_F(BitModuleTest, ArgumentsThatAreNotNumbersRaiseLuasBadArgumentError) {
    for (const ArgumentErrorCase& c : kArgumentErrors) {
        SCOPED_TRACE(c.expression);
        std::string message;
        ASSERT_FALSE(Evaluate(c.expression, message));
        EXPECT_EQ(message, std::string("[string \"return ") + c.expression + "\"]:1: " + c.message);
    }
}

TEST_F(BitModuleTest, TableHoldsTheEightFunctionsAndBits) {
    std::string message;
    ASSERT_TRUE(Evaluate("(function()"
                         "  local names = {}"
                         "  for k, v in pairs(bit) do names[#names + 1] = k .. ':' .. type(v) end"
                         "  table.sort(names)"
                         "  return table.concat(names, ' '), bit.bits, package.loaded.bit == bit"
                         " end)()",
                         message))
        << message;
    EXPECT_STREQ(lua_tostring(L, 1), "arshift:function band:function bits:number bnot:function bor:function "
                                     "bxor:function cast:function lshift:function rshift:function");
    EXPECT_EQ(lua_tonumber(L, 2), 32);
    EXPECT_TRUE(lua_toboolean(L, 3));
}

} // namespace
