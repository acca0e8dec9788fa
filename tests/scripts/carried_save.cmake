# A save carried inside a script (`keep NAME <<` and its lines, as a
# recording carries a save it did not make) plays on to the very same game
# as the file it came from, with no file read: the later saves of the two
# runs are byte for byte the same, and so are those after `keep`/`restore`.
set(dir ${WORK}/carried_save)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/first.script "wait 1000\nclick Form3.Command2\nsave a.save\nkeep q\nwait 3000\nsave b.save\nrestore q\nwait 3000\nsave c.save\n")
execute_process(COMMAND ${ZORBLAND} --headless --script first.script --start Form3
  WORKING_DIRECTORY ${dir} RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
file(READ ${dir}/a.save a)
file(REMOVE ${dir}/a.save)
file(WRITE ${dir}/second.script "keep s <<\n${a}restore s\nwait 3000\nsave d.save\n")
execute_process(COMMAND ${ZORBLAND} --headless --script second.script
  WORKING_DIRECTORY ${dir} RESULT_VARIABLE status2 ERROR_VARIABLE err2 TIMEOUT 60)
file(READ ${dir}/b.save b)
file(READ ${dir}/c.save c)
file(READ ${dir}/d.save d)
if(NOT status EQUAL 0 OR NOT status2 EQUAL 0 OR NOT b STREQUAL c OR NOT b STREQUAL d)
  message(FATAL_ERROR "status ${status}/${status2} ${err}${err2}; the saves after the carried one differ")
endif()
