# SPDX-License-Identifier: MIT
# Every source file names the project's licence in its first lines.
# Links are not followed, and the top folder's own files are taken without a search through it: the Wine
# prefixes of build-windows/ have a drive Z: that links to the whole file system.
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*" "${SOURCE_DIR}/bench/*" "${SOURCE_DIR}/scripts/*"
    "${SOURCE_DIR}/data/*" "${SOURCE_DIR}/cmake/*" "${SOURCE_DIR}/.ci/*")
list(APPEND sources CMakeLists.txt)
# Pictures, and formats that have no comments, are left out.
list(FILTER sources EXCLUDE REGEX "\\.(png|bmp|ico|svg|json)$|^data/(copyright|changelog)$")
set(missing)
foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" head LIMIT_COUNT 3)
    if(NOT head MATCHES "SPDX-License-Identifier: MIT")
        list(APPEND missing "${source}")
    endif()
endforeach()
list(LENGTH sources count)
if(missing)
    message(FATAL_ERROR "no SPDX line in the first lines of:\n  ${missing}")
endif()
message(STATUS "${count} files name the licence")
