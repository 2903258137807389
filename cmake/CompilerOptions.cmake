# Warnings are errors everywhere.
add_compile_options(-Wall -Wextra -Wpedantic -Werror)

if(KS7_SANITIZE)
    set(KS7_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${KS7_SANITIZER_FLAGS})
    add_link_options(${KS7_SANITIZER_FLAGS})
endif()
