/* Added to the default script of the library's DLLs. Without a C runtime
   nothing runs a static constructor: the DLL does not link with one. The
   default script puts a pointer-sized end mark at each end of the list. */
ASSERT(__DTOR_LIST__ - __CTOR_LIST__ == 2 * 8,
       "a static constructor in the library: its DLLs run none")
