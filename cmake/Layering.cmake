# The layering records: one file per library and program under <build>/layering/, written at
# generate time, that scripts/check_layering.py reads. Each names the target's folder, the
# further folders a library owns (vrim_library's FOLDERS), the targets it links (DEPS and every
# later target_link_libraries), its include folders and its sources, all as the build finally
# sees them.
#
# vrim_write_layering_records() walks every folder of the build once all targets exist, so it
# is called at the end of the top-level CMakeLists.txt.

function(vrim_layering_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    vrim_layering_collect_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(vrim_write_layering_records)
  set(out_dir ${CMAKE_BINARY_DIR}/layering)
  file(REMOVE_RECURSE ${out_dir})
  vrim_layering_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(folder ${target} SOURCE_DIR)
    file(GENERATE OUTPUT ${out_dir}/${target}.txt CONTENT
"target=${target}
type=${type}
folder=${folder}
folders=$<TARGET_PROPERTY:${target},VRIM_FOLDERS>
links=$<TARGET_PROPERTY:${target},LINK_LIBRARIES>
includes=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>
sources=$<TARGET_PROPERTY:${target},SOURCES>
")
  endforeach()
endfunction()

# The check itself, and its own test over small made-up trees.
function(vrim_add_layering_tests)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME layering.check
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_layering.py
                   --source ${PROJECT_SOURCE_DIR} --build ${CMAKE_BINARY_DIR}
                   --map ARCHITECTURE.md --subfolder-edges scripts/layering_subfolder_edges.txt
                   --class-strings scripts/layering_class_strings.txt)
  # The DEPS edges that hold a library up for one or two headers: each is cut or reviewed.
  add_test(NAME layering.thin_edges
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_layering.py
                   --source ${PROJECT_SOURCE_DIR} --build ${CMAKE_BINARY_DIR}
                   --reviewed scripts/layering_reviewed_edges.txt)
  # Each window controller's name ("CDVNS_...Controller", the layout a window is shown in) is
  # written by one library, the one that owns the window; the others take its constant.
  add_test(NAME layering.window_names
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_layering.py
                   --source ${PROJECT_SOURCE_DIR} --build ${CMAKE_BINARY_DIR} --window-names)
  # A brand with a folder of its own (src/brands/<brand>/) is named only there, in the catalogue
  # and as a registry's key; the files that still name one are reviewed.
  add_test(NAME layering.brand_names
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_brand_names.py
                   --source ${PROJECT_SOURCE_DIR} --reviewed scripts/brand_names_reviewed.txt)
  add_test(NAME layering.brand_names_self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layering/test_check_brand_names.py)
  add_test(NAME layering.self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layering/test_check_layering.py)
  # The move of the libraries' private headers into their internal/ folders, over a made-up tree.
  add_test(NAME layering.move_self_test
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layering/test_move_internal_headers.py)
endfunction()
