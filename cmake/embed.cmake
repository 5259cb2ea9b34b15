# Writes OUTPUT: assembly that includes every file below DIRECTORY and lists them, sorted by name, in the table SYMBOL.
# A row has the layout of `EmbeddedFile` in support/assets.h.

file(GLOB_RECURSE names RELATIVE ${DIRECTORY} ${DIRECTORY}/*)
if(EXCLUDE)
  list(FILTER names EXCLUDE REGEX ${EXCLUDE})
endif()
list(SORT names)

set(count 0)
foreach(name IN LISTS names)
  string(APPEND contents
         ".Lname${count}: .asciz \"${name}\"\n.Lbegin${count}: .incbin \"${DIRECTORY}/${name}\"\n.Lend${count}:\n")
  string(APPEND rows ".quad .Lname${count}, .Lbegin${count}, .Lend${count} - .Lbegin${count}\n")
  math(EXPR count "${count} + 1")
endforeach()

file(WRITE ${OUTPUT} ".section .rodata\n${contents}
.section .data.rel.ro
.balign 8
.globl ${SYMBOL}, ${SYMBOL}_count
${SYMBOL}_count: .quad ${count}
${SYMBOL}:\n${rows}
.section .note.GNU-stack,\"\",@progbits\n")
