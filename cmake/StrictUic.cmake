# SPDX-License-Identifier: MIT
# Runs uic on a form and fails on any message it prints: uic reports a property value it cannot read, drops the
# property and still succeeds, and the window would then be drawn without it.
# Usage: cmake -DUIC=uic -DINPUT=Form.ui -DOUTPUT=ui_Form.h -P StrictUic.cmake
execute_process(COMMAND "${UIC}" "${INPUT}" -o "${OUTPUT}.new"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    file(REMOVE "${OUTPUT}.new")
    message(FATAL_ERROR "uic did not take ${INPUT} whole (exit status ${result}):\n${out}${err}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
