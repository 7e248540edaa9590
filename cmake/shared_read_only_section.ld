/* Inserted into the default script of the library's DLLs (-T with INSERT).
   Every section of the image takes whole pages in each process that loads
   it, and the export table, the read-only data and the x86-64 unwind data
   each filled most of a page of their own: they share one section here.
   The linker points the export directory at the output section named
   .edata, with that section's size, so the section keeps the name and the
   table comes first in it. The directory then spans the data after the
   table too, where the loader would take an export for a forwarder; every
   export is a function in .text. */
SECTIONS
{
  .edata BLOCK(__section_alignment__) :
  {
    *(.edata)
    *(.rdata)
    *(SORT(.rdata$*))
    KEEP(*(.xdata*))
  }
}
INSERT BEFORE .rdata;
