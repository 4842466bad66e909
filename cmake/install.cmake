# Installing Hoofline as a Linux desktop application: the two programs, the desktop entry and
# its icon in the icon theme, the manual page of hoofline-cli, the user guide. scripts/package packs the same
# installation into a Debian package.
include(GNUInstallDirs)

install(TARGETS hoofline-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page, compressed as Debian keeps them.
set(_man ${CMAKE_BINARY_DIR}/man/hoofline-cli.1.gz)
add_custom_command(OUTPUT ${_man}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/doc/hoofline-cli.1 > ${_man}
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/hoofline-cli.1)
add_custom_target(hoofline_man ALL DEPENDS ${_man})
install(FILES ${_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The user guide that "ヘルプ(H) → 開く" shows and the history of changes ("補足テキスト").
install(FILES ${PROJECT_SOURCE_DIR}/doc/Hoofline.html ${PROJECT_SOURCE_DIR}/doc/Hoofline履歴.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/hoofline/doc)

if(HOOFLINE_BUILD_GUI)
  install(TARGETS hoofline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/hoofline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The icon is drawn by the same code as the window icon, at the theme's sizes.
  add_executable(hoofline-make-icons ${PROJECT_SOURCE_DIR}/tools/icon/make_icons.cpp)
  target_link_libraries(hoofline-make-icons PRIVATE hoofline_ui hoofline_warnings)
  set(_icons ${CMAKE_BINARY_DIR}/icons)
  set(_sizes 16 24 32 48 64 128 256)
  set(_pngs)
  foreach(size ${_sizes})
    list(APPEND _pngs ${_icons}/${size}x${size}/hoofline.png)
  endforeach()
  add_custom_command(OUTPUT ${_pngs}
    COMMAND hoofline-make-icons ${_icons} ${_sizes}
    DEPENDS hoofline-make-icons VERBATIM)
  add_custom_target(hoofline_icons ALL DEPENDS ${_pngs})
  foreach(size ${_sizes})
    install(FILES ${_icons}/${size}x${size}/hoofline.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

# The Debian package. Its dependencies: the shared libraries the programs link (Qt, the C++
# runtime; found by dpkg-shlibdeps), the Japanese fonts the windows are drawn with, and,
# recommended, Qt's Japanese texts for the standard buttons (はい / いいえ).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hoofline)
set(CPACK_PACKAGE_VENDOR "Hoofline developers")
set(CPACK_PACKAGE_CONTACT "Hoofline developers <hoofline@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop application for Japanese horse-racing data (JV-Data)")
set(CPACK_PACKAGE_DESCRIPTION "Hoofline downloads JRA-VAN JV-Data records, files each one in a local record store \
and reads the store back: race information, flash odds, payout simulations, owners' silks. \
hoofline-cli runs the downloads and reads records from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
