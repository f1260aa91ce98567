// Random presses and damaged answers open web pages too, and the web engine frees some of its own objects with the
// wrong size.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
