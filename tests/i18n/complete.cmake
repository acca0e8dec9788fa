# cmake -DMSGFMT=msgfmt -DPO=en.po -P complete.cmake
# Fails unless msgfmt --check accepts the catalogue and counts every entry
# translated: no untranslated and no fuzzy entry.
execute_process(COMMAND ${MSGFMT} --check --statistics --output-file=/dev/null ${PO}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msgfmt --check refused ${PO}:\n${err}")
endif()
string(STRIP "${out}${err}" statistics)
if(NOT statistics MATCHES "^[0-9]+ translated messages?\\.$")
  message(FATAL_ERROR "${PO} is not complete: ${statistics}")
endif()
