# A release is the same to the byte wherever and whenever it is built
# (scripts/release.sh, docs/release.md).  What would differ:
# - the source and build folders, which compilers write into debug
#   information and __FILE__: written as "." and "build" instead;
# - the time a Windows program was linked, which MinGW's linker writes into
#   its header: left out.
# Dates the build writes itself (the manual pages, the Debian changelog) come
# from SOURCE_DATE_EPOCH, the time of the last commit.
option(TARDEX_REPRODUZIERBAR "Write no build folder and no link time into the programs" OFF)
if(TARDEX_REPRODUZIERBAR)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
  endif()
endif()

# TARDEX_ZEITPUNKT: the moment the build dates what it writes, in seconds
# since 1970: SOURCE_DATE_EPOCH when set, else the time of the commit that is
# built, else (outside a git checkout) now.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(TARDEX_ZEITPUNKT $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE TARDEX_ZEITPUNKT OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE Status ERROR_QUIET)
  if(NOT Status EQUAL 0 OR TARDEX_ZEITPUNKT STREQUAL "")
    string(TIMESTAMP TARDEX_ZEITPUNKT "%s" UTC)
  endif()
endif()

# tardex_datum(Ergebnis Format): TARDEX_ZEITPUNKT in UTC, written as
# string(TIMESTAMP) writes it.
function(tardex_datum Ergebnis Format)
  set(Vorher "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${TARDEX_ZEITPUNKT})
  string(TIMESTAMP Datum "${Format}" UTC)
  if(Vorher STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${Vorher}")
  endif()
  set(${Ergebnis} "${Datum}" PARENT_SCOPE)
endfunction()
