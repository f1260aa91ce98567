# ostrel_module(<name> [QML <uri>] [DEPENDS <target>...] [PRIVATE <target>...])
#
# Makes the library ostrel_<name> of everything below the calling folder, so no list of files is kept:
#   *.h, *.cpp   compiled; included by their path from src/
#   *.qml        templates and components of the QML module <uri>
#   art/         pictures, named from a template by their relative path
#   data/        files that C++ reads as ":/<path from src/>"
#   tests/       the program <name>_tests, with the folder's name as its CTest label
#   standins/    left out of production builds
#   tool/        left to the module's own CMakeLists.txt
#   plugin/      a library loaded at run time, left to the module's own CMakeLists.txt
function(ostrel_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML" "DEPENDS;PRIVATE")
    set(target ostrel_${name})
    set(root ${CMAKE_CURRENT_SOURCE_DIR})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} *)
    _ostrel_take(files tests "(^|/)tests/")
    _ostrel_take(files unused "(^|/)(tool|bundle|plugin)/|^main\\.cpp$")
    if(OSTREL_PRODUCTION)
        _ostrel_take(files unused "(^|/)standins/")
    endif()
    _ostrel_take(files art "(^|/)art/")
    _ostrel_take(files data "(^|/)data/")
    _ostrel_take(files templates "\\.qml$")
    _ostrel_take(files sources "\\.(h|cpp)$")

    if(OSTREL_STATIC_MODULES)
        # The loader then has ten fewer libraries to map, and no lookups between modules or inside one.
        add_library(${target} STATIC ${sources})
        # Nothing calls a module's QML registration, and a module may hold nothing else that is called. It is
        # void qml_register_types_<uri>(), as the linker names it.
        string(REPLACE "." "_" registration qml_register_types_${arg_QML})
        string(LENGTH ${registration} length)
        target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
    else()
        add_library(${target} SHARED ${sources})
        # Calls inside a module need no lookup when it loads.
        target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ON DEFINE_SYMBOL "")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM ostrel_pch)
    _ostrel_rescan_on_new_files(${target} ${sources})

    foreach(template IN LISTS templates)
        file(STRINGS ${template} singleton LIMIT_COUNT 1 REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cachegen NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" qmlFolder ${arg_QML})
    qt_add_qml_module(${target} URI ${arg_QML} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${qmlFolder}
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${cachegen} QML_FILES ${templates} RESOURCES ${art})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_LIBRARY_OUTPUT_DIRECTORY} QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    # QML registration includes headers by their bare names. Only that file gets the feature folders on its path,
    # so a new folder does not recompile the whole module.
    set(folders ${sources})
    list(TRANSFORM folders PREPEND ${root}/)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp PROPERTIES
        INCLUDE_DIRECTORIES "${folders}")

    if(data)
        file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR}/src ${root})
        qt_add_resources(${target} ${target}_data PREFIX /${prefix} FILES ${data})
    endif()

    list(FILTER tests INCLUDE REGEX "\\.(h|cpp)$")
    if(BUILD_TESTING AND tests)
        get_filename_component(label ${root} NAME)
        ostrel_tests(${name}_tests LABEL ${label} SOURCES ${tests} DEPENDS ${target} ${arg_PRIVATE})
    endif()
endfunction()

# ostrel_tests(<target> LABEL <label> SOURCES <file>... DEPENDS <target>...)
function(ostrel_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;DEPENDS")
    add_executable(${target} ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    if(OSTREL_STATIC_MODULES)
        # Where the media library is, for a program that links no library of ours to lead there.
        set_target_properties(${target} PROPERTIES BUILD_RPATH "\$ORIGIN/../../lib")
    endif()
    target_link_libraries(${target} PRIVATE ${arg_DEPENDS} ostrel_test_support)
    target_precompile_headers(${target} REUSE_FROM ostrel_test_pch)
    _ostrel_rescan_on_new_files(${target} ${arg_SOURCES})
    # A whole game played against the sandbox takes several minutes on a machine busy with the other tests; the
    # limit is there to end a hang.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 1200)
endfunction()

# AUTOMOC only watches the files that it saw on its last run, so it would miss a class in a new one. Without its
# time stamp it looks again.
function(_ostrel_rescan_on_new_files target)
    string(MD5 files "${ARGN}")
    if(NOT files STREQUAL "${${target}_FILES_SEEN}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_FILES_SEEN ${files} CACHE INTERNAL "")
    endif()
endfunction()

# Moves the entries of the list <from> that match <pattern> into the list <into>.
function(_ostrel_take from into pattern)
    set(taken ${${from}})
    set(left ${${from}})
    list(FILTER taken INCLUDE REGEX "${pattern}")
    list(FILTER left EXCLUDE REGEX "${pattern}")
    set(${into} ${taken} PARENT_SCOPE)
    set(${from} ${left} PARENT_SCOPE)
endfunction()

if(BUILD_TESTING)
    # The tests' header is the same one, and GoogleTest.
    get_target_property(headers ostrel_pch PRECOMPILE_HEADERS)
    add_library(ostrel_test_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_link_libraries(ostrel_test_pch PRIVATE Qt6::Quick GTest::gmock)
    target_precompile_headers(ostrel_test_pch PRIVATE ${headers} <gmock/gmock.h> <gtest/gtest.h>)
endif()
