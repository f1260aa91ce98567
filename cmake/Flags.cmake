# ostrel_flags(<target>)
#
# Compiles the flags of the npm package flag-icons into <target> as "Countries/<code>.png". They are drawn at build
# time, because many use clip paths and markers, which Qt's SVG reader ignores.

find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)

function(ostrel_flags target)
    set(source ${PROJECT_SOURCE_DIR}/node_modules/flag-icons/flags/4x3)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/Countries)
    file(GLOB drawings RELATIVE ${source} ${source}/??.svg)
    if(NOT drawings)
        message(FATAL_ERROR "No flags in ${source}. Run scripts/setup.")
    endif()
    list(TRANSFORM drawings REPLACE "\\.svg$" "" OUTPUT_VARIABLE codes)

    set(pictures)
    foreach(code IN LISTS codes)
        add_custom_command(OUTPUT ${folder}/${code}.png DEPENDS ${source}/${code}.svg
            COMMAND ${RSVG_CONVERT_PROGRAM} --width 128 --output ${folder}/${code}.png ${source}/${code}.svg VERBATIM)
        list(APPEND pictures ${folder}/${code}.png)
    endforeach()
    file(MAKE_DIRECTORY ${folder})
    qt_add_resources(${target} ${target}_flags PREFIX /Countries BASE ${folder} FILES ${pictures})
endfunction()
