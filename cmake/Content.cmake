# Copies content/ into the build folder on every build, so the program and the tests read the built copy.
add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${BUILT_CONTENT}
  COMMENT "Copying content"
  VERBATIM)
