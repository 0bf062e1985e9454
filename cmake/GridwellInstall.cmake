# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Gridwell as a desktop program:
#   <prefix>/lib/gridwell/      the program and everything it loads or reads beside it,
#                               and the file that marks the folder as installed
#   <prefix>/bin/gridwell       the launcher on the PATH (GRIDWELL_INSTALL_BIN_DIR;
#                               the Debian package puts it in games/)
#   <prefix>/share/applications/org.gridwell.Gridwell.desktop
#   <prefix>/share/metainfo/org.gridwell.Gridwell.metainfo.xml
#   <prefix>/share/icons/hicolor/NxN/apps/org.gridwell.Gridwell.png, scalable/.../.svg
#   <prefix>/share/man/man6/gridwell.6.gz
#   <prefix>/share/doc/gridwell/copyright
# The Debian package (packaging/debian) installs the same, through these rules.
# The program folder stays whole because the game addresses every file it
# ships as its own folder plus the file's name.
set(GRIDWELL_APP_ID org.gridwell.Gridwell)
set(GRIDWELL_INSTALL_PROGRAM_DIR lib/gridwell CACHE STRING
    "Where under the prefix the program folder is installed")
set(GRIDWELL_INSTALL_BIN_DIR bin CACHE STRING "Where under the prefix the launcher goes")
set(gridwell_desktop_dir ${CMAKE_SOURCE_DIR}/assets/desktop)

# The program and the libraries that ship beside it.
set(gridwell_program_targets quadix deckpix gridwell_tallyx gridwell_gdi)
# They find each other through $ORIGIN alone, in the build folder exactly as
# installed. CMake's own build rpath would also name the build's absolute
# folders and, so that installing can rewrite it in place, end in an empty
# entry, which the loader reads as the current folder.
set_target_properties(${gridwell_program_targets} PROPERTIES
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN")
install(TARGETS ${gridwell_program_targets}
        RUNTIME DESTINATION ${GRIDWELL_INSTALL_PROGRAM_DIR}
        LIBRARY DESTINATION ${GRIDWELL_INSTALL_PROGRAM_DIR})
# The generated pictures, the sounds and the help file; never what a run
# leaves behind there (the high-score table).
install(DIRECTORY ${GRIDWELL_BIN_DIR}/
        DESTINATION ${GRIDWELL_INSTALL_PROGRAM_DIR}
        FILES_MATCHING PATTERN "*.png" PATTERN "*.wav" PATTERN "quadix.hlp")
# The installed folder belongs to the system, even to a player who may write
# it (root): this file sends the high-score table to the player's data
# folder, as every other file of the player's goes. The build folder has no
# such file and keeps the table beside the program.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/install/${GRIDWELL_INSTALLED_MARKER}
     CONTENT "This program folder was installed: Gridwell keeps each player's files,
the high-score table too, in that player's own data folder.
")
install(FILES ${CMAKE_BINARY_DIR}/install/${GRIDWELL_INSTALLED_MARKER}
        DESTINATION ${GRIDWELL_INSTALL_PROGRAM_DIR})

# The launcher finds the program folder relative to itself, so the whole
# prefix can move.
file(RELATIVE_PATH GRIDWELL_BIN_TO_PROGRAM /${GRIDWELL_INSTALL_BIN_DIR}
     /${GRIDWELL_INSTALL_PROGRAM_DIR})
configure_file(${gridwell_desktop_dir}/gridwell.in ${CMAKE_BINARY_DIR}/install/gridwell @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/gridwell DESTINATION ${GRIDWELL_INSTALL_BIN_DIR})

# The web address (GRIDWELL_HOMEPAGE_URL, set beside the About box); the
# AppStream screenshots are put up in its folder screenshots/. Without an
# address the metainfo names neither.
set(gridwell_screenshots_url "")
if(NOT GRIDWELL_HOMEPAGE_URL STREQUAL "")
    string(REGEX REPLACE "/+$" "" gridwell_screenshots_url "${GRIDWELL_HOMEPAGE_URL}")
    string(APPEND gridwell_screenshots_url "/screenshots/")
endif()
include(GridwellMetainfo)
set(GRIDWELL_METAINFO ${CMAKE_BINARY_DIR}/install/${GRIDWELL_APP_ID}.metainfo.xml)
gridwell_write_metainfo(${gridwell_desktop_dir}/${GRIDWELL_APP_ID}.metainfo.xml.in
                        ${GRIDWELL_METAINFO} ${PROJECT_VERSION} "${GRIDWELL_HOMEPAGE_URL}"
                        "${gridwell_screenshots_url}")

install(FILES ${gridwell_desktop_dir}/${GRIDWELL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${GRIDWELL_METAINFO} DESTINATION share/metainfo)
foreach(size ${GRIDWELL_ICON_SIZES})
    install(FILES ${GRIDWELL_BIN_DIR}/icon${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${GRIDWELL_APP_ID}.png)
endforeach()
install(FILES ${GRIDWELL_BIN_DIR}/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${GRIDWELL_APP_ID}.svg)

# The manual page compressed as Debian wants it: the best compression, no
# name or time in the header, so builds repeat.
set(gridwell_manual_page ${CMAKE_SOURCE_DIR}/assets/doc/gridwell.6)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/install/gridwell.6.gz
                   COMMAND gzip -9nc ${gridwell_manual_page} > ${CMAKE_BINARY_DIR}/install/gridwell.6.gz
                   DEPENDS ${gridwell_manual_page}
                   VERBATIM)
add_custom_target(gridwell_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/install/gridwell.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/install/gridwell.6.gz DESTINATION share/man/man6)
# The one copyright file, which the Debian package ships as well.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION share/doc/gridwell)
