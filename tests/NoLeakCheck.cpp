// Programs that start the video, sound or font stacks: the system libraries under them keep
// allocations until exit, so leak reports there are not ours.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
