# The format check (scripts/check_format.py) and the clang-tidy check (scripts/check_tidy.py) of
# the lines a change touches, and their own tests over throw-away repositories.
function(vrim_add_format_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME format.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_format.py --source ${PROJECT_SOURCE_DIR})
  add_test(NAME format.self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/format/test_check_format.py)
  # The files are compiled as this build compiles them (its compile_commands.json).
  add_test(NAME tidy.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_tidy.py --source ${PROJECT_SOURCE_DIR}
                   --build ${CMAKE_BINARY_DIR})
  set_tests_properties(tidy.check PROPERTIES TIMEOUT 3600)
  add_test(NAME tidy.self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/format/test_check_tidy.py)
endfunction()
