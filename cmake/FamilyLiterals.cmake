# The check that family codes are compared by name (scripts/check_family_literals.py) and its own
# test over throw-away source trees.
function(vrim_add_family_literal_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME family_literals.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_family_literals.py --source
                   ${PROJECT_SOURCE_DIR})
  add_test(NAME family_literals.self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/familycodes/test_check_family_literals.py)
endfunction()
