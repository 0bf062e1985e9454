# Installing Gridwell as a desktop program:
#   <prefix>/lib/gridwell/      the program and everything it loads or reads beside it
#   <prefix>/bin/gridwell       the launcher on the PATH
#   <prefix>/share/applications/org.gridwell.Gridwell.desktop
#   <prefix>/share/metainfo/org.gridwell.Gridwell.metainfo.xml
#   <prefix>/share/icons/hicolor/NxN/apps/org.gridwell.Gridwell.png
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

# The launcher finds the program folder relative to itself, so the whole
# prefix can move.
file(RELATIVE_PATH GRIDWELL_BIN_TO_PROGRAM /${GRIDWELL_INSTALL_BIN_DIR}
     /${GRIDWELL_INSTALL_PROGRAM_DIR})
configure_file(${gridwell_desktop_dir}/gridwell.in ${CMAKE_BINARY_DIR}/install/gridwell @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/install/gridwell DESTINATION ${GRIDWELL_INSTALL_BIN_DIR})

install(FILES ${gridwell_desktop_dir}/${GRIDWELL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${gridwell_desktop_dir}/${GRIDWELL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 64 128 256)
    install(FILES ${GRIDWELL_BIN_DIR}/icon${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${GRIDWELL_APP_ID}.png)
endforeach()
