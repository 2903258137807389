-- Ethernet controller 1's settings and driver operations.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

gen.write_ether_settings(1)
