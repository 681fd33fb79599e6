# SPDX-License-Identifier: MIT
# Every source file names the project's licence in its first lines.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*" "${SOURCE_DIR}/tests/*" "${SOURCE_DIR}/bench/*" "${SOURCE_DIR}/scripts/*"
    "${SOURCE_DIR}/data/*" "${SOURCE_DIR}/cmake/*" "${SOURCE_DIR}/.ci/*" "${SOURCE_DIR}/CMakeLists.txt")
# Pictures, and formats that have no comments, are left out.
list(FILTER sources EXCLUDE REGEX "\\.(png|bmp|svg|json)$|^data/(copyright|changelog)$")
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
