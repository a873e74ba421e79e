# Lays the content out beside the programs as it is when installed: share/ostrabay/content is what designers edit, and
# each folder of share/ostrabay/generated is what one generator of tools/generators made from it.

set(share ${CMAKE_BINARY_DIR}/share/ostrabay)
file(MAKE_DIRECTORY ${share}/generated)

function(link_into_share name directory)
    file(RELATIVE_PATH target ${share} ${directory})
    file(CREATE_LINK ${target} ${share}/${name} SYMBOLIC)
endfunction()

link_into_share(content ${PROJECT_SOURCE_DIR}/content)

file(GLOB generators CONFIGURE_DEPENDS tools/generators/*.py)
foreach(generator IN LISTS generators)
    cmake_path(GET generator STEM name)
    # A generator names the content that it reads in a line "# inputs: GLOB...".
    file(STRINGS ${generator} globs REGEX "^# inputs:")
    string(REPLACE "# inputs:" "" globs "${globs}")
    string(REGEX MATCHALL "[^ ;]+" globs "${globs}")
    list(TRANSFORM globs PREPEND content/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS tools/generators/${name}/* tools/generators/common/* ${globs})
    list(FILTER inputs EXCLUDE REGEX "__pycache__")

    set(output ${share}/generated/${name})
    set(stamp ${CMAKE_BINARY_DIR}/generated-${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output}
        COMMAND Python3::Interpreter -B ${generator} ${PROJECT_SOURCE_DIR}/content ${output}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator} ${inputs}
        COMMENT "Generating ${name}")
    list(APPEND stamps ${stamp})
    list(APPEND outputs ${output})
endforeach()
add_custom_target(content ALL DEPENDS ${stamps})

# What a generator left behind must not outlive it.
file(GLOB leftovers LIST_DIRECTORIES true ${share}/generated/*)
list(REMOVE_ITEM leftovers "" ${outputs})
if(leftovers)
    file(REMOVE_RECURSE ${leftovers})
endif()

install(DIRECTORY content ${share}/generated DESTINATION share/ostrabay)
