# The packages that cpack makes: on Windows a zip to unpack and run, on
# Linux a Debian package.
set(CPACK_PACKAGE_NAME tardex-wandler)
set(CPACK_PACKAGE_VENDOR "Tardex-Wandler")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wandelt Kursexporte in Tardex-Importdateien um")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/build-.*/;/\\\\.git/")

if(WIN32)
  # tardex-wandler-<version>-win64.zip: one folder with the programs, the
  # examples and the read-me.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  install(FILES examples/Kurse.TXT examples/Kurse.MPL DESTINATION examples)
  install(FILES packaging/LIESMICH.txt DESTINATION .)
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
else()
  # tardex-wandler_<version>_amd64.deb, installed below /usr.
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The project maintains the package.  Its address is under the reserved
  # .invalid domain, which never delivers, until the project has a real one.
  set(TARDEX_BETREUER "Tardex-Wandler <tardex-wandler@tardex-wandler.invalid>")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARDEX_BETREUER})
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # Below the summary line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tardex-Wandler wandelt den Kursexport einer Schule (*.TXT, auf dem
Macintosh geschrieben) in die Importdatei des Stundenplanprogramms Tardex
(*.MPL) um: ein kleines Fenster, das nach den beiden Dateien fragt, und
tardex-wandler-cli für die Befehlszeile.")
  # The libraries the programs link, found by dpkg-shlibdeps, the fonts the
  # window asks for (Liberation Sans has Arial's metrics) and Qt's German
  # texts for its file dialogs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # What Debian asks of every package: its copyright and its changes.
  set(Doku ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  install(FILES packaging/copyright DESTINATION ${Doku})
  # The example pair, named by the manual pages.
  install(FILES examples/Kurse.TXT examples/Kurse.MPL DESTINATION ${Doku}/examples)
  # The changelog's entry is dated by the commit that was built, read when
  # configuring; outside a git checkout, by SOURCE_DATE_EPOCH or the moment
  # of configuring.
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%cD
    OUTPUT_VARIABLE TARDEX_DATUM OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE Status ERROR_QUIET)
  if(NOT Status EQUAL 0 OR TARDEX_DATUM STREQUAL "")
    string(TIMESTAMP TARDEX_DATUM "%a, %d %b %Y %H:%M:%S +0000" UTC)
  endif()
  configure_file(packaging/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
  set(Changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  add_custom_command(OUTPUT ${Changelog}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${Changelog}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMENT "Compressing the Debian changelog")
  add_custom_target(tardex_changelog ALL DEPENDS ${Changelog})
  install(FILES ${Changelog} DESTINATION ${Doku})
endif()

include(CPack)
