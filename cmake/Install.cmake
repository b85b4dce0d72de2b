# Installs the programs like any Linux desktop program, and packs them as one Debian package.
include(GNUInstallDirs)

set(QUORVEL_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(QUORVEL_PACKAGE quorvel)
set(QUORVEL_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${QUORVEL_PACKAGE})
find_program(GZIP_EXECUTABLE gzip REQUIRED)

# Compresses a file into the build tree the way Debian wants it: best compression, and no
# name or time stamp, so that the package's bytes do not depend on when it was built.
function(quorvel_gzip source output)
    string(REGEX REPLACE "\\.gz$" "" uncompressed ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${uncompressed}
        COMMAND ${GZIP_EXECUTABLE} -9nf ${uncompressed}
        DEPENDS ${source}
        VERBATIM)
endfunction()

# Installs one program with its desktop entry, icon and German manual page, and adds its
# paragraph to the package description. A program this build does not define is left out.
function(quorvel_install_program target resourceName description)
    if(NOT TARGET ${target})
        return()
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${QUORVEL_RESOURCES}/${resourceName}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QUORVEL_RESOURCES}/${resourceName}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

    # The manual page is German like the program. It lives under de/, and the untranslated
    # place links to it, so that "man" finds it whatever language the user's session has.
    set(manDir ${CMAKE_CURRENT_BINARY_DIR}/man)
    configure_file(${QUORVEL_RESOURCES}/man/${target}.1.in ${manDir}/${target}.1 @ONLY)
    quorvel_gzip(${manDir}/${target}.1 ${manDir}/de/man1/${target}.1.gz)
    add_custom_target(${target}_manual_page ALL DEPENDS ${manDir}/de/man1/${target}.1.gz)
    install(FILES ${manDir}/de/man1/${target}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
    file(MAKE_DIRECTORY ${manDir}/man1)
    file(CREATE_LINK ../de/man1/${target}.1.gz ${manDir}/man1/${target}.1.gz SYMBOLIC)
    install(FILES ${manDir}/man1/${target}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    set_property(GLOBAL APPEND_STRING PROPERTY QUORVEL_PACKAGE_DESCRIPTION "\n${description}")
endfunction()

# Package descriptions are wrapped by hand: Debian shows every line as it stands.
quorvel_install_program(Quorvel quorvel
    "Quorvel stellt 87 Multiple-Choice-Fragen zum Projektmanagement in sechs
Kapiteln und speichert die Antworten in einer Antwortdatei.")
quorvel_install_program(QuorvelAuswertung quorvel-auswertung
    "QuorvelAuswertung bewertet eine solche Datei, zeigt das Ergebnis je Kapitel
als Balkendiagramm und schreibt auf Wunsch ein Bild des Ergebnisfensters und
einen Bericht mit allen falsch beantworteten Fragen.")
quorvel_install_program(QuorvelKurs quorvel-kurs
    "QuorvelKurs fasst die Antwortdateien eines ganzen Kurses in einer Übersicht
zusammen und gibt sie als Tabelle und als Bericht aus.")

# The software-centre entry that describes all three programs.
install(FILES ${QUORVEL_RESOURCES}/invalid.quorvel.Quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's documentation of the package: copyright and change history.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
quorvel_gzip(${QUORVEL_RESOURCES}/debian/changelog ${changelog})
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${QUORVEL_RESOURCES}/debian/copyright ${changelog} DESTINATION ${QUORVEL_PACKAGE_DOCDIR})
install(FILES ${QUORVEL_RESOURCES}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${QUORVEL_PACKAGE})

set(CPACK_PACKAGE_NAME ${QUORVEL_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Quorvel Lernmedien")
set(CPACK_PACKAGE_CONTACT "Quorvel Lernmedien <info@quorvel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Selbsttest zum Projektmanagement mit Auswertung")
get_property(description GLOBAL PROPERTY QUORVEL_PACKAGE_DESCRIPTION)
string(STRIP "${description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Installed programs carry no debug symbols; the build tree keeps them.
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps derives the library dependencies from the programs themselves. Only what no
# program links is named by hand: the fonts the windows ask for. The X11 platform plugin
# comes with libqt6gui6, which every program links; Wayland's is recommended, because
# without it Qt falls back to X11 through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
