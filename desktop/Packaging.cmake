# `cpack -G DEB` in the build folder makes a Debian package of everything `cmake --install`
# installs, under /usr. The icon theme, the MIME database and the menu are refreshed by the
# triggers of hicolor-icon-theme, shared-mime-info and desktop-file-utils, which watch the
# folders the files go to, so the package needs no maintainer scripts of its own.

set(CPACK_PACKAGE_NAME mevqslprint)
set(CPACK_PACKAGE_VENDOR MevSoft)
set(CPACK_PACKAGE_CONTACT "MevSoft <support@mevsoft.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QSL card designer and printer for radio amateurs")
set(CPACK_PACKAGE_DESCRIPTION
    "Mev QSL Print designs and prints QSL cards, the printed confirmations of a radio contact.
Lay out one card from text, text art, pictures, lines, rectangles and QSO data fields, load
the station's ADIF log and print one card per contact, four to a page. mevqslprint-cli
renders and checks designs from a script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.mevsoft.com/mevqslprint/)
# What is loaded at run time: the card fonts the designs name, Qt's extra platform plugins
# and its SVG plugins, which draw every picture of the program. The libraries come from what the programs link, as dpkg-shlibdeps (dpkg-dev) reads
# it; without that tool the Qt libraries are named here instead.
# Qt's own translations give the standard dialogs' buttons in the user's language; Japanese
# needs a font of its script, which a desktop in Japanese has already.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, libqt6svg6 (>= 6.4), qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
find_program(MEV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MEV_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), ")
endif()

include(CPack)
