# The copyright file (machine-readable, DEP-5) and the changelog that a Debian
# package carries in /usr/share/doc/resonara. Resonara is its own upstream, a
# native package, so the changelog is changelog.gz; gzip -9n keeps the build
# reproducible.

set(RESONARA_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/resonara)
set(RESONARA_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/debian/changelog.gz)

add_custom_command(OUTPUT ${RESONARA_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog
  COMMAND ${RESONARA_GZIP} -9nf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(resonara_changelog ALL DEPENDS ${RESONARA_CHANGELOG_GZ})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${RESONARA_CHANGELOG_GZ}
        DESTINATION ${RESONARA_PACKAGE_DOC_DIR})
