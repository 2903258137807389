-- One header for the application: it includes every configuration header generated into the output
-- folder above this one (lfs lists them), in name order.
local gen = dofile(debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$") .. "../ks7gen.lua")

local here = ZELKGetOutputFile():match("^(.-)[^/\\]*$")
local top = here .. ".."
local headers = {}
for name in lfs.dir(top) do
    if name:match("^ks7_.*_cfg%.h$") and lfs.attributes(top .. "/" .. name, "mode") == "file" then
        headers[#headers + 1] = name
    end
end
table.sort(headers)

local out = gen.open("every configuration header of the project")
for _, name in ipairs(headers) do
    out:line('#include "../%s"', name)
end
out:close()
