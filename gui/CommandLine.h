#pragma once

// What the programs' faces without a window share.
namespace CommandLine {

// True when an argument is an option (it starts with '-'), so no window is wanted.
bool hasOption(int argc, char **argv);

// From here on standard error carries the program's own German lines and Qt's critical
// ones only; Qt's notes about the platform it runs on (no runtime folder on a server,
// say) are not for the reader.
void dropQtNotes();

} // namespace CommandLine
