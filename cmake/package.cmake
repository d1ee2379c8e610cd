# The Debian package (scripts/package): the two programs, the desktop entry,
# the wine file type with its icon, the icons at 16 to 256 px drawn by the
# program's own painting code, the manual pages, and a postinst that lays
# down the shared environment file.

# The icon tool links the desktop library, whose Qt targets must be known here.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Charts Svg)

set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_icon_sizes 16 22 24 32 48 64 128 256)

add_executable(orva-render-icon ${PROJECT_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(orva-render-icon PRIVATE orva_app_lib)

set(_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(_icon_files)
foreach(_size ${_icon_sizes})
  list(APPEND _icon_files ${_icon_dir}/${_size}/orva.png)
endforeach()
add_custom_command(OUTPUT ${_icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:orva-render-icon> ${_icon_dir} ${_icon_sizes}
  DEPENDS orva-render-icon
  COMMENT "Drawing the product icon")

set(_man_files)
foreach(_page orva orva-cli)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${_page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${_pkg}/${_page}.1 > ${CMAKE_BINARY_DIR}/man/${_page}.1.gz
    DEPENDS ${_pkg}/${_page}.1)
  list(APPEND _man_files ${CMAKE_BINARY_DIR}/man/${_page}.1.gz)
endforeach()
add_custom_target(orva_desktop_files ALL DEPENDS ${_icon_files} ${_man_files})

install(FILES ${_pkg}/orva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pkg}/orva-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME orva.xml)
foreach(_size ${_icon_sizes})
  set(_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size})
  install(FILES ${_icon_dir}/${_size}/orva.png DESTINATION ${_theme}/apps)
  install(FILES ${_icon_dir}/${_size}/orva.png DESTINATION ${_theme}/mimetypes
          RENAME application-x-orva-wine.png)
endforeach()
install(FILES ${_man_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9n -c ${_pkg}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${_pkg}/changelog)
add_custom_target(orva_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/orva)
install(FILES ${_pkg}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${_doc})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orva)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ORVA Professional")
set(CPACK_PACKAGE_CONTACT "ORVA Professional <orva@orva-professional.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "acidity forecasts of wines under a plan of treatments")
set(CPACK_PACKAGE_DESCRIPTION
    "ORVA Professional forecasts how the acidity of a wine changes under a\n planned series of treatments (acid additions, malolactic fermentation,\n cold stabilisation, deacidification), with the quantity to add and the\n whole analysis after each. It comes with three laboratory calculators\n and the command-line tool orva-cli.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${_pkg}/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
