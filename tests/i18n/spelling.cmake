# cmake -DHUNSPELL=hunspell -DPO=en.po -DWORDS=words.txt -DWORK=dir -P spelling.cmake
# Fails when hunspell's en_US dictionary, with the game's own words, finds a
# misspelt word in a translation. Only the msgstr lines are checked: the
# comments and msgids are not English.
file(STRINGS ${PO} lines ENCODING UTF-8)
set(text "")
set(in_msgstr FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^msgstr \"(.*)\"$")
    set(in_msgstr TRUE)
    string(APPEND text "${CMAKE_MATCH_1}\n")
  elseif(in_msgstr AND line MATCHES "^\"(.*)\"$")
    string(APPEND text "${CMAKE_MATCH_1}\n")
  else()
    set(in_msgstr FALSE)
  endif()
endforeach()
# The header's fields are not prose.
string(REGEX REPLACE "[A-Za-z-]+: [^\n]*\\\\n\n" "" text "${text}")
# Escapes and the key names of the window's notes.
string(REGEX REPLACE "\\\\[nt\"]|%s|F[0-9]+|\\./play\\.sh|--web" " " text "${text}")
file(WRITE ${WORK}/translations.txt "${text}")
execute_process(COMMAND ${HUNSPELL} -d en_US -p ${WORDS} -l ${WORK}/translations.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE misspelt ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "hunspell failed (is hunspell-en-us installed?):\n${err}")
endif()
if(NOT misspelt STREQUAL "")
  string(REPLACE "\n" " " misspelt "${misspelt}")
  message(FATAL_ERROR "misspelt in ${PO}: ${misspelt}\n"
                      "Correct them, or add the game's own words to ${WORDS}.")
endif()
