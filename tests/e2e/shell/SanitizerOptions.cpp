// The help desk and other pages load the web engine, which frees some of its own objects with the wrong size.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
