# The third-party libraries, all from Debian's packages (tools/packages.txt), as the one target `libraries`.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz icu-uc icu-i18n fontconfig bullet fmt pugixml zlib libcrypto
    libcurl)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(libraries INTERFACE PkgConfig::system Recast Detour DetourCrowd Threads::Threads)

# The realm's databases, for src/platform/documents alone: their headers stay out of every other folder's flags.
pkg_check_modules(realm REQUIRED IMPORTED_TARGET sqlite3 libpq)
add_library(realm_libraries INTERFACE)
target_link_libraries(realm_libraries INTERFACE PkgConfig::realm)
