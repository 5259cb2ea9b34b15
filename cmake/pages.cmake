# The library `web_pages`: the pages under assets/web/, bundled and embedded.

find_program(NODE NAMES node nodejs REQUIRED)

block()
  set(bundler ${PROJECT_SOURCE_DIR}/scripts/bundle-pages.mjs)
  set(bundle ${PROJECT_BINARY_DIR}/web)
  # The bundler itself reports what the pages import; the entry points are listed here so that a new page is noticed.
  file(GLOB sources CONFIGURE_DEPENDS assets/web/pages/*/main.tsx assets/web/*.* assets/os_integration/icon.svg)
  add_custom_command(
    OUTPUT ${bundle}/main.html
    COMMAND ${NODE} ${bundler} ${bundle}
    DEPENDS ${bundler} ${sources} ${PROJECT_SOURCE_DIR}/package-lock.json ${PROJECT_SOURCE_DIR}/tsconfig.json
    DEPFILE ${bundle}.d
    COMMENT "Bundling the pages"
    VERBATIM)
  oxel_embed(web_pages DIRECTORY ${bundle} DEPENDS ${bundle}/main.html)
endblock()
