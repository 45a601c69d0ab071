/* How GNU ld lays out a release of the product: three sections instead of
   GNU ld's six. Each section starts on a page in memory and on a 512-byte
   boundary in the file, so each costs its unused tail in the file, and with
   three the section table fits the headers' first 512 bytes (1536 bytes of
   the gcc build in all). The protections stay apart: code and constants
   are read-only and executable; resources, imports and data are writable,
   not executable; the relocations are read-only.

   GNU ld finds the resource and relocation directories by the names of the
   output sections (.rsrc, .reloc). The import directory it takes from an
   output section named .idata, which there is none of here, or from the
   symbols .idata$2 to .idata$6, which are given here as addresses relative
   to the image: the table of libraries, its end, and the import address
   table's bounds. The resources come first in .rsrc, so that their tree
   starts where the directory points.

   What the C run-time's start-up would need (constructor lists, the
   pseudo-relocation list) is kept where the default script has it, so that
   the check after the link still sees it; a section not named here (.tls,
   .CRT) becomes a section of its own, which the check refuses. */
SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .text __image_base__ + __section_alignment__ :
  {
    *(.text) *(SORT(.text$*)) *(.text.*)
    ___CTOR_LIST__ = .; __CTOR_LIST__ = .;
    LONG (-1); KEEP (*(.ctors)); KEEP (*(.ctor)); KEEP (*(SORT_BY_NAME(.ctors.*))); LONG (0);
    ___DTOR_LIST__ = .; __DTOR_LIST__ = .;
    LONG (-1); KEEP (*(.dtors)); KEEP (*(.dtor)); KEEP (*(SORT_BY_NAME(.dtors.*))); LONG (0);
    *(.rdata) *(SORT(.rdata$*)) *(.rdata.*)
    . = ALIGN(4);
    __rt_psrelocs_start = .;
    KEEP (*(.rdata_runtime_pseudo_reloc))
    __rt_psrelocs_end = .;
  }
  ___RUNTIME_PSEUDO_RELOC_LIST__ = __rt_psrelocs_start;
  __RUNTIME_PSEUDO_RELOC_LIST__ = __rt_psrelocs_start;
  ___RUNTIME_PSEUDO_RELOC_LIST_END__ = __rt_psrelocs_end;
  __RUNTIME_PSEUDO_RELOC_LIST_END__ = __rt_psrelocs_end;

  .rsrc BLOCK(__section_alignment__) :
  {
    KEEP (*(.rsrc)) KEEP (*(.rsrc$*))
    . = ALIGN(4);
    __data_start__ = .;
    *(.data) *(.data2) *(SORT(.data$*)) *(.data.*)
    __data_end__ = .;
    . = ALIGN(4);
    /* The import directory: one entry for each library, then one of zeros. */
    ".idata$2" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$2))
    KEEP (SORT(*)(.idata$3))
    LONG (0); LONG (0); LONG (0); LONG (0); LONG (0);
    ".idata$4" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$4))
    /* The import address table, which the loader writes. */
    __IAT_start__ = .;
    ".idata$5" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$5))
    __IAT_end__ = .;
    ".idata$6" = ABSOLUTE(.) - __image_base__;
    KEEP (SORT(*)(.idata$6))
    KEEP (SORT(*)(.idata$7))
    /* Zero-initialized data, after everything that has contents. */
    __bss_start__ = .;
    *(.bss) *(SORT(.bss$*)) *(.bss.*) *(COMMON)
    __bss_end__ = .;
  }

  .reloc BLOCK(__section_alignment__) :
  {
    *(.reloc)
  }

  /DISCARD/ :
  {
    *(.debug$S) *(.debug$T) *(.debug$F) *(.drectve) *(.note.GNU-stack) *(.gnu.lto_*)
  }
}
