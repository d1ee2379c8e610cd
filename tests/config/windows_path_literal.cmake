# Configures the header template with the Windows default path, as a Windows
# build does, and checks the line the compiler will read:
#   #define ORVA_ENVIRONMENT_FILE "C:\\ProgramData\\ORVA Pro\\orva.dat"
include(${SOURCE_DIR}/cmake/orva_string_literal.cmake)
set(PROJECT_VERSION 0.0.0)
orva_c_string_literal(ORVA_ENVIRONMENT_FILE_LITERAL "C:\\ProgramData\\ORVA Pro\\orva.dat")
configure_file(${SOURCE_DIR}/src/orva_config.h.in ${OUT} @ONLY)
file(STRINGS ${OUT} lines REGEX "^#define ORVA_ENVIRONMENT_FILE ")
set(expected [[#define ORVA_ENVIRONMENT_FILE "C:\\ProgramData\\ORVA Pro\\orva.dat"]])
if(NOT lines STREQUAL expected)
  message(FATAL_ERROR "generated: '${lines}'\nexpected:  '${expected}'")
endif()
orva_c_string_literal(quoted [[C:\a "b"\]])
if(NOT quoted STREQUAL [[C:\\a \"b\"\\]])
  message(FATAL_ERROR "quotes and a trailing backslash: '${quoted}'")
endif()
