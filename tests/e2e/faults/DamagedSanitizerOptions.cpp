// A damaged answer may open the help desk's page, and the web engine frees some of its own objects with the wrong size.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
