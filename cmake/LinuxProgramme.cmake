# tardex_linux_programme(Ziel): the command-line converter and the generator
# of course exports, built for this machine in ${CMAKE_BINARY_DIR}/linux by
# the target Ziel, for the tests of a cross build (Windows, the browser),
# whose files must equal the Linux program's:
# ${CMAKE_BINARY_DIR}/linux/tardex-wandler-cli and
# ${CMAKE_BINARY_DIR}/linux/bench/erzeuge-kursexport.
include(ExternalProject)

function(tardex_linux_programme Ziel)
  if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(Bau $(MAKE) tardex-wandler-cli erzeuge-kursexport)
  else()
    set(Bau ${CMAKE_COMMAND} --build <BINARY_DIR> --target tardex-wandler-cli erzeuge-kursexport)
  endif()
  ExternalProject_Add(${Ziel}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/linux
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTARDEX_GUI=OFF -DTARDEX_TESTS=OFF
    BUILD_COMMAND ${Bau}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
endfunction()
