# Writes the AppStream file for the prefix the program is installed into.
#   cmake -DSETTINGS=<metainfo_settings.cmake> -DINSTALL_PREFIX=<prefix> -DOUTPUT=<file>
#         [-DVELMOR_HOMEPAGE_URL=<url>] [-DVELMOR_PUBLIC_SCREENSHOT_URL=<url>] -P write_metainfo.cmake
# The settings are the values the build was configured with; a value given on the command line
# is taken instead. The install step runs this with the prefix it installs into, so the file:
# address of the installed screenshot is right for `cmake --install --prefix` and for the package.
foreach(input SETTINGS INSTALL_PREFIX OUTPUT)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "write_metainfo.cmake: ${input} is not given")
  endif()
endforeach()
include(${SETTINGS})

function(xml_text out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(url VELMOR_HOMEPAGE_URL VELMOR_PUBLIC_SCREENSHOT_URL)
  if(NOT ${url} STREQUAL "" AND NOT ${url} MATCHES "^https://")
    message(FATAL_ERROR "${url} must be an https:// address or empty, not '${${url}}'")
  endif()
endforeach()

xml_text(VELMOR_DEVELOPER_NAME "${VELMOR_DEVELOPER_NAME}")

set(VELMOR_METAINFO_URLS "")
if(NOT VELMOR_HOMEPAGE_URL STREQUAL "")
  xml_text(homepage "${VELMOR_HOMEPAGE_URL}")
  set(VELMOR_METAINFO_URLS "  <url type=\"homepage\">${homepage}</url>\n")
endif()

# Software centres show only a screenshot on the web: AppStream takes no other address for it.
set(VELMOR_METAINFO_SCREENSHOTS "")
if(NOT VELMOR_PUBLIC_SCREENSHOT_URL STREQUAL "")
  xml_text(screenshot "${VELMOR_PUBLIC_SCREENSHOT_URL}")
  string(APPEND VELMOR_METAINFO_SCREENSHOTS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The main window after a sweep over time</caption>\n"
    "      <caption xml:lang=\"ru\">Главное окно после построения графика от времени</caption>\n"
    "      <image type=\"source\">${screenshot}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()

# The picture installed with the program, as a file: address.
set(installed "${INSTALL_PREFIX}/${VELMOR_SCREENSHOT_PATH}")
string(REPLACE "%" "%25" installed "${installed}")
string(REPLACE " " "%20" installed "${installed}")
xml_text(VELMOR_INSTALLED_SCREENSHOT_URL "file://${installed}")

set(VELMOR_METAINFO_RELEASE_NOTES "")
foreach(note IN LISTS VELMOR_RELEASE_NOTES)
  xml_text(note "${note}")
  string(APPEND VELMOR_METAINFO_RELEASE_NOTES "          <li>${note}</li>\n")
endforeach()

configure_file(${VELMOR_METAINFO_TEMPLATE} ${OUTPUT} @ONLY)
