# `cmake --install`: the binaries in bin/, the content (records, pictures, sounds) in
# share/grimhollow/, the desktop entry, the AppStream metainfo and the icon in the hicolor
# sizes, the licences in share/doc/grimhollow/. `cpack -G DEB` packs the same tree.
set(GRIMHOLLOW_APP_ID org.grimhollow.Grimhollow)
set(GRIMHOLLOW_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS grimhollow grimhollow-tools RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/grimhollow
        PATTERN .gitkeep EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GRIMHOLLOW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GRIMHOLLOW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${GRIMHOLLOW_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}/${GRIMHOLLOW_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${GRIMHOLLOW_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/LICENSE-ART
              ${CMAKE_SOURCE_DIR}/LICENSE-METADATA ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/grimhollow)

set(CPACK_PACKAGE_NAME grimhollow)
set(CPACK_PACKAGE_VENDOR "Grimhollow maintainers")
set(CPACK_PACKAGE_CONTACT "Grimhollow maintainers <maintainers@users.noreply.c-seed-54e21d9a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Role-playing game: a guild of heroes in turn-based battles")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a guild of heroes: recruit, level and evolve them, equip them with generated loot and "
    "send four of them into turn-based, positional battles. Crafting, enchanting, a merchant, "
    "quests and a guild pass sit around the battles.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY grimhollow)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debug information stays in the build folder; a package carries stripped binaries.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The fonts are the system's; the libraries come from dpkg-shlibdeps where it is installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(GRIMHOLLOW_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GRIMHOLLOW_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-2.0-0, libsdl2-ttf-2.0-0, "
         "libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libstdc++6")
endif()
include(CPack)
