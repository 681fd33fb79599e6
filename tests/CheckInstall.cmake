# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that every file of the program stands where it belongs.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE failed
    OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
set(expected
    bin/polyobmen
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/16x16/apps/${APP_ID}.png
    share/icons/hicolor/24x24/apps/${APP_ID}.png
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/polyobmen.1.gz
    share/doc/polyobmen/copyright
    share/doc/polyobmen/changelog.gz)
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
execute_process(COMMAND test -x "${PREFIX}/bin/polyobmen" RESULT_VARIABLE not_executable)
if(not_executable)
    message(FATAL_ERROR "bin/polyobmen is not executable")
endif()
list(LENGTH installed count)
message(STATUS "${count} files in place")
