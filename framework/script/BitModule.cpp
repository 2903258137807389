#include "framework/script/BitModule.h"

#include <lua.hpp>

#include <cmath>

namespace {

constexpr double kTwoTo32 = 4294967296.0;

// The low eight bits of a shift count, as the two's-complement integer that the count truncates to would
// have them. fmod is exact, so a count far beyond 64 bits still gives its true low bits (0 from 2^63 on,
// where every double is a multiple of 2^11). A count that is not finite reads as 0.
unsigned CountLowBits(double count) {
    if (!std::isfinite(count)) {
        return 0;
    }
    double low = std::fmod(std::trunc(count), 256.0);
    if (low < 0) {
        low += 256.0;
    }
    return static_cast<unsigned>(low);
}

std::uint32_t Operand(lua_State* L, int argument) {
    return static_cast<std::uint32_t>(BitWord(luaL_checknumber(L, argument)));
}

int PushWord(lua_State* L, std::uint32_t bits) {
    lua_pushnumber(L, static_cast<lua_Number>(static_cast<std::int32_t>(bits)));
    return 1;
}

int Cast(lua_State* L) {
    return PushWord(L, Operand(L, 1));
}

int Not(lua_State* L) {
    return PushWord(L, ~Operand(L, 1));
}

// The variadic operations read every argument passed, the first one even when none was passed, so that
// a call without arguments fails on argument 1.
template <typename Combine>
int Fold(lua_State* L, Combine combine) {
    int count = lua_gettop(L);
    std::uint32_t result = Operand(L, 1);
    for (int argument = 2; argument <= count; ++argument) {
        result = combine(result, Operand(L, argument));
    }
    return PushWord(L, result);
}

int And(lua_State* L) {
    return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a & b; });
}

int Or(lua_State* L) {
    return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a | b; });
}

int Xor(lua_State* L) {
    return Fold(L, [](std::uint32_t a, std::uint32_t b) { return a ^ b; });
}

// Shifts work on the unsigned word so that no shift is ever out of range or of a negative value.
int ShiftLeft(lua_State* L) {
    std::uint32_t word = Operand(L, 1);
    unsigned count = CountLowBits(luaL_checknumber(L, 2)) & 31u;
    return PushWord(L, word << count);
}

int ShiftRight(lua_State* L) {
    std::uint32_t word = Operand(L, 1);
    unsigned count = CountLowBits(luaL_checknumber(L, 2));
    return PushWord(L, count < 32u ? word >> count : 0u);
}

int ShiftRightArithmetic(lua_State* L) {
    std::uint32_t word = Operand(L, 1);
    unsigned count = CountLowBits(luaL_checknumber(L, 2)) & 31u;
    std::uint32_t shifted = word >> count;
    if ((word & 0x80000000u) != 0 && count != 0) {
        shifted |= ~(0xFFFFFFFFu >> count); // the sign bit copied into the vacated top bits
    }
    return PushWord(L, shifted);
}

const luaL_Reg kFunctions[] = {
    {"cast", Cast},     {"bnot", Not},         {"band", And},          {"bor", Or},
    {"bxor", Xor},      {"lshift", ShiftLeft}, {"rshift", ShiftRight}, {"arshift", ShiftRightArithmetic},
    {nullptr, nullptr},
};

} // namespace

std::int32_t BitWord(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double y = std::fmod(value, kTwoTo32); // keeps the sign of value: -2^32 < y < 2^32
    if (y > 2147483647.0) {
        y -= kTwoTo32;
    } else if (y < -2147483648.0) {
        y += kTwoTo32;
    }
    // y now lies above -2^31 - 1 and below 2^31, so the truncation fits.
    return static_cast<std::int32_t>(y);
}

int luaopen_bit(lua_State* L) {
    luaL_register(L, "bit", kFunctions);
    lua_pushnumber(L, 32);
    lua_setfield(L, -2, "bits");
    return 1;
}
