# Installs both programs like any Linux desktop program, and packs them as a Debian package.
include(GNUInstallDirs)

install(TARGETS Quorvel QuorvelAuswertung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvel.desktop
              ${PROJECT_SOURCE_DIR}/resources/quorvel-auswertung.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvel.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvel-auswertung.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
# The course overview, and the software-centre entry for all three programs.
install(TARGETS QuorvelKurs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvel-kurs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/quorvel-kurs.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/invalid.quorvel.Quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "Quorvel Lernmedien")
set(CPACK_PACKAGE_CONTACT "Quorvel Lernmedien <info@quorvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Selbsttest zum Projektmanagement mit Auswertung")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel stellt 87 Fragen in sechs Kapiteln zum Projektmanagement; QuorvelAuswertung wertet die gespeicherten Antworten aus.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The runtime libraries the programs link against, as Debian names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6charts6 (>= 6.4), qt6-qpa-plugins, libjpeg62-turbo, fonts-liberation2")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6concurrent6 (>= 6.4)") # the course overview reads off the window's thread
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
include(CPack)
