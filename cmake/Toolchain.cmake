# Compiler settings that every target shares, and the one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# Told of C++20, moc 6.4 trips over the standard library's concepts.
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
# Modules are shared libraries, so a change to one file relinks one module and nothing above it.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Keep ccache's check that no header changed while it compiled: without it, a header saved during a build is
    # stored beside the object made from its old text, and every build that shares the cache gets that object.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-fPIC -fno-semantic-interposition -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS OSTREL_PRODUCTION=$<BOOL:${OSTREL_PRODUCTION}>)
# A module that only holds templates is never called, yet must be loaded.
add_link_options(LINKER:--no-as-needed LINKER:--no-undefined)

if(OSTREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(ostrel_pch OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(ostrel_pch PRIVATE Qt6::Quick)
target_precompile_headers(ostrel_pch PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <stdexcept> <unordered_map> <variant> <vector>
    <QColor> <QDateTime> <QHash> <QImage> <QList> <QMap> <QPointer> <QQmlEngine> <QQuickItem> <QQuickWindow>
    <QRegularExpression> <QSet> <QString> <QUrl> <QVariant> <QtQml/qqml.h>)
