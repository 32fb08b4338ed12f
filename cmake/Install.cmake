# `cmake --install build [--prefix P]`: the game as a Linux desktop application.
#   P/bin/vortella, P/share/vortella/{Gra,Sound}, the desktop entry, the icons, the AppStream
#   metadata and the manual page. The game finds its data from its own place: <bin>/../share/vortella.
include(GNUInstallDirs)

set(VORTELLA_APP_ID org.vortella.Vortella)
set(VORTELLA_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/vortella)

# The data folder as seen from the binary's folder, built into the game.
file(RELATIVE_PATH VORTELLA_DATA_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vortella)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/DataPaths.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VORTELLA_DATA_FROM_BIN="${VORTELLA_DATA_FROM_BIN}")

install(TARGETS vortella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VORTELLA_GAME_DIR}/Gra ${VORTELLA_GAME_DIR}/Sound DESTINATION ${VORTELLA_INSTALL_DATA})
install(FILES dist/vortella.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${VORTELLA_APP_ID}.desktop)
install(FILES dist/vortella.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME ${VORTELLA_APP_ID}.metainfo.xml)
install(FILES dist/vortella.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${VORTELLA_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
