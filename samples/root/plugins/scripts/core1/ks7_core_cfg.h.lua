-- Core 1's interrupt numbers, masks and idle mode.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

gen.write_core_header(1)
