#pragma once
// String ids of the framework's tests: the library's table has 41001 and 41002, the program's
// table 41001 and 41003.
#define IDS_TEST_BOTH 41001
#define IDS_TEST_LIBRARY_ONLY 41002
#define IDS_TEST_PROGRAM_ONLY 41003
