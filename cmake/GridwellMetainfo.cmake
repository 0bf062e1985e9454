# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template:
#   gridwell_write_metainfo(<template> <output> <version> <homepage> <screenshots url>)
# An empty homepage leaves out the homepage line, an empty screenshots URL the
# screenshots; the file validates either way. The screenshots are named as
# files under that URL, the ones the build's appstream_screenshots target
# makes (GRIDWELL_APPSTREAM_SCREENSHOTS: file name, then caption), so a
# packager puts that folder's files up there.
#
# Also a script, for tests that check both forms:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -DHOMEPAGE=... -DSCREENSHOTS_URL=...
#         -P GridwellMetainfo.cmake

set(GRIDWELL_RELEASE_DATE 2026-12-16)
set(GRIDWELL_APPSTREAM_SCREENSHOTS
    "finished.png" "The end of a game: every row and column scored, and both totals"
    "midgame.png" "A game in progress: the grid, the deck and the card in hand")

function(gridwell_write_metainfo template output version homepage screenshotsUrl)
    set(PROJECT_VERSION ${version})
    set(GRIDWELL_METAINFO_HOMEPAGE "")
    if(NOT homepage STREQUAL "")
        set(GRIDWELL_METAINFO_HOMEPAGE "  <url type=\"homepage\">${homepage}</url>\n")
    endif()
    set(GRIDWELL_METAINFO_SCREENSHOTS "")
    if(NOT screenshotsUrl STREQUAL "")
        set(shots "  <screenshots>\n")
        set(kind " type=\"default\"")
        set(pairs ${GRIDWELL_APPSTREAM_SCREENSHOTS})
        while(pairs)
            list(POP_FRONT pairs file caption)
            string(APPEND shots "    <screenshot${kind}>\n"
                                "      <caption>${caption}</caption>\n"
                                "      <image>${screenshotsUrl}${file}</image>\n"
                                "    </screenshot>\n")
            set(kind "")
        endwhile()
        string(APPEND shots "  </screenshots>\n")
        set(GRIDWELL_METAINFO_SCREENSHOTS "${shots}")
    endif()
    configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    gridwell_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${VERSION}" "${HOMEPAGE}"
                            "${SCREENSHOTS_URL}")
endif()
