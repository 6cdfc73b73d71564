# The few shapes of target that the project is made of.

# Precompiles <header> once, for the targets that name <name> in corvane_use_precompiled().
function(corvane_precompile name header)
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    get_directory_property(options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "^SHELL:")
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    # Read from standard input, the result holds no path of this checkout, so ccache can share what is built on it.
    add_custom_command(OUTPUT ${output} DEPENDS ${header} VERBATIM WORKING_DIRECTORY /
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${options} -Xclang -fno-pch-timestamp
                -fpch-instantiate-templates -x c++-header - -o ${output} < ${header})
    add_custom_target(${name} DEPENDS ${output})
endfunction()
