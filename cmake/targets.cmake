# The few shapes of target that the project is made of.

function(corvane_add_subdirectories folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(directory ${list} DIRECTORY)
        add_subdirectory(${directory})
    endforeach()
endfunction()

function(corvane_set_up target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${CORVANE_PCH}")
    add_dependencies(${target} precompiled)
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CORVANE_PCH})
endfunction()

# A library of every source below the current folder, main.cpp aside.
#   USES      the project's libraries that it stands on
#   WRAPS     other people's libraries, whose headers stay inside this folder
#   PACKAGES  the same, named as pkg-config knows them
# Components and systems register themselves, so nothing may be dropped for being unreferenced.
function(corvane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;WRAPS;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_code STATIC ${sources})
    corvane_set_up(${name}_code)
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        list(APPEND arg_WRAPS PkgConfig::${name}_packages)
    endif()
    target_link_libraries(${name}_code PRIVATE ${arg_WRAPS})

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code> ${arg_USES})
endfunction()

# A program in bin/, made of SOURCES (by default the current folder's main.cpp).
function(corvane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    if(NOT arg_SOURCES)
        set(arg_SOURCES main.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    corvane_set_up(${name})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
