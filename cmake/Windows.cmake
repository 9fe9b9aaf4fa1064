# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows program carries that the Linux one finds on the system: its faces, compiled in
# as resources from Debian's font packages, its icon and its version information. Included by the
# top-level CMakeLists.txt when building for Windows (cmake/mingw-w64-x86_64.cmake).

enable_language(RC)

# Regular and bold of each chosen face (text/faces.h), as Debian 12's packages install them.
set(TERVALIS_FACE_FILES
    /usr/share/fonts/truetype/freefont/FreeSans.ttf
    /usr/share/fonts/truetype/freefont/FreeSansBold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf)
# Their licences, shipped beside the program.
set(TERVALIS_FACE_LICENCES
    fonts-freefont-ttf /usr/share/doc/fonts-freefont-ttf/copyright
    fonts-dejavu-core /usr/share/doc/fonts-dejavu-core/copyright
    fonts-liberation2 /usr/share/doc/fonts-liberation2/copyright)

set(_faces_dir ${CMAKE_BINARY_DIR}/faces)
set(_faces)
foreach(file IN LISTS TERVALIS_FACE_FILES)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: scripts/windows.sh installs the font packages.")
    endif()
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${_faces_dir}/${name} COPYONLY)
    list(APPEND _faces ${_faces_dir}/${name})
endforeach()
set(_licences ${CMAKE_BINARY_DIR}/licences)
set(TERVALIS_LICENCE_FILES)
while(TERVALIS_FACE_LICENCES)
    list(POP_FRONT TERVALIS_FACE_LICENCES package file)
    configure_file(${file} ${_licences}/${package}.txt COPYONLY)
    list(APPEND TERVALIS_LICENCE_FILES ${_licences}/${package}.txt)
endwhile()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${_licences}/Tervalis-GPL-3.0.txt COPYONLY)
list(APPEND TERVALIS_LICENCE_FILES ${_licences}/Tervalis-GPL-3.0.txt)

target_sources(tervalis_platform PRIVATE platform/bundledfaces.h platform/bundledfaces.cpp)
qt_add_resources(tervalis_platform "tervalis_faces" PREFIX "/faces" BASE ${_faces_dir}
    FILES ${_faces})

# Qt's own texts in French (dialogs, message boxes' buttons): the Qt built for Windows carries no
# translations, so Debian 12's qt6-translations-l10n 6.4.2 gives them, for the same Qt. Compiled in,
# as the faces are, rather than shipped beside the program: the game reads no file but its help,
# every way of installing it carries the same single program, and the browser build has no folder
# to read them from (platform/qttranslation.cpp loads them from the resources first).
set(TERVALIS_QT_TRANSLATION /usr/share/qt6/translations/qtbase_fr.qm)
if(NOT EXISTS ${TERVALIS_QT_TRANSLATION})
    message(FATAL_ERROR "${TERVALIS_QT_TRANSLATION} is missing: scripts/install-deps.sh installs "
        "qt6-translations-l10n.")
endif()
set(_translations_dir ${CMAKE_BINARY_DIR}/translations)
configure_file(${TERVALIS_QT_TRANSLATION} ${_translations_dir}/qtbase_fr.qm COPYONLY)
qt_add_resources(tervalis_platform "tervalis_qt_translation" PREFIX "/translations"
    BASE ${_translations_dir} FILES ${_translations_dir}/qtbase_fr.qm)
configure_file(/usr/share/doc/qt6-translations-l10n/copyright
    ${_licences}/qt6-translations-l10n.txt COPYONLY)
list(APPEND TERVALIS_LICENCE_FILES ${_licences}/qt6-translations-l10n.txt)

# The program's icon and its properties (product, description, version, copyright).
set(TERVALIS_ICON ${PROJECT_SOURCE_DIR}/assets/icons/tervalis.ico)
set(TERVALIS_YEAR 2026)
# A resource script's string doubles its quotes.
string(REPLACE "\"" "\"\"" TERVALIS_AUTHOR_CREDIT_RC "${TERVALIS_AUTHOR_CREDIT}")
set(TERVALIS_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
set(TERVALIS_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(TERVALIS_MANIFEST ${CMAKE_BINARY_DIR}/Tervalis.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tervalis.exe.manifest.in ${TERVALIS_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tervalis.rc.in ${CMAKE_BINARY_DIR}/tervalis.rc @ONLY)
target_sources(tervalis PRIVATE ${CMAKE_BINARY_DIR}/tervalis.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/tervalis.rc APPEND PROPERTY OBJECT_DEPENDS ${TERVALIS_ICON}
    ${TERVALIS_MANIFEST})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")
# The compiler's warnings are for the C++ sources, not for the resource compiler.
get_target_property(_options tervalis COMPILE_OPTIONS)
if(_options)
    set_target_properties(tervalis PROPERTIES COMPILE_OPTIONS "$<$<COMPILE_LANGUAGE:CXX>:${_options}>")
endif()

# A windowed program, named as Windows users see it.
set_target_properties(tervalis PROPERTIES OUTPUT_NAME Tervalis WIN32_EXECUTABLE ON)
