# Writes OUTPUT, a C++ source holding the compiled catalogs given as LANGS (a list of
# language=path.mo, joined by "|"), so that the program carries every translation without files beside it.
set(body "")
set(table "")
string(REPLACE "|" ";" LANGS "${LANGS}")
foreach(pair ${LANGS})
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 lang)
  list(GET parts 1 mo)
  file(READ "${mo}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${lang}" id)
  string(APPEND body "const std::uint8_t k_${id}[] = {${bytes}};\n")
  string(APPEND table "    {\"${lang}\", k_${id}},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from po/*.po by cmake/embed_catalogs.cmake: do not edit.
#include \"platform/catalog/catalog.h\"

namespace quillon {

namespace {
${body}
const EmbeddedCatalog kCatalogs[] = {
${table}    {\"\", {}},
};
}  // namespace

std::span<const EmbeddedCatalog> embeddedCatalogs() {
    return std::span<const EmbeddedCatalog>(kCatalogs).first(std::size(kCatalogs) - 1);
}

}  // namespace quillon
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
