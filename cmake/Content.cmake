# Copies content/ into the build folder on every build, so the program and the tests read the built copy,
# and builds the keyed databases and the player table schema text from content/config and content/player.
add_executable(build_content ${CMAKE_SOURCE_DIR}/src/tools/build_content.cpp)
target_link_libraries(build_content PRIVATE PkgConfig::SQLCIPHER PkgConfig::NLOHMANN)

file(GLOB CONTENT_CONFIG_SQL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/config/*.sql)
file(GLOB CONTENT_PLAYER_SQL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/player/*.sql)
set(CONTENT_DATABASES
  ${BUILT_CONTENT}/DB/data_lock.db
  ${BUILT_CONTENT}/DB/player_lock.db
  ${BUILT_CONTENT}/PlayerTableSchame.txt)
# The key is read from settings.json, or from LONGSHOT_DB_KEY when set (a changed variable needs
# a touched settings.json or a clean build to take effect).
add_custom_command(OUTPUT ${CONTENT_DATABASES}
  COMMAND build_content
    --settings ${CMAKE_SOURCE_DIR}/content/settings.json
    --config ${CMAKE_SOURCE_DIR}/content/config
    --player ${CMAKE_SOURCE_DIR}/content/player
    --out ${BUILT_CONTENT}
  DEPENDS build_content ${CONTENT_CONFIG_SQL} ${CONTENT_PLAYER_SQL} ${CMAKE_SOURCE_DIR}/content/settings.json
  COMMENT "Building the keyed databases"
  VERBATIM)
add_custom_target(content_databases DEPENDS ${CONTENT_DATABASES})

add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${BUILT_CONTENT}
  COMMENT "Copying content"
  VERBATIM)
add_dependencies(content content_databases)
include(${CMAKE_SOURCE_DIR}/cmake/Bundles.cmake)
