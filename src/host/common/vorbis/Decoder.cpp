// The decoder's implementation has a folder, and so a unit, to itself: it defines macros with one-letter
// names.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
