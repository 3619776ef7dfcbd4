// Fontconfig keeps a few blocks for the life of the process that LeakSanitizer reports at exit;
// they are not ours. Test programs that load fonts link this file so a leak of our own still
// fails them.

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
