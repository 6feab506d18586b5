#pragma once
// Bitmap ids of the drawing tests: 41100 is in the program (4 x 2, red) and in fwtestlib
// (3 x 5, blue); 41101 (two 4 x 4 images, magenta mask corner on the first) only in the program.
#define IDB_TEST_SHARED 41100
#define IDB_TEST_STRIP 41101
// 41102: a PNG resource (type "PNG") only in fwtestlib.
#define IDB_TEST_PNG 41102
