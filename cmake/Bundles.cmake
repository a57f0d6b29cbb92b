# Builds the sample content bundles: every folder content/bundle_sources/<category>/<name>/ becomes
# the zip ${BUILT_CONTENT}/bundles/<category>/<name> (no extension, as bundle files lie in the
# content folder on the device), its files as entries named as they are in the folder.
set(BUNDLE_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/content/bundle_sources)
set(BUNDLE_OUTPUTS)
file(GLOB BUNDLE_CATEGORIES LIST_DIRECTORIES true ${BUNDLE_SOURCE_ROOT}/*)
foreach(category_dir ${BUNDLE_CATEGORIES})
  if(NOT IS_DIRECTORY ${category_dir})
    continue()
  endif()
  get_filename_component(category ${category_dir} NAME)
  file(GLOB BUNDLE_DIRS LIST_DIRECTORIES true ${category_dir}/*)
  foreach(bundle_dir ${BUNDLE_DIRS})
    if(NOT IS_DIRECTORY ${bundle_dir})
      continue()
    endif()
    get_filename_component(bundle ${bundle_dir} NAME)
    file(GLOB_RECURSE bundle_files CONFIGURE_DEPENDS RELATIVE ${bundle_dir} ${bundle_dir}/*)
    list(SORT bundle_files)
    set(bundle_deps ${bundle_files})
    list(TRANSFORM bundle_deps PREPEND ${bundle_dir}/)
    set(output ${BUILT_CONTENT}/bundles/${category}/${bundle})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BUILT_CONTENT}/bundles/${category}
      COMMAND ${CMAKE_COMMAND} -E tar cf ${output} --format=zip ${bundle_files}
      WORKING_DIRECTORY ${bundle_dir}
      DEPENDS ${bundle_deps}
      COMMENT "Building bundle ${category}/${bundle}"
      VERBATIM)
    list(APPEND BUNDLE_OUTPUTS ${output})
  endforeach()
endforeach()
add_custom_target(content_bundles DEPENDS ${BUNDLE_OUTPUTS})
add_dependencies(content content_bundles)
