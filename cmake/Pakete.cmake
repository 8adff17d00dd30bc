# The packages that cpack makes: on Windows a zip to unpack and run, on
# Linux a Debian package.
set(CPACK_PACKAGE_NAME tardex-wandler)
set(CPACK_PACKAGE_VENDOR "Tardex-Wandler")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wandelt Kursexporte in Tardex-Importdateien um")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/build-.*/;/\\\\.git/")
include(cmake/Hinweise.cmake)

# The page for the browser, built by the web preset, which both packages
# carry beside the programs when it is named here (scripts/release.sh does):
# for a computer that will not start the programs, and for passing on.
set(TARDEX_SEITE_DATEI "" CACHE FILEPATH "A built page (tardex-wandler.html) for the packages to carry")

if(WIN32)
  # tardex-wandler-<version>-win64.zip: one folder with the programs, the
  # examples and the read-me.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  install(FILES examples/Kurse.TXT examples/Kurse.MPL DESTINATION examples)
  install(FILES packaging/LIESMICH.txt DESTINATION .)
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
  if(TARDEX_SEITE_DATEI)
    install(FILES ${TARDEX_SEITE_DATEI} DESTINATION .)
  endif()
  # The notices of what is linked into the programs (the linker's map,
  # -Wl,-Map, lists the members): MinGW-w64's start-up code and C runtime
  # (libmingw32, libmingwex with gdtoa for printf) and winpthreads, and
  # GCC's libstdc++ and libgcc under the GCC Runtime Library Exception.
  set(Drittanbieter ${CMAKE_CURRENT_BINARY_DIR}/DRITTANBIETER.txt)
  set(MingwCopyright /usr/share/doc/mingw-w64-common/copyright)
  set(GccCopyright /usr/share/doc/gcc-mingw-w64-base/copyright)
  add_custom_command(OUTPUT ${Drittanbieter}
    COMMAND python3 ${TARDEX_HINWEISE_SKRIPT} ${Drittanbieter}
      "titel=MinGW-w64: C-Laufzeit und winpthreads"
      "absaetze=${MingwCopyright}=*,mingw-w64-crt/crt/*,mingw-w64-crt/gdtoa/*,mingw-w64-libraries/winpthreads/*,mingw-w64-libraries/winpthreads/include/pthread.h,mingw-w64-libraries/winpthreads/src/clock.c"
      "titel=GCC: libstdc++ und libgcc"
      "zeilen=${GccCopyright}=GCC is Copyright=The libbacktrace library"
      "zeilen=${GccCopyright}=GCC RUNTIME LIBRARY EXCEPTION=libquadmath/"
    DEPENDS ${TARDEX_HINWEISE_SKRIPT} ${MingwCopyright} ${GccCopyright}
    COMMENT "Collecting the notices of the Windows programs' runtime")
  add_custom_target(tardex_drittanbieter ALL DEPENDS ${Drittanbieter})
  install(FILES ${Drittanbieter} DESTINATION .)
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
  # The page, in the menu as "Tardex-Wandler im Browser", opens in the
  # browser Debian's sensible-browser picks: the user's $BROWSER, else the
  # system's x-www-browser.
  if(TARDEX_SEITE_DATEI)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS sensible-utils)
  endif()
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # What Debian asks of every package: its copyright and its changes.
  set(Doku ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  if(TARDEX_SEITE_DATEI)
    # The page holds code that emscripten compiled into it: the copyright
    # file names it beside the project's own.
    set(Seite ${CMAKE_INSTALL_DATADIR}/${CPACK_PACKAGE_NAME}/tardex-wandler.html)
    install(FILES ${TARDEX_SEITE_DATEI} DESTINATION ${CMAKE_INSTALL_DATADIR}/${CPACK_PACKAGE_NAME})
    install(FILES packaging/tardex-wandler-seite.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES packaging/tardex-wandler.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${CPACK_PACKAGE_NAME})
    set(Copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
    add_custom_command(OUTPUT ${Copyright}
      COMMAND python3 ${TARDEX_HINWEISE_SKRIPT} --debian ${Copyright} ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${TARDEX_EMSCRIPTEN_COPYRIGHT} usr/${Seite} ${TARDEX_EMSCRIPTEN_TEILE}
      DEPENDS ${TARDEX_HINWEISE_SKRIPT} ${PROJECT_SOURCE_DIR}/packaging/copyright ${TARDEX_EMSCRIPTEN_COPYRIGHT}
      COMMENT "Writing the package's copyright file")
    add_custom_target(tardex_copyright ALL DEPENDS ${Copyright})
    install(FILES ${Copyright} DESTINATION ${Doku})
  else()
    install(FILES packaging/copyright DESTINATION ${Doku})
  endif()
  # The example pair, named by the manual pages.
  install(FILES examples/Kurse.TXT examples/Kurse.MPL DESTINATION ${Doku}/examples)
  # The changelog's entry is dated by the commit that was built
  # (TARDEX_ZEITPUNKT, cmake/Reproduzierbar.cmake).
  tardex_datum(TARDEX_DATUM "%a, %d %b %Y %H:%M:%S +0000")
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
