# The format check of the lines a change touches (scripts/check_format.py), and its own test over
# throw-away repositories.
function(vrim_add_format_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME format.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_format.py --source ${PROJECT_SOURCE_DIR})
  add_test(NAME format.self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/format/test_check_format.py)
endfunction()
