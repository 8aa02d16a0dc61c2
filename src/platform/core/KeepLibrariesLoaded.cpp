// Under the address sanitizer the graphics driver that the window loads is never unloaded. Closing it at exit would
// leave what it still holds unreachable, and its frames nameless, so that the leak check reports the driver's own
// allocations as ours and no suppression can name them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) { return 0; }

#endif
#endif
