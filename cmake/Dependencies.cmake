# Linux uses Debian's built libraries. For Windows they are built from Debian's sources, which scripts/setup
# unpacks. Either way the targets are tinyxml, SQLite::SQLite3 and GTest::gmock.
if(WIN32)
  set(sources ${PROJECT_SOURCE_DIR}/build/sources)

  add_library(tinyxml STATIC EXCLUDE_FROM_ALL
    ${sources}/tinyxml/tinyxml.cpp ${sources}/tinyxml/tinyxmlerror.cpp ${sources}/tinyxml/tinyxmlparser.cpp)
  target_include_directories(tinyxml SYSTEM PUBLIC ${sources}/tinyxml)
  target_compile_definitions(tinyxml PUBLIC TIXML_USE_STL=)

  add_library(sqlite3 STATIC EXCLUDE_FROM_ALL ${sources}/sqlite3/sqlite3.c)
  target_include_directories(sqlite3 SYSTEM PUBLIC ${sources}/sqlite3)
  target_compile_options(sqlite3 PRIVATE -O1)
  add_library(SQLite::SQLite3 ALIAS sqlite3)

  set(INSTALL_GTEST OFF CACHE BOOL "")
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_library(TINYXML_LIBRARY tinyxml REQUIRED)
  add_library(tinyxml INTERFACE)
  target_link_libraries(tinyxml INTERFACE ${TINYXML_LIBRARY})

  find_package(SQLite3 REQUIRED)
  find_package(GTest CONFIG REQUIRED)
endif()
