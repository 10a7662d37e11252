# `dependencies` is what all code may use; the others are for the one folder that needs them.
add_library(dependencies INTERFACE)
add_library(gles INTERFACE)
add_library(openal INTERFACE)

target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(openal INTERFACE -lopenal)

if(EMSCRIPTEN)
    # The system's C headers would hide the toolchain's own, so it sees only these header-only libraries.
    set(headers ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${headers})
    foreach(library glm nlohmann fmt date fast_float stb)
        file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
    endforeach()
    target_include_directories(dependencies SYSTEM INTERFACE ${headers})
    target_compile_definitions(dependencies INTERFACE FMT_HEADER_ONLY)
else()
    find_package(fmt REQUIRED)
    find_package(GTest REQUIRED)
    find_package(SDL2 REQUIRED)
    target_link_libraries(dependencies INTERFACE fmt::fmt)
    target_link_libraries(gles INTERFACE -lGLESv2)
endif()
