# SPDX-FileCopyrightText: 2026 L'équipe Tervalis
# SPDX-License-Identifier: GPL-3.0-or-later

# The chosen faces compiled into the program as resources, for the platforms that have none of
# them (Windows, the browser), with their licences for beside the program; platform/bundledfaces
# adds them at start-up, and TERVALIS_BUNDLED_FACES tells the code that they are there.

# Regular and bold of each chosen face (text/faces.h), as Debian's packages install them:
# Liberation Serif 2 is its own package up to Debian 12, part of fonts-liberation from Debian 13 on.
if(EXISTS /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf)
    set(_liberation_dir /usr/share/fonts/truetype/liberation2)
    set(_liberation_package fonts-liberation2)
else()
    set(_liberation_dir /usr/share/fonts/truetype/liberation)
    set(_liberation_package fonts-liberation)
endif()
set(TERVALIS_FACE_FILES
    /usr/share/fonts/truetype/freefont/FreeSans.ttf
    /usr/share/fonts/truetype/freefont/FreeSansBold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    ${_liberation_dir}/LiberationSerif-Regular.ttf
    ${_liberation_dir}/LiberationSerif-Bold.ttf)
# Their licences, shipped beside the program.
set(TERVALIS_FACE_LICENCES
    fonts-freefont-ttf /usr/share/doc/fonts-freefont-ttf/copyright
    fonts-dejavu-core /usr/share/doc/fonts-dejavu-core/copyright
    ${_liberation_package} /usr/share/doc/${_liberation_package}/copyright)

set(_faces_dir ${CMAKE_BINARY_DIR}/faces)
set(_faces)
foreach(file IN LISTS TERVALIS_FACE_FILES)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: scripts/install-deps.sh installs the font packages.")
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
target_compile_definitions(tervalis_platform PUBLIC TERVALIS_BUNDLED_FACES)
qt_add_resources(tervalis_platform "tervalis_faces" PREFIX "/faces" BASE ${_faces_dir}
    FILES ${_faces})

