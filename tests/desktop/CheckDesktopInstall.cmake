# `cmake --install` puts the programs, the launcher, the plan file type, the icons and
# the software-centre entry where a freedesktop.org desktop looks for them, and each
# of them is valid there.
# Run: cmake -DBUILD_DIR=<build tree> -DPREFIX=<scratch folder> -DVERSION=<project version>
#            -P CheckDesktopInstall.cmake
cmake_minimum_required(VERSION 3.25)

set(type application/x-ostralune-plan)
set(icon ostralune)
set(failures 0)

function(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR count "${failures} + 1")
  set(failures ${count} PARENT_SCOPE)
endfunction()

# The validators are what distributions run on these files: without them the test
# would pass on files a package build then rejects, so a missing one is a failure.
macro(require_program var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    fail("${name} not found: install the Debian package ${package} (scripts/install-deps.sh)")
  endif()
endmacro()

# Fails unless `text`, read from `file`, matches `pattern`.
function(expect_match text file pattern what)
  if(NOT text MATCHES "${pattern}")
    fail("${file}: ${what}")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# A DESTDIR from the caller's shell would move everything out of the prefix.
unset(ENV{DESTDIR})
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

# --- Every file where a desktop finds it -------------------------------------

foreach(program ostralune ostralune-cli)
  execute_process(COMMAND test -f "${PREFIX}/bin/${program}" -a -x "${PREFIX}/bin/${program}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    fail("bin/${program} is missing or not executable")
  endif()
endforeach()

set(desktop_file "${PREFIX}/share/applications/${icon}.desktop")
set(mime_file "${PREFIX}/share/mime/packages/${icon}.xml")
set(svg_file "${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg")
set(metainfo_file "${PREFIX}/share/metainfo/${icon}.metainfo.xml")
foreach(file IN ITEMS "${desktop_file}" "${mime_file}" "${svg_file}" "${metainfo_file}")
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}")
  endif()
endforeach()

# A theme trusts the folder name for the size: a PNG of another size there is drawn blurred.
foreach(size 48 128 256)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    fail("not installed: ${png}")
    continue()
  endif()
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is not a ${size}x${size} PNG (signature ${signature}, ${width}x${height})")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} installed file(s) wrong; nothing more checked")
endif()

# --- The launcher ------------------------------------------------------------

