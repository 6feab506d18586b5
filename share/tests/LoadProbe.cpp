// A library with one procedure, for the tests of where CLoadLibHelper looks for libraries.
extern "C" __declspec(dllexport) int ShareLoadProbe()
{
    return 42;
}
