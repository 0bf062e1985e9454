# SPDX-License-Identifier: GPL-3.0-or-later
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
    set(gridwell_shots_display env QT_QPA_PLATFORM=offscreen)
endif()
set(gridwell_shots_outputs "")
set(pairs ${GRIDWELL_APPSTREAM_SCREENSHOTS})
while(pairs)
    list(POP_FRONT pairs file caption)
    list(APPEND gridwell_shots_outputs ${gridwell_shots_dir}/${file})
endwhile()
add_custom_command(
    OUTPUT ${gridwell_shots_outputs}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/take_screenshots.sh $<TARGET_FILE:quadix_screenshots>
            ${GRIDWELL_BIN_DIR} ${gridwell_shots_dir} ${gridwell_shots_display}
    DEPENDS quadix_screenshots ${CMAKE_SOURCE_DIR}/cmake/take_screenshots.sh
    COMMENT "Taking the AppStream screenshots"
    VERBATIM)
add_custom_target(appstream_screenshots DEPENDS ${gridwell_shots_outputs})
