# orva_c_string_literal(<out> <text>) sets <out> to <text> written as the inside
# of a C++ string literal: every backslash and every double quote escaped, so
# that a Windows path such as C:\ProgramData\ORVA Pro\orva.dat reaches the
# program as it was given.
function(orva_c_string_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
