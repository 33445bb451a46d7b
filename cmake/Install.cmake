# What `cmake --install` and the Debian package put in place: the two programs,
# their manual pages, the copyright file and the changelog, the command line's chart painter,
# the driver database for --drivers, the desktop entry, the AppStream metainfo and the icon
# in the hicolor theme.
# Paths follow GNUInstallDirs: under /usr/local by default, /usr in the package.

include(GNUInstallDirs)

# The desktop id: it names the desktop entry, the metainfo and the icon alike.
set(RESONARA_APP_ID example.resonara.Resonara)
set(RESONARA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/ui/desktop)

install(TARGETS resonara resonara-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart painter that resonara-cli loads for --png, found from the program's own folder.
install(TARGETS resonara_chart_png LIBRARY DESTINATION ${RESONARA_PAINTER_DIR})
# The drivers of the qspeakers database, for `resonara-cli --drivers`.
install(FILES ${PROJECT_SOURCE_DIR}/data/drivers.jsonl DESTINATION ${CMAKE_INSTALL_DATADIR}/resonara)
install(FILES ${RESONARA_DESKTOP_DIR}/${RESONARA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RESONARA_DESKTOP_DIR}/${RESONARA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
include(${CMAKE_CURRENT_LIST_DIR}/ProgramIcons.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)
