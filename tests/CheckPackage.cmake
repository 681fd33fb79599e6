# SPDX-License-Identifier: MIT
# Compares the Debian package that PackageBuilds made with an install of the same build tree under /usr: the same
# files and folders, and the package under the usual Debian file name.
get_filename_component(name "${PACKAGE}" NAME)
file(GLOB made RELATIVE "${PACKAGE_DIR}" "${PACKAGE_DIR}/*.deb")
if(NOT made STREQUAL name)
    message(FATAL_ERROR "the package is \"${made}\", expected \"${name}\"")
endif()

execute_process(COMMAND dpkg-deb --contents "${PACKAGE}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(packed)
foreach(line IN LISTS listing)
    # mode owner/group size date time ./path[/]
    if(NOT line MATCHES "^[^ ]+ +[^ ]+ +[0-9]+ +[0-9-]+ +[0-9:]+ +\\./(.*)$")
        message(FATAL_ERROR "unexpected line from dpkg-deb: ${line}")
    endif()
    string(REGEX REPLACE "/$" "" path "${CMAKE_MATCH_1}")
    if(path)
        list(APPEND packed "${path}")
    endif()
endforeach()

file(REMOVE_RECURSE "${ROOT}")
set(ENV{DESTDIR} "${ROOT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")

list(SORT packed)
list(SORT installed)
if(NOT packed STREQUAL installed)
    set(only_packed ${packed})
    list(REMOVE_ITEM only_packed ${installed})
    set(only_installed ${installed})
    list(REMOVE_ITEM only_installed ${packed})
    message(FATAL_ERROR "only in the package: ${only_packed}\nonly installed: ${only_installed}")
endif()
list(LENGTH packed count)
message(STATUS "${count} files and folders in ${name}, as installed")
