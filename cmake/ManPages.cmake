# The manual pages resonara(1) and resonara-cli(1). help2man writes each at
# build time from its program's own --help and the sections of man/NAME.h2m, so
# a page cannot drift from the help it documents. The version comes from the
# project, as the programs' own --version does. Pages are gzipped with -9n, as
# Debian wants them in a package (no name or time stamp in the header).

find_program(RESONARA_HELP2MAN help2man REQUIRED)
find_program(RESONARA_GZIP gzip REQUIRED)

set(RESONARA_MAN_DIR ${CMAKE_BINARY_DIR}/man)

function(resonara_add_man_page program)
  set(include_file ${PROJECT_SOURCE_DIR}/man/${program}.h2m)
  set(page ${RESONARA_MAN_DIR}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RESONARA_MAN_DIR}
    COMMAND ${RESONARA_HELP2MAN} --no-info --no-discard-stderr
            --version-string=${PROJECT_VERSION} --include=${include_file}
            --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${RESONARA_GZIP} -9nf ${page}
    DEPENDS ${program} ${include_file}
    COMMENT "Writing the manual page ${program}(1)"
    VERBATIM)
  add_custom_target(${program}_man_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

resonara_add_man_page(resonara)
resonara_add_man_page(resonara-cli)