require_program(desktop_file_validate desktop-file-validate desktop-file-utils)
if(desktop_file_validate)
  execute_process(COMMAND "${desktop_file_validate}" "${desktop_file}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "error:")
    fail("desktop-file-validate:\n${output}")
  endif()
endif()

# The validator does not know the files installed beside the launcher: these tie them.
file(READ "${desktop_file}" text)
string(ASCII 31 sc)
string(REPLACE ";" "${sc}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(group "")
set(seen "")
foreach(line IN LISTS lines)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  elseif(line MATCHES "^\\[([^]]+)\\]$")
    set(group "${CMAKE_MATCH_1}")
  elseif(group STREQUAL "")
    fail("desktop file: '${line}' comes before the [Desktop Entry] group")
  elseif(line MATCHES "^([A-Za-z0-9-]+(\\[[A-Za-z_@.]+\\])?) *= *(.*)$")
    set(key "${CMAKE_MATCH_1}")
    if("${group}/${key}" IN_LIST seen)
      fail("desktop file: key ${key} given twice in [${group}]")
    endif()
    list(APPEND seen "${group}/${key}")
    if(group STREQUAL "Desktop Entry")
      set("entry_${key}" "${CMAKE_MATCH_3}")
    endif()
  else()
    fail("desktop file: '${line}' is neither a group, a key nor a comment")
  endif()
endforeach()
if(NOT "Desktop Entry/Type" IN_LIST seen)
  fail("desktop file: no [Desktop Entry] group with a Type")
endif()

foreach(rule IN ITEMS "Type=^Application$" "Name=." "Exec=^ostralune .*%[fF]" "Icon=^${icon}$"
                      "Terminal=^false$" "MimeType=(^|${sc})${type}${sc}$" "Categories=(^|${sc})Graphics${sc}")
  string(FIND "${rule}" "=" at)
  string(SUBSTRING "${rule}" 0 ${at} key)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${rule}" ${at} -1 pattern)
  if(NOT DEFINED "entry_${key}")
    fail("desktop file: no ${key}")
  elseif(NOT "${entry_${key}}" MATCHES "${pattern}")
    string(REPLACE "${sc}" ";" value "${entry_${key}}")
    string(REPLACE "${sc}" ";" pattern "${pattern}")
    fail("desktop file: ${key}=${value} does not match ${pattern}")
  endif()
endforeach()
# Lists must end with a semicolon, or some desktops drop their last item.
foreach(key MimeType Categories Keywords Keywords[fr])
  if(DEFINED "entry_${key}" AND NOT "${entry_${key}}" MATCHES "${sc}$")
    fail("desktop file: ${key} does not end with ';'")
  endif()
endforeach()

# --- The plan file type --------------------------------------------------------

find_program(xmllint xmllint)
find_program(python3 python3)
foreach(file IN ITEMS "${mime_file}" "${svg_file}")
  if(xmllint)
    execute_process(COMMAND "${xmllint}" --noout "${file}" RESULT_VARIABLE result ERROR_VARIABLE output)
  elseif(python3)
    execute_process(COMMAND "${python3}" -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" "${file}"
                    RESULT_VARIABLE result ERROR_VARIABLE output)
  else()
    message(STATUS "Neither xmllint nor python3 here: ${file} is not parsed")
    set(result 0)
  endif()
  if(NOT result EQUAL 0)
    fail("${file} is not well-formed XML:\n${output}")
  endif()
endforeach()

file(READ "${mime_file}" mime)
expect_match("${mime}" "${mime_file}" "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">" "no shared-mime-info root element")
expect_match("${mime}" "${mime_file}" "<mime-type type=\"${type}\">" "does not define ${type}")
expect_match("${mime}" "${mime_file}" "<icon name=\"${icon}\"/>" "the type's icon is not ${icon}")
expect_match("${mime}" "${mime_file}" "<glob pattern=\"\\*\\.Ostralune\"" "no *.Ostralune glob")
expect_match("${mime}" "${mime_file}" "<glob pattern=\"\\*\\.ostralune\"/>" "no case-insensitive *.ostralune glob")

# What desktops read is the database built from the package, so build it when we can.
find_program(update_mime_database update-mime-database)
if(update_mime_database)
  execute_process(COMMAND "${update_mime_database}" "${PREFIX}/share/mime"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "[Ww]arning|[Ee]rror")
    fail("update-mime-database:\n${output}")
  else()
    file(READ "${PREFIX}/share/mime/globs2" globs)
    file(READ "${PREFIX}/share/mime/icons" icons)
    if(NOT globs MATCHES ":${type}:\\*\\.Ostralune:cs\n" OR NOT globs MATCHES ":${type}:\\*\\.ostralune\n")
      fail("the MIME database does not map both globs to ${type}:\n${globs}")
    endif()
    if(NOT icons MATCHES "${type}:${icon}\n")
      fail("the MIME database does not give ${type} the icon ${icon}:\n${icons}")
    endif()
  endif()
endif()

# --- The software-centre entry ------------------------------------------------

require_program(appstreamcli appstreamcli appstream)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate --no-net "${metainfo_file}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    fail("appstreamcli validate --no-net:\n${output}")
  endif()
endif()

# A centre starts the program through the launcher and offers it for plan files;
# a renamed launcher or type, or a release forgotten when the version moves, breaks
# that without the validator noticing.
file(READ "${metainfo_file}" metainfo)
expect_match("${metainfo}" "${metainfo_file}" "<launchable type=\"desktop-id\">${icon}\\.desktop</launchable>" "its launchable is not ${icon}.desktop")
expect_match("${metainfo}" "${metainfo_file}" "<mediatype>${type}</mediatype>" "does not provide ${type}")
expect_match("${metainfo}" "${metainfo_file}" "<binary>ostralune</binary>" "does not provide the binary ostralune")
set(newest "")
if(metainfo MATCHES "<release version=\"([^\"]*)\"")
  set(newest "${CMAKE_MATCH_1}")
endif()
if(NOT newest STREQUAL VERSION)
  fail("${metainfo_file}: the newest release is '${newest}', not the project's version '${VERSION}'")
endif()
string(REGEX MATCHALL "<category>[^<]*</category>" categories "${metainfo}")
list(TRANSFORM categories REPLACE "</?category>" "")
string(REPLACE "${sc}" ";" launcher_categories "${entry_Categories}")
list(REMOVE_ITEM launcher_categories "")
list(SORT categories)
list(SORT launcher_categories)
if(NOT categories STREQUAL launcher_categories)
  fail("${metainfo_file}: categories ${categories} are not the launcher's ${launcher_categories}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed; the install is left in ${PREFIX}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
