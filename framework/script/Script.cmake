# The script engine embeds Lua 5.1 and LuaFileSystem.
target_link_libraries(ks7core PUBLIC PkgConfig::LUA51_LFS PkgConfig::LUA51)
