find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(LUA51_LFS REQUIRED IMPORTED_TARGET lua5.1-filesystem)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)

find_package(Boost 1.74 REQUIRED COMPONENTS regex program_options)

find_package(Iconv REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

if(KS7_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
