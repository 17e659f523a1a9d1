# The check that the README and the user guide quote the program's own messages and names
# (scripts/check_doc_quotes.py) and its own test over throw-away trees.
function(vrim_add_doc_quote_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME docs.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_doc_quotes.py --source ${PROJECT_SOURCE_DIR})
  add_test(NAME docs.self_test COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/docs/test_check_doc_quotes.py)
endfunction()

# CI's summary of what failed (.ci/failures) over throw-away logs.
function(vrim_add_ci_script_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME ci.failures_self_test COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/ci/test_ci_failures.py)
endfunction()
