# Read by cpack for each generator (CPACK_PROJECT_CONFIG_FILE): the Debian package goes
# under the prefix the build was configured for; the source tarball keeps its plain layout.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "${CPACK_CRUSTWICK_INSTALL_PREFIX}")
endif()
