# cmake -DPYTHON=python3 -DEXTRACT=update-pot -DMSGCMP=msgcmp -DPO=en.po -DWORK=dir -P covers_sources.cmake
# Makes the template afresh from the sources and fails when one of its texts
# has no translation in the catalogue (missing, untranslated or fuzzy).
set(pot ${WORK}/sources.pot)
execute_process(COMMAND ${PYTHON} ${EXTRACT} --pot ${pot} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the extractor failed:\n${err}")
endif()
execute_process(COMMAND ${MSGCMP} ${PO} ${pot} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "texts of the game without a translation in ${PO} "
                      "(run tools/i18n/update-pot and translate them):\n${err}")
endif()
