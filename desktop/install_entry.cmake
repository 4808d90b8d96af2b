# Install-time step of the shell's install rules: writes the desktop entry with its Exec pointing
# at the installed program. Runs inside `cmake --install` (TALVIK_ENTRY_SOURCE, TALVIK_BINDIR and
# TALVIK_DATADIR are set by the install rules before it).
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${TALVIK_${dir}}")
    set(full_${dir} "${TALVIK_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${TALVIK_${dir}}")
  endif()
endforeach()
set(program "${full_BINDIR}/talvik-desktop")
# GLib's launcher does not undo the entry format's %% in the program's path, so an entry naming
# such a place would never start; refuse it rather than install an entry that does nothing.
if(program MATCHES "[\n\r\t%]")
  message(FATAL_ERROR "the install place holds a line break, a tab or a %: ${program}")
endif()

# Quoted as the desktop entry format asks: inside the quotes \ " ` $ take a backslash, then the
# value's own escaping doubles every backslash.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")

file(READ "${TALVIK_ENTRY_SOURCE}" entry)
string(REGEX MATCH "\nExec=[^\n]*" exec_line "${entry}")
if(NOT exec_line)
  message(FATAL_ERROR "${TALVIK_ENTRY_SOURCE} has no Exec line")
endif()
string(REPLACE "${exec_line}" "\nExec=\"${quoted}\" %u" entry "${entry}")

set(destination "${full_DATADIR}/applications/io.talvik.desktop.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${destination}")
file(WRITE "$ENV{DESTDIR}${destination}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
