# The end of `cmake --install`. An install straight into a system refreshes the desktop's
# caches, so that the design file type, the menu's file associations and the icons are known
# at once. A staged install (DESTDIR, as a package is made) leaves that to the system it ends
# up on, where the triggers of shared-mime-info, desktop-file-utils and hicolor-icon-theme do it.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
cmake_path(ABSOLUTE_PATH MEV_INSTALL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE data)

# Without its compiled database the desktop does not know the file type at all.
find_program(update_mime update-mime-database)
if(update_mime)
  execute_process(COMMAND "${update_mime}" "${data}/mime")
endif()
find_program(update_desktop update-desktop-database)
if(update_desktop)
  execute_process(COMMAND "${update_desktop}" -q "${data}/applications")
endif()
# A theme without an icon cache is read folder by folder; one with a cache shows only what the
# cache lists, so an existing cache must learn of our icons.
find_program(update_icons gtk-update-icon-cache)
if(update_icons AND EXISTS "${data}/icons/hicolor/icon-theme.cache")
  execute_process(COMMAND "${update_icons}" -q -t -f "${data}/icons/hicolor")
endif()
