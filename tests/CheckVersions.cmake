# SPDX-License-Identifier: MIT
# Checks that the changelog's newest entry and the metainfo's newest release both name the project's version.
file(STRINGS "${CHANGELOG}" top LIMIT_COUNT 1)
if(NOT top MATCHES "^polyobmen \\(([^)]+)\\) ")
    message(FATAL_ERROR "the changelog does not start with an entry: ${top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the changelog's newest entry is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()

# AppStream lists releases newest first.
file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release [^>]*version=\"([^\"]+)\"")
    message(FATAL_ERROR "the metainfo names no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the metainfo's newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()
