# The AppStream screenshots, made by the window picture tool of the test
# build (tests/ui/quadix_screenshots):
#   cmake --build <test build> --target appstream_screenshots
# writes <build>/screenshots/ with the files the metainfo names
# (GRIDWELL_APPSTREAM_SCREENSHOTS), for a packager to put up in the folder
# screenshots/ of GRIDWELL_HOMEPAGE_URL, where the metainfo says they are.
# Under xvfb-run when it is there, for the fonts and frames of a real X
# server; else on the offscreen platform, which draws the same client area.
if(NOT TARGET quadix_screenshots)
    return()
endif()
include(GridwellMetainfo)
set(gridwell_shots_dir ${CMAKE_BINARY_DIR}/screenshots)
find_program(GRIDWELL_XVFB_RUN xvfb-run)
if(GRIDWELL_XVFB_RUN)
    set(gridwell_shots_display ${GRIDWELL_XVFB_RUN} -a)
else()
    set(gridwell_shots_display ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen)
endif()
set(gridwell_shots_outputs "")
set(pairs ${GRIDWELL_APPSTREAM_SCREENSHOTS})
while(pairs)
    list(POP_FRONT pairs file caption)
    list(APPEND gridwell_shots_outputs ${gridwell_shots_dir}/${file})
endwhile()
# The tool plays real games: a home of its own keeps the player's settings,
# scores and saved game out of it, and the sanitizers' leak report of Qt's
# exit out of the result.
add_custom_command(
    OUTPUT ${gridwell_shots_outputs}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${gridwell_shots_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gridwell_shots_dir}/raw ${gridwell_shots_dir}/home
    COMMAND ${CMAKE_COMMAND} -E env HOME=${gridwell_shots_dir}/home
            XDG_CONFIG_HOME=${gridwell_shots_dir}/home/.config
            XDG_DATA_HOME=${gridwell_shots_dir}/home/.local/share ASAN_OPTIONS=detect_leaks=0
            ${gridwell_shots_display} $<TARGET_FILE:quadix_screenshots> ${gridwell_shots_dir}/raw
    COMMAND ${CMAKE_COMMAND} -E copy ${gridwell_shots_dir}/raw/quadix-finished.png
            ${gridwell_shots_dir}/finished.png
    COMMAND ${CMAKE_COMMAND} -E copy ${gridwell_shots_dir}/raw/quadix-midgame.png
            ${gridwell_shots_dir}/midgame.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${gridwell_shots_dir}/raw ${gridwell_shots_dir}/home
    DEPENDS quadix_screenshots
    COMMENT "Taking the AppStream screenshots"
    VERBATIM)
add_custom_target(appstream_screenshots DEPENDS ${gridwell_shots_outputs})
