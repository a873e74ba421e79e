# How a folder of sources becomes a target.

set(empty_source ${CMAKE_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")

# A target that only holds a precompiled header, for others to reuse.
function(add_precompiled_header name)
    add_library(${name} OBJECT ${empty_source})
    target_link_libraries(${name} PRIVATE libraries)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
endfunction()

add_precompiled_header(precompiled)

# An OBJECT library, because a static archive would drop the components that only register themselves by name.
function(add_folder name directory)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${empty_source})
    target_link_libraries(${name} PUBLIC libraries)
    if(name STREQUAL "engine" AND OSTRABAY_OPTIMISE_ENGINE)
        target_compile_options(${name} PRIVATE -O1)
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# An executable made of one main file and the given folders.
function(add_program name main)
    file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
        target_precompile_headers(${name} REUSE_FROM precompiled)
        add_dependencies(${name} content include_order pointer_members)
    endif()
endfunction()

# Fails the build when one of the given folders includes anything but itself and those before it.
function(enforce_include_order)
    add_custom_target(include_order
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_includes.py ${PROJECT_SOURCE_DIR}/src ${ARGN}
        COMMENT "Checking the include order")
endfunction()

# Fails the build when a header of the given folders keeps a raw pointer member that tools/pointer_members.txt does not
# name, or when that list names one that is gone.
function(enforce_pointer_members)
    add_custom_target(pointer_members
        COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_pointers.py ${PROJECT_SOURCE_DIR}/src
                ${PROJECT_SOURCE_DIR}/tools/pointer_members.txt ${ARGN}
        COMMENT "Checking the pointer members")
endfunction()
