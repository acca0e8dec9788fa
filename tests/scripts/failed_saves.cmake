# Every save, load, keep or restore that cannot be carried out ends the run
# with status 2 and one line on standard error saying what and why; the
# transcript before it stands. Each case is a script of its own, run from
# the first town.
set(dir ${WORK}/failed_saves)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/folder.save)
file(WRITE ${dir}/not-a.save "# a script\nwait 100\n")
set(cases
  "save folder.save|cannot save folder.save: a directory, not a save"
  "save gone/quick.save|cannot save gone/quick.save: no such file or directory"
  "load missing.save|cannot load missing.save: no such file or directory"
  "load not-a.save|cannot load not-a.save: not a ZORBLAND save"
  "load folder.save|cannot load folder.save: a directory, not a save"
  "restore quick|cannot restore quick: nothing was kept as quick"
  "keep quick <<\nzorbland-save 1\nclock 0\n|the save given as quick has no 'end' line"
  "keep quick <<\nzorbland-save 1\nclock 0\nend\n|cannot keep the save given as quick: arm-counter is missing"
  "keep two words|keep needs a name, then nothing or <<")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 command)
  list(GET parts 1 why)
  string(REPLACE "\\n" "\n" command "${command}")
  file(WRITE ${dir}/case.script "${command}\necho not reached\n")
  execute_process(COMMAND ${ZORBLAND} --headless --script case.script --start Form3
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 2 OR NOT err MATCHES "^zorbland: case.script:[0-9]+: ${why}[^\n]*\n$" OR out MATCHES "not reached")
    message(FATAL_ERROR "'${command}': status ${status}, stderr '${err}', transcript:\n${out}")
  endif()
endforeach()

# Inside a message box nothing is saved or loaded: a handler waits half-run.
# The ghost battle, lost: its box is open 8 s after the first attack.
file(WRITE ${dir}/case.script "set Form10.Text2 13\nset Form4.Text1 60\ndraw 1\nclick Form10.Command1\nwait 8000\nsave in-box.save\n")
execute_process(COMMAND ${ZORBLAND} --headless --script case.script --start Form10
  WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 2 OR NOT err MATCHES "cannot save in-box.save: message box open\n$" OR EXISTS ${dir}/in-box.save)
  message(FATAL_ERROR "a save in a box: status ${status}, stderr '${err}'")
endif()
