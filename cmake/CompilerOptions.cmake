# Every warning on; our own builds (the Makefile's) make them errors. A plain configuration does not, so that
# a compiler's false positives (GCC 12's -Wrestrict in inlined string code) cannot stop it.
add_compile_options(-Wall -Wextra -Wpedantic)
if(KS7_WERROR)
    add_compile_options(-Werror)
endif()

if(KS7_SANITIZE)
    set(KS7_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${KS7_SANITIZER_FLAGS})
    add_link_options(${KS7_SANITIZER_FLAGS})
endif()

if(KS7_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KS7_FUZZ needs clang (libFuzzer)")
    endif()
    # Coverage for the fuzzer in every library it links; the fuzz targets add -fsanitize=fuzzer themselves.
    # Without the containers of the standard library and the property tree (the list says why).
    set(KS7_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage-ignorelist.txt)
    add_compile_options(${KS7_FUZZ_FLAGS})
    add_link_options(-fsanitize=address,undefined)
endif()
