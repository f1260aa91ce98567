# What the build makes from the features' texts and sound recipes, and the games' content bundles.

set(OSTREL_CONTENT_TOOLS ${PROJECT_SOURCE_DIR}/scripts/content)

# ostrel_built_in_content(<target>)
#
# Makes a library of the content that is built into the program:
#   :/Jsons/<table>-<language>.json   merged from every texts.json
#   :/AudioClips/<name>.wav           one for each sounds/<name>.js outside a bundle
# It is a library of its own, so that a changed text relinks nothing else.
function(ostrel_built_in_content target)
    set(root ${PROJECT_SOURCE_DIR}/src)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target})

    file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${root} ${root}/texts.json)
    list(TRANSFORM texts PREPEND ${root}/ OUTPUT_VARIABLE textFiles)
    add_custom_command(OUTPUT ${out}/texts.cpp
        COMMAND ${NODE_PROGRAM} ${OSTREL_CONTENT_TOOLS}/merge-texts.js ${root} ${out}/texts ${texts}
        COMMAND Qt6::rcc --name texts --output ${out}/texts.cpp ${out}/texts/texts.qrc
        DEPENDS ${OSTREL_CONTENT_TOOLS}/merge-texts.js ${textFiles}
        COMMENT "Merging the texts" VERBATIM)

    file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${root}/*.js)
    list(FILTER recipes INCLUDE REGEX "/sounds/[^/]*$")
    list(FILTER recipes EXCLUDE REGEX "/bundle/sounds/[^/]*$")
    _ostrel_synthesise(sounds ${out}/sounds ${recipes})

    add_library(${target} SHARED ${out}/texts.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Core)
    qt_add_resources(${target} sounds PREFIX /AudioClips BASE ${out}/sounds OPTIONS --no-compress FILES ${sounds})
endfunction()

# ostrel_bundle(<name> [SOUNDS <recipe>...])
#
# Makes <build>/bundles/<name>.rcc and <name>.rcc.sha256 for the game module in the calling folder:
#   bundle/art/board.svg      is qrc:/bundles/<name>/art/board.svg while the bundle is mounted; so for any other file
#   bundle/sounds/<key>.js    a recipe; ContentBundle::AudioClips("<name>") gives the sounds
#   *_Bundle.qml              the panels that the manifest unlocks
#   <Name>Scene.qml           the scenes that it unlocks, as <Name>
# SOUNDS names recipes of another folder that the bundle plays too, as sounds/<key>.wav.
function(ostrel_bundle name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOUNDS")
    set(root ${CMAKE_CURRENT_SOURCE_DIR})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/bundle)
    set(bundle ${PROJECT_BINARY_DIR}/bundles/${name}.rcc)

    file(GLOB_RECURSE templates CONFIGURE_DEPENDS ${root}/*.qml)
    _ostrel_json_names(panels "/([^/]+_Bundle)\\.qml$" ${templates})
    _ostrel_json_names(scenes "/([^/]+)Scene\\.qml$" ${templates})
    file(CONFIGURE OUTPUT ${work}/manifest.json CONTENT "{\"panels\": [${panels}], \"scenes\": [${scenes}]}\n")

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/bundle/*)
    _ostrel_take(files recipes "/bundle/sounds/[^/]*\\.js$")
    list(APPEND recipes ${arg_SOUNDS})
    _ostrel_synthesise(sounds ${work}/sounds ${recipes})

    set(entries "<file alias=\"manifest.json\">${work}/manifest.json</file>\n")
    foreach(file IN LISTS files sounds)
        string(REGEX REPLACE "^.*/bundle/" "${name}/" alias ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${work}/${name}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")

    # Format 1 holds no file times, so the same content always has the same checksum.
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/bundles)
    add_custom_command(OUTPUT ${bundle} ${bundle}.sha256
        COMMAND Qt6::rcc --binary --format-version 1 --no-zstd --output ${bundle} ${work}/${name}.qrc
        COMMAND ${CMAKE_COMMAND} -E sha256sum ${name}.rcc > ${name}.rcc.sha256
        DEPENDS ${work}/${name}.qrc ${work}/manifest.json ${files} ${sounds}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bundles
        COMMENT "Packing the bundle ${name}" VERBATIM)
    add_custom_target(${name}_bundle DEPENDS ${bundle})
    add_dependencies(ostrel_${name} ${name}_bundle)
endfunction()

# Adds a rule for each recipe that renders it into <folder>, and lists the WAV files in <result>.
function(_ostrel_synthesise result folder)
    set(sounds)
    foreach(recipe IN LISTS ARGN)
        get_filename_component(key ${recipe} NAME_WLE)
        add_custom_command(OUTPUT ${folder}/${key}.wav
            COMMAND ${NODE_PROGRAM} ${OSTREL_CONTENT_TOOLS}/synthesise.js ${recipe} ${folder}/${key}.wav
            DEPENDS ${recipe} ${OSTREL_CONTENT_TOOLS}/synthesise.js ${OSTREL_CONTENT_TOOLS}/instruments.js
            COMMENT "Synthesising ${key}" VERBATIM)
        list(APPEND sounds ${folder}/${key}.wav)
    endforeach()
    set(${result} ${sounds} PARENT_SCOPE)
endfunction()

# The first group of <pattern> in each path that matches it, quoted and joined by commas.
function(_ostrel_json_names result pattern)
    set(names ${ARGN})
    list(FILTER names INCLUDE REGEX "${pattern}")
    list(TRANSFORM names REPLACE "^.*${pattern}" "\"\\1\"")
    list(JOIN names ", " names)
    set(${result} "${names}" PARENT_SCOPE)
endfunction()
