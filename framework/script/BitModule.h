// The bit module: 32-bit bitwise operations on Lua numbers for the generation scripts, which compute
// register values and masks in a language without integers.
#pragma once

#include <cstdint>

struct lua_State;

// A number reduced to one signed 32-bit word: its remainder modulo 2^32, moved into the signed range, then
// truncated toward zero. A value that is not finite reads as 0.
std::int32_t BitWord(double value);

// Opens the module into the state as the global table `bit` (also package.loaded.bit) and leaves the
// table on the stack.
int luaopen_bit(lua_State* L);
