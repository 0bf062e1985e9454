# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by `cpack -G DEB` in the build folder (make package):
# gridwell_<version>_<arch>.deb with the program folder in /usr/lib/gridwell,
# the launcher in /usr/games and the rest of what GridwellInstall.cmake
# installs. Its library dependencies come from dpkg-shlibdeps; only what the
# program opens at run time without linking it is named here.
set(CPACK_PACKAGE_NAME gridwell)
set(CPACK_PACKAGE_VENDOR "The Gridwell developers")
set(CPACK_PACKAGE_CONTACT "The Gridwell developers <gridwell@gridwell.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solitaire cribbage on a four-by-four grid")
set(CPACK_PACKAGE_DESCRIPTION
    "You are shown one card at a time and place it on an empty square of a
four-by-four grid. When the grid is full the next card is turned as the
starter, and every row and column is scored as a cribbage hand of its four
cards and the starter. A computer opponent plays the same deal at one of four
strengths, and a game number fixes the deal, so a game can be replayed or
shared.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Everything make install writes but its launcher in bin/, and the Debian
# component: the launcher in games/ and the package's changelog.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};Gridwell;Unspecified;/"
    "${CMAKE_BINARY_DIR};Gridwell;debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT GRIDWELL_HOMEPAGE_URL STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GRIDWELL_HOMEPAGE_URL}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries in the program folder are the program's own: dpkg-shlibdeps
# finds them there rather than in a package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# The typefaces the drawing layer maps the game's fonts to, which no binary
# links. (Qt's X11 platform plugin comes with libqt6gui6, the sound backends
# with libqt6multimedia6, both found from the binaries.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")

include(CPack)
