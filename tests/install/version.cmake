# One version, set in CMake's project(), and one release date, the newest
# changelog entry's: the changelog, the installed program's --version, the
# AppStream metadata's newest release and the manual page all say the same.
# A version bumped in one place only fails here.
#   -DVERSION= -DCHANGELOG= -DPREFIX= -DAPP_ID=
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CHANGELOG} top LIMIT_COUNT 1)
file(STRINGS ${CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT top MATCHES "^zorbland \\(([^)]*)\\) " OR NOT trailer MATCHES ">  (.+)$")
  message(FATAL_ERROR "debian/changelog does not start with an entry:\n${top}\n${trailer}")
endif()
string(REGEX MATCH "\\(([^)]*)\\)" _ "${top}")
set(changelog_version ${CMAKE_MATCH_1})
# The day as written, whatever its time zone; read by date(1), not the way
# the build reads it.
string(REGEX MATCH ">  [A-Za-z]+, ([0-9]+ [A-Za-z]+ [0-9]+) " _ "${trailer}")
execute_process(COMMAND date -d "${CMAKE_MATCH_1}" +%F
  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "debian/changelog: the newest entry's date cannot be read: ${trailer}")
endif()

execute_process(COMMAND ${PREFIX}/games/zorbland --version OUTPUT_VARIABLE program OUTPUT_STRIP_TRAILING_WHITESPACE)
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml meta)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" _ "${meta}")
set(meta_version "${CMAKE_MATCH_1}")
set(meta_date "${CMAKE_MATCH_2}")
file(STRINGS ${PREFIX}/share/man/man6/zorbland.6 th REGEX "^\\.TH " LIMIT_COUNT 1)

# what | what it says | what it must say
set(cases
  "the changelog's newest entry (a native package: no Debian revision)|${changelog_version}|${VERSION}"
  "zorbland --version|${program}|zorbland ${VERSION}"
  "the metadata's newest release|${meta_version} ${meta_date}|${VERSION} ${date}"
  "the manual page's heading|${th}|.TH ZORBLAND 6 ${date} \"zorbland ${VERSION}\" \"Games\"")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 1 got)
  list(GET fields 2 want)
  if(NOT got STREQUAL want)
    string(APPEND failures "${what} says '${got}', not '${want}'\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the version is ${VERSION} (CMakeLists.txt) of ${date} (debian/changelog), but\n${failures}")
endif()
