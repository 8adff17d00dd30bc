# tardex_versionsressource(Ziel Beschreibung)
# Gives a Windows program the version resource that Explorer shows in its
# properties: the project's version, the product and company name and
# Beschreibung (UTF-8).
set(TARDEX_VERSIONSRESSOURCE_VORLAGE ${CMAKE_CURRENT_LIST_DIR}/Versionsressource.rc.in)
enable_language(RC)

function(tardex_versionsressource Ziel Beschreibung)
  # Four numbers, the missing ones 0.
  foreach(Teil MAJOR MINOR PATCH TWEAK)
    set(Zahl ${PROJECT_VERSION_${Teil}})
    if(Zahl STREQUAL "")
      set(Zahl 0)
    endif()
    list(APPEND Zahlen ${Zahl})
  endforeach()
  list(JOIN Zahlen "," TARDEX_RC_ZAHLEN)
  set(TARDEX_RC_VERSION ${PROJECT_VERSION})
  set(TARDEX_RC_NAME ${Ziel})
  set(TARDEX_RC_BESCHREIBUNG ${Beschreibung})
  set(Datei ${CMAKE_CURRENT_BINARY_DIR}/${Ziel}.rc)
  configure_file(${TARDEX_VERSIONSRESSOURCE_VORLAGE} ${Datei} @ONLY)
  target_sources(${Ziel} PRIVATE ${Datei})
endfunction()
