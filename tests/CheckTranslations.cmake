# SPDX-License-Identifier: MIT
# Every text of the program is translated in each language's file, none unfinished and none left from a text
# the program no longer has: lupdate, run over the sources into a copy, marks a new text "unfinished" and a gone
# one "vanished" or "obsolete". (The copy is not compared with the file byte for byte: Qt 6.4's and 6.8's
# lupdate lay a file out differently.) Russian, the source's language, keeps only
# the plural forms. To bring a file up to date:
#   lupdate -locations none -source-language ru -target-language LANG src -ts translations/polyobmen_LANG.ts
# (with -pluralonly for ru), then translate what it marks.
cmake_minimum_required(VERSION 3.22)
set(failed FALSE)
foreach(language IN LISTS LANGUAGES)
    set(ts "${SOURCE_DIR}/translations/polyobmen_${language}.ts")
    set(copy "${WORK_DIR}/polyobmen_${language}.ts")
    file(COPY_FILE "${ts}" "${copy}")
    set(only)
    if(language STREQUAL "ru")
        set(only -pluralonly)
    endif()
    execute_process(COMMAND "${LUPDATE}" -silent -locations none ${only} -source-language ru
        -target-language ${language} "${SOURCE_DIR}/src" -ts "${copy}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "lupdate failed on ${ts}")
        set(failed TRUE)
        continue()
    endif()
    file(STRINGS "${copy}" lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            message(SEND_ERROR "polyobmen_${language}.ts: ${CMAKE_MATCH_1}: ${source}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "the translations are not complete")
endif()
