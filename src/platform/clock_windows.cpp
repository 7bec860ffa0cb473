// clock on Windows.
#ifdef _WIN32
#endif  // _WIN32
