# Included by CMakeLists.txt after the CPack settings. The Debian package's layout (ORBEN_DEBIAN_PACKAGE, the `deb` preset that
# scripts/package builds from), as Debian's policy asks and lintian checks:
# the manual page and the changelog compressed, the copyright file, and
# beside the README every file it links to. The program links the system's
# libraries, so that their updates reach it.
find_program(ORBEN_GZIP gzip REQUIRED)
if(NOT ORBEN_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "the Debian package needs dpkg-shlibdeps (dpkg-dev) to list the libraries it links")
endif()
set(ORBEN_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${ORBEN_DEBIAN_DIR})
# The manual pages are the ones configured with the project's version.
foreach(source ${CMAKE_BINARY_DIR}/man/orben.1 ${CMAKE_BINARY_DIR}/man/orben.en.1
               ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
  get_filename_component(name ${source} NAME)
  # -n: no name or time stamp inside, so the same input gives the same bytes.
  add_custom_command(
    OUTPUT ${ORBEN_DEBIAN_DIR}/${name}.gz
    COMMAND sh -c "'${ORBEN_GZIP}' -9nc '${source}' > '${ORBEN_DEBIAN_DIR}/${name}.gz'"
    DEPENDS ${source}
    VERBATIM)
  list(APPEND ORBEN_DEBIAN_COMPRESSED ${ORBEN_DEBIAN_DIR}/${name}.gz)
endforeach()
add_custom_target(orben_debian_files ALL DEPENDS ${ORBEN_DEBIAN_COMPRESSED})

# English is the untranslated page (man1), German its translation (de/man1).
install(FILES ${ORBEN_DEBIAN_DIR}/orben.en.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME orben.1.gz)
install(FILES ${ORBEN_DEBIAN_DIR}/orben.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
install(FILES ${ORBEN_DEBIAN_DIR}/changelog.gz packaging/debian/copyright README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.svg" PATTERN "*.md")
install(DIRECTORY data/cores DESTINATION ${CMAKE_INSTALL_DOCDIR}/data FILES_MATCHING PATTERN "*.csv" PATTERN "*.md")

# Below the summary, in lines that fit the 80 columns of a package listing.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ORBEN designs autotransformer and transmission-line UNUNs, counts toroid
turns for an inductance and converts reactance and inductance over the
amateur bands, in a German 80x25 text console worked by keyboard and mouse.
It knows 108 toroid cores from the makers' data and checks a winding on one
of them band by band: impedance, match, loss, flux, heat and a verdict.")
