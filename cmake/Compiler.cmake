option(BRINDLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow-uncaptured-local -Wimplicit-fallthrough -Woverloaded-virtual
    -Wsuggest-override -Werror)
# Debian's standard library uses one of its own deprecated functions in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# No fused multiply-add, so that a seed gives the same game on every processor.
add_compile_options(-ffp-contract=off)

if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
else()
    add_link_options(-fuse-ld=mold)
endif()

if(BRINDLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
