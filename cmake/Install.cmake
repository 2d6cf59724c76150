# What `cmake --install` puts under the prefix, and the Debian package `cpack -G DEB` makes of it.
# The built-in data is compiled into both programs: they need no data files and run from any folder.
include(GNUInstallDirs)

install(TARGETS lexorama lexorama-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
install(FILES "${packaging}/lexorama.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/lexorama-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME lexorama.xml)
install(FILES "${PROJECT_SOURCE_DIR}/resources/icon/lexorama.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES "${PROJECT_SOURCE_DIR}/resources/icon/lexorama-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME lexorama.png)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lexorama")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lexorama" RENAME copyright)

# The manual page of lexorama-cli is made from the README's "Command line" section.
set(man_page "${PROJECT_BINARY_DIR}/man/lexorama-cli.1")
add_custom_command(
  OUTPUT "${man_page}.gz"
  COMMAND "${CMAKE_COMMAND}" -DREADME=${PROJECT_SOURCE_DIR}/README.md -DTEMPLATE=${packaging}/lexorama-cli.1.in
          -DVERSION=${PROJECT_VERSION} -DOUT=${man_page} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
  COMMAND gzip -9nf "${man_page}"
  DEPENDS "${PROJECT_SOURCE_DIR}/README.md" "${packaging}/lexorama-cli.1.in" "${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake"
  COMMENT "Manual page of lexorama-cli"
  VERBATIM)
add_custom_target(man_page ALL DEPENDS "${man_page}.gz")
install(FILES "${man_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_PACKAGE_NAME lexorama)
set(CPACK_PACKAGE_VENDOR "Lexorama")
set(CPACK_PACKAGE_CONTACT "Lexorama developers <lexorama@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of PLS pronunciation lexicons for Russian speech voices")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexorama edits pronunciation lexicons in the W3C PLS format made for Russian text-to-speech\n"
    "voices: IPA transcription from built-in rules, word forms from a built-in dictionary,\n"
    "duplicate checks across dictionaries, import and export, speech through espeak-ng.\n"
    "The package holds the window (lexorama) and the command line (lexorama-cli).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# The libraries the programs link come from dpkg-shlibdeps; espeak-ng and PulseAudio, opened
# when speech is first needed, are named; Qt's own Russian texts are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libespeak-ng1, libpulse0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
