# Writes OUTPUT, a C++ source that defines the std::string_view NAME (in namespace NAMESPACE,
# declared in HEADER) holding the bytes of INPUT exactly: run at build time, so that a text kept
# as its own file in the tree (a script, say) is part of the library that writes it.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# Eighteen bytes a line keeps the source readable in an editor.
string(REGEX REPLACE "(('[^']+',){18})" "\\1\n    " bytes "${bytes}")
file(RELATIVE_PATH source "${ROOT}" "${INPUT}")
file(WRITE "${OUTPUT}.new"
  "// Generated at build time from ${source}: edit that file, not this one.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n"
  "namespace {\n"
  "constexpr char bytes[${size} + 1] = {\n    ${bytes}'\\0'};\n"
  "}  // namespace\n\n"
  "extern const std::string_view ${NAME}{bytes, ${size}};\n\n"
  "}  // namespace ${NAMESPACE}\n")
# Only a changed text rebuilds what includes it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
