# What `cmake --install <build folder>` lays out under the prefix (/usr/local unless
# CMAKE_INSTALL_PREFIX or --prefix says otherwise), and the Debian package of the same files
# (`cpack -G DEB` in the build folder, prefix /usr):
#   bin/vrim                                      the program
#   lib/vrim/modules/vrim-opencv-io.so            OpenCV's codecs and capture, loaded when first
#                                                 used (the program finds it from bin/)
#   share/vrim/                                   its resources (the program finds them from bin/)
#   share/applications/vrim.desktop               the desktop entry: `vrim FILE...` opens the files,
#                                                 or hands them to the program already running
#   share/icons/hicolor/<size>/apps/vrim.png      the program's icon (and scalable/apps/vrim.svg),
#   share/icons/hicolor/<size>/mimetypes/...      the project files' icon
#   share/mime/packages/vrim.xml                  the project files' type, application/x-vrim-project
#   share/metainfo/example.vrim.Vrim.metainfo.xml the software centres' description (AppStream)
#   share/man/man1/vrim.1.gz                      the manual page
#   lib/udev/rules.d/60-vrim-cutters.rules        access to the USB cutters (VRIM_UDEV_RULES_DIR)
#   share/doc/vrim/copyright, changelog.gz
# An install without DESTDIR then refreshes the MIME, desktop and icon caches of the prefix and
# has udev read its rules again.

set(VRIM_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING
    "Where the USB cutters' udev rules are installed (relative to the prefix, or absolute)")
set(VRIM_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VRIM_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(VRIM_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(VRIM_HICOLOR_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS vrim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A folder below lib/vrim: a shared object directly in a folder of lib/ would make the package run
# ldconfig, which a module the program loads by its path does not need.
install(TARGETS vrim_opencvio_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vrim/modules)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vrim)
install(FILES ${VRIM_DIST_DIR}/vrim.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VRIM_DIST_DIR}/vrim.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${VRIM_DIST_DIR}/vrim.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.vrim.Vrim.metainfo.xml)
# The manual page, compressed as Debian wants it.
configure_file(${VRIM_DIST_DIR}/vrim.1 ${CMAKE_BINARY_DIR}/man/vrim.1 COPYONLY)
execute_process(COMMAND gzip -9 -n -f -k ${CMAKE_BINARY_DIR}/man/vrim.1 COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_BINARY_DIR}/man/vrim.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/udev/60-vrim-cutters.rules DESTINATION ${VRIM_UDEV_RULES_DIR})
install(FILES ${VRIM_DIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vrim)

# The icons: the drawings themselves for the scalable folder, and pictures of every size made
# from them with rsvg-convert as the program is built.
install(FILES ${VRIM_DIST_DIR}/icons/vrim.svg DESTINATION ${VRIM_HICOLOR_DIR}/scalable/apps)
install(FILES ${VRIM_DIST_DIR}/icons/application-x-vrim-project.svg DESTINATION ${VRIM_HICOLOR_DIR}/scalable/mimetypes)
find_program(VRIM_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pictures)
foreach(size IN LISTS VRIM_ICON_SIZES)
  foreach(icon IN ITEMS apps/vrim mimetypes/application-x-vrim-project)
    get_filename_component(name ${icon} NAME)
    get_filename_component(kind ${icon} DIRECTORY)
    set(picture ${VRIM_ICONS_DIR}/${size}x${size}/${icon}.png)
    add_custom_command(OUTPUT ${picture}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${VRIM_ICONS_DIR}/${size}x${size}/${kind}
                       COMMAND ${VRIM_RSVG_CONVERT} -w ${size} -h ${size} -o ${picture} ${VRIM_DIST_DIR}/icons/${name}.svg
                       DEPENDS ${VRIM_DIST_DIR}/icons/${name}.svg
                       COMMENT "Drawing the ${size}x${size} icon ${name}.png"
                       VERBATIM)
    list(APPEND icon_pictures ${picture})
  endforeach()
endforeach()
add_custom_target(vrim_icons DEPENDS ${icon_pictures})
# The program's build makes them, so that an install after `./run` finds them.
add_dependencies(vrim vrim_icons)
install(DIRECTORY ${VRIM_ICONS_DIR}/ DESTINATION ${VRIM_HICOLOR_DIR})

# (CPack stages its package below _CPack_Packages/ in the build folder: not an installation.)
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "" AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    find_program(update_icons gtk-update-icon-cache)
    find_program(udevadm udevadm)
    if(update_mime)
      execute_process(COMMAND ${update_mime} "${share}/mime")
    endif()
    if(update_desktop)
      execute_process(COMMAND ${update_desktop} -q "${share}/applications")
    endif()
    if(update_icons)
      execute_process(COMMAND ${update_icons} -q -t -f "${share}/icons/hicolor" ERROR_QUIET)
    endif()
    if(udevadm AND IS_DIRECTORY /run/udev)
      execute_process(COMMAND ${udevadm} control --reload-rules ERROR_QUIET)
    endif()
  endif()
]])

# The Debian package: the same files under /usr, its dependencies the packages of the shared
# libraries the program links (dpkg-shlibdeps), a post-install step that reloads the udev rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vrim)
set(CPACK_PACKAGE_VENDOR "The Vrim developers")
set(CPACK_PACKAGE_CONTACT "The Vrim developers <maintainers@users.noreply.c-seed-a0c33d60.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and cut program for craft and sign cutting plotters")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Vrim lays out designs on a virtual cutting mat (shapes, text, imported\n"
       "artwork and pictures), changes them with effects such as rhinestones,\n"
       "weeding lines and tiles, saves them as projects and sends them to a\n"
       "cutting plotter or to a plot file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printer queues are reached through `lp`; the font fallback ends in DejaVu Sans; without a desktop
# environment, xdg-mime finds the project type (by its name or its content) only through
# File::MimeInfo, since the files do not start with an XML declaration that `file` would know.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, fonts-dejavu-core, libfile-mimeinfo-perl")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VRIM_DIST_DIR}/debian/postinst)
# A native package's change log, compressed as Debian wants it.
configure_file(${VRIM_DIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -f -k ${CMAKE_BINARY_DIR}/debian/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vrim)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The check of an installation into a temporary folder, the installed program started in it.
# Packages are made from a build whose libraries are static, so a sanitizer build (shared
# libraries, which no package carries) does not check one.
if(VRIM_TESTS AND VRIM_LIBRARY_TYPE STREQUAL "STATIC")
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME install.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_install.py
                   --source ${PROJECT_SOURCE_DIR} --build ${CMAKE_BINARY_DIR})
  # Alone: a program that quits counts the other running instances before it removes its run
  # folder, and the tests that watch for that must not see the installed one.
  set_tests_properties(install.check PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
