# SPDX-License-Identifier: MIT
# The Debian package: `cpack` in a build tree packs what the install rules put in place into
# polyobmen_<version>_<architecture>.deb, its version the project's and its dependencies read from the binary.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polyobmen)
set(CPACK_PACKAGE_VENDOR "The Polyobmen developers")
set(CPACK_PACKAGE_CONTACT "${POLYOBMEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a Pascal program swap the halves of an array, step by step")
set(CPACK_PACKAGE_DESCRIPTION [=[
Polyobmen (Russian for half-swap) is a teaching aid on array processing. Its
window runs a 19-line Pascal program one line at a time: the program fills an
array of eleven integers with their indexes, prints it, exchanges each of the
first five elements with the element five places further on, and prints the
array again.

At every step the window shows the running line on a yellow bar, the lines of
the loop at work in blue, the variables and array cells coloured by whether
the line writes or reads them, and what the program prints. The learner steps
by hand or lets it take one step a second, and may predict the array's final
values and have them checked at the end of the run.

The window's texts are in Russian.]=])

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin at run time, where dpkg-shlibdeps cannot see it; without it no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
include(CPack)
