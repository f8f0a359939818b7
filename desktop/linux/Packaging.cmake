# The Debian package (`cpack -G DEB`) and the source tarball
# (`cpack --config CPackSourceConfig.cmake`), both from the install rules. Included by the
# top-level CMakeLists.txt after every part of the tree has added its rules.

set(CPACK_PACKAGE_NAME crustwick)
set(CPACK_PACKAGE_VENDOR "Tolvane")
set(CPACK_PACKAGE_CONTACT "${CRUSTWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pizza factory touch game for children")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Values written into the CPack configuration as they are (regular expressions below).
set(CPACK_VERBATIM_VARIABLES ON)

# The version is the project's; a native package, since it is made from its own source.
# The package installs under the configured prefix (the package preset's /usr), which the
# menu entry and the manual page name; CPackOptions.cmake applies it to the DEB only.
set(CPACK_CRUSTWICK_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CRUSTWICK_HOMEPAGE_URL}")
# The libraries' packages, worked out by dpkg-shlibdeps from what the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "In a small pizza factory the child mixes dough, presses bases, adds sauce
and toppings, bakes and boxes four pizzas, then delivers them on a scooter,
washes the scooter and dresses the delivery girl. A hand points at what
comes next; nothing is timed and nothing can go wrong.
.
It plays with a touch screen or a mouse. There are no advertisements and no
purchases: on the desktop the game's ad bridge shows nothing.")

# The source tarball: what git tracks, without build trees, installed node modules or
# editor files.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "crustwick-${PROJECT_VERSION}")
# The patterns match absolute paths: anchor the top-level ones at the source tree.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_tree "${CMAKE_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_tree}/\\.git(/|$)" "^${source_tree}/build/" "^${source_tree}/out/"
    "/node_modules/" "\\.swp$" "~$")

include(CPack)
