# SPDX-License-Identifier: GPL-3.0-or-later
# Draws a picture of every page of the starter library's preview document, with the 1 mm
# grid, so that a reviewer sees whether the pins lie on it. Called with CLI (velto-cli) and
# FOLDER (where preview.vlt7 and pages.txt are).
file(STRINGS ${FOLDER}/pages.txt names)
set(number 1)
foreach(name IN LISTS names)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CLI} render ${FOLDER}/preview.vlt7 ${FOLDER}/${name}.png
            --page ${number} --zoom 0.6 --grid
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "velto-cli could not draw page ${number} of the starter library")
  endif()
  math(EXPR number "${number} + 1")
endforeach()
